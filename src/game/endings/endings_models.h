#pragma once
// The screen and popup models of the endings area, registered by name.
namespace veltrano {

class Game;

void register_endings_models(Game& game);

}  // namespace veltrano
