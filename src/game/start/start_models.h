#pragma once
// The screens of the start of a run: the main menu and the creation screens.
namespace veltrano {
class Game;
void register_start_models(Game& game);
}  // namespace veltrano
