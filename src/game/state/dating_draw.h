#pragma once
// The draw of a dating event: the player's mood (their feeling, 50 without
// a run) weighs the good, medium and bad classes of the catalogue.
#include "engine/value.h"

namespace veltrano {

class Game;

// One dating event of the drawn class; an empty dictionary when that class
// has none or there is no catalogue.
const Value& draw_dating_event(Game& game);

}  // namespace veltrano
