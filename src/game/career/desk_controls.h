#pragma once
// Controls of the desk's lists are named by a prefix and the entry's index
// ("mail:0", "apply:3").
#include <optional>
#include <string>
#include <string_view>

namespace veltrano {

// The index of "<prefix><digits>", or nothing for any other name.
inline std::optional<std::size_t> indexed_control(const std::string& control, std::string_view prefix) {
  if (!control.starts_with(prefix)) return std::nullopt;
  const std::string digits = control.substr(prefix.size());
  if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return static_cast<std::size_t>(std::stoul(digits));
}

inline std::string indexed_control_name(std::string_view prefix, std::size_t index) {
  return std::string(prefix) + std::to_string(index);
}

}  // namespace veltrano
