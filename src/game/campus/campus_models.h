#pragma once
// The screen and popup models of the campus area, registered by name.
namespace veltrano {

class Game;

void register_campus_models(Game& game);

}  // namespace veltrano
