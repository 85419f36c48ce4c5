#pragma once
// The screen and popup models of the career area, registered by name.
namespace veltrano {

class Game;

void register_career_models(Game& game);

}  // namespace veltrano
