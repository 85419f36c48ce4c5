#pragma once
// How the course and career screens answer the player: floating tips and
// message boxes through the popup service (only logged without it), and the
// main screen's redraw after an action taken in a popup over it.
#include <string>

namespace veltrano {

class Game;

void float_tip(Game& game, const std::string& text);
void message_box(Game& game, const std::string& text);
// The main screen redraws its bars, values and panel; nothing happens on
// any other screen.
void redraw_main_screen(Game& game);

}  // namespace veltrano
