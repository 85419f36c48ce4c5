#pragma once
// The screen and popup models of the state area, registered by name.
namespace veltrano {

class Game;

void register_state_models(Game& game);

}  // namespace veltrano
