#pragma once
// The line of changes under a result text, for example "金钱-200，行动点-1，
// 魅力+9": each change is its label directly followed by the signed amount,
// the changes are joined by full-width commas, and a change of 0 is left out.
// Every result the player reads writes its changes this way.
#include "engine/value.h"

#include <string>
#include <string_view>

namespace veltrano {

class Game;

// The display name of attributes.json; else "行动点" for energy; else the key.
std::string change_label(const Game& game, const std::string& key);
// Adds one change to a change line ("心情+1"); a change of 0 adds nothing.
void append_change(std::string& line, std::string_view label, const Value& amount);
// The change line of key -> amount, labelled by change_label; "" for no changes.
std::string build_attribute_text(const Game& game, const Value& changes);

}  // namespace veltrano
