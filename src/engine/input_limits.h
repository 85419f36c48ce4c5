#pragma once
// What the game's readers accept, in one place. The save reader refuses
// anything beyond these, so the writer checks its own text against the same
// numbers; the content files and the console's values are held to the same
// nesting, since a content value ends up in the save when the run stores it.
#include <cstddef>
#include <string_view>

namespace veltrano::engine::input_limits {

// Containers (objects and lists) nested inside one another, counting the
// outermost one.
inline constexpr int MAX_NESTING = 64;
inline constexpr std::size_t MAX_SAVE_BYTES = std::size_t{16} << 20;
// settings.cfg holds one section of two keys.
inline constexpr std::size_t MAX_SETTINGS_BYTES = std::size_t{64} << 10;
// One content file; the largest shipped one is a few dozen kilobytes.
inline constexpr std::size_t MAX_CONTENT_FILE_BYTES = std::size_t{4} << 20;
// The longest text a content file may hold: more than any name, description
// or story the game can show.
inline constexpr std::size_t MAX_CONTENT_TEXT_BYTES = std::size_t{4} << 10;

// Whether the JSON text opens more than `limit` containers inside one
// another. Counts brackets outside strings without parsing, so it is safe on
// any input and needs no memory.
bool nesting_exceeds(std::string_view text, int limit = MAX_NESTING);

}  // namespace veltrano::engine::input_limits
