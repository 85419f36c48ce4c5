#pragma once
// The popups of what outlasts a run and of the meta-progression:
// achievements, life philosophies, the shop and elite points, by name.
namespace veltrano {

class Game;

void register_meta_models(Game& game);

}  // namespace veltrano
