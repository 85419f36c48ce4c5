#pragma once
// settings.cfg, the player's own choices kept between runs: one section per
// kind of setting ("audio", "display", "window"). Each writer replaces only
// its own section and keeps the others as they were.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ini.h"

namespace veltrano {

class Game;

namespace settings_file {

inline constexpr const char* NAME = "settings.cfg";

// The parsed file; nullopt when it is missing, too large or garbled.
std::optional<engine::Ini> read(Game& game);
// Replaces `section` with these keys, keeping every other section of a
// readable file. False (with a log line) when the file could not be written.
bool write_section(Game& game, const std::string& section, const std::vector<std::pair<std::string, Value>>& keys);

}  // namespace settings_file
}  // namespace veltrano
