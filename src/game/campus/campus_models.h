#pragma once
// The campus's popups, registered by name.
namespace veltrano {

class Game;

void register_campus_models(Game& game);

}  // namespace veltrano
