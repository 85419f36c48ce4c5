#pragma once
// Reading typed text: the blanks around it, and decimal numbers as a player
// or a content author writes them.
#include <optional>
#include <string_view>

namespace veltrano::engine {

// The text without the blanks around it (spaces, tabs, line breaks, form
// feeds); a view into `s`.
std::string_view trim(std::string_view s);

// A decimal number written out: sign, digits, an optional fraction and
// exponent ("12", "-3.5", ".5", "1e5"), nothing around it. Read the same in
// every locale; a number too large for a double reads as infinity, one too
// small as 0.
std::optional<double> parse_decimal(std::string_view s);

}  // namespace veltrano::engine
