#pragma once
// The popups of what outlasts a run.
namespace veltrano {
class Game;
void register_meta_models(Game& game);
}  // namespace veltrano
