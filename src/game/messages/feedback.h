#pragma once
// How the rules answer the player: a floating tip or a message box through
// the popup service, only logged when the game runs without one.
#include <string>

namespace veltrano {

class Game;

void float_tip(Game& game, const std::string& text);
void message_box(Game& game, const std::string& text);

}  // namespace veltrano
