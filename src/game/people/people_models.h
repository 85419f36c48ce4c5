#pragma once
// The relationship screens, registered by name.
namespace veltrano {

class Game;

void register_people_models(Game& game);

}  // namespace veltrano
