#pragma once
// The popup models of the events area, registered by name.
namespace veltrano {

class Game;

void register_events_models(Game& game);

}  // namespace veltrano
