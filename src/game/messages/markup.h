#pragma once
// The game's rich-text markers: [color=#ff0000]..[/color], [center]..[/center]
// and [b]..[/b]. A name the player typed (or a student's name) must not open
// a marker of its own inside such a text, so it is escaped before it goes in:
// every "[" becomes "[lb]", which the views draw as a plain "[".
#include <string>
#include <string_view>

namespace veltrano::markup {

inline constexpr std::string_view LEFT_BRACKET = "[lb]";

inline std::string escape_name(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name) {
    if (c == '[') out += LEFT_BRACKET;
    else out += c;
  }
  return out;
}

}  // namespace veltrano::markup
