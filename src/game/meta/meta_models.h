#pragma once
// The screens of achievements, life philosophies and the shop, by name.
namespace veltrano {

class Game;

void register_meta_models(Game& game);

}  // namespace veltrano
