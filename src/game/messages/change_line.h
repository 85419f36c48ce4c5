#pragma once
// The line of changes under a result text, for example "金钱-200，行动点-1，
// 魅力+9": each key by its display name, a plus sign before gains, the parts
// joined by full-width commas.
#include "engine/value.h"

#include <string>

namespace veltrano {

class Game;

// The display name of attributes.json; else "行动点" for energy; else the key.
std::string change_label(const Game& game, const std::string& key);
// "" for no changes.
std::string build_attribute_text(const Game& game, const Value& changes);

}  // namespace veltrano
