#pragma once
// The models of a developer build's own tools.
namespace veltrano {

class Game;

void register_debug_models(Game& game);

}  // namespace veltrano
