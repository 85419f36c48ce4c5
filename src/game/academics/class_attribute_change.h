#pragma once
// Raising or lowering one of the sixteen attributes within the bounds of
// attributes.json (min_value and max_value, 0 and 999 when not configured).
// Lessons and internship work change attributes this way.
#include <string>

namespace veltrano {

class Game;

inline constexpr long long DEFAULT_ATTR_MIN = 0;
inline constexpr long long DEFAULT_ATTR_MAX = 999;

// Adds `delta` to Global.attrs[key], starting from 0 when the key is
// missing, and returns the new value.
long long add_to_attribute(Game& game, const std::string& key, long long delta);

}  // namespace veltrano
