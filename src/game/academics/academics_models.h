#pragma once
// The screen and popup models of the academics area, registered by name.
namespace veltrano {

class Game;

void register_academics_models(Game& game);

}  // namespace veltrano
