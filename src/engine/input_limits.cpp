#include "engine/input_limits.h"

#include <cstring>

namespace veltrano::engine::input_limits {

namespace {

// Where the string opened just before `from` ends: the next quote that no
// odd run of backslashes escapes. Most of a save's bytes are in strings, so
// they are skipped with memchr; npos when the text ends first.
std::size_t string_end(std::string_view text, std::size_t from) {
  while (from < text.size()) {
    const void* quote = std::memchr(text.data() + from, '"', text.size() - from);
    if (!quote) return std::string_view::npos;
    const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(quote) - text.data());
    std::size_t backslashes = 0;
    while (at - backslashes > from && text[at - backslashes - 1] == '\\') ++backslashes;
    if (backslashes % 2 == 0) return at;
    from = at + 1;
  }
  return std::string_view::npos;
}

}  // namespace

bool nesting_exceeds(std::string_view text, int limit) {
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    switch (text[i]) {
      case '"':
        i = string_end(text, i + 1);
        if (i == std::string_view::npos) return false;
        break;
      case '[':
      case '{':
        if (++depth > limit) return true;
        break;
      case ']':
      case '}':
        --depth;
        break;
      default:
        break;
    }
  }
  return false;
}

}  // namespace veltrano::engine::input_limits
