#pragma once
// The campus menus: menu key -> list of entries. "校内" lists the school's
// buildings, "校外" the places outside; every other key is a place and lists
// its actions. "学校" is added as a copy of "校内".
#include "engine/value.h"

namespace veltrano {

class Game;

// The menus the game ships with, used when the data has none.
Value built_in_location_events();
// From the catalogue's locations.json, else the built-in menus; a value
// that is not a list counts as an empty list.
Value load_location_events(const Game& game);

}  // namespace veltrano
