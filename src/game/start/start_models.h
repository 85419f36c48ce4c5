#pragma once
// The screen and popup models of the start area, registered by name.
namespace veltrano {

class Game;

void register_start_models(Game& game);

}  // namespace veltrano
