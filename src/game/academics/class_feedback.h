#pragma once
// How the course and career screens answer the player: floating tips and
// message boxes (game/messages/feedback.h), and the main screen's redraw
// after an action taken in a popup over it.
#include <string>

#include "game/messages/feedback.h"

namespace veltrano {

class Game;

// The main screen redraws its bars, values and panel; nothing happens on
// any other screen.
void redraw_main_screen(Game& game);

}  // namespace veltrano
