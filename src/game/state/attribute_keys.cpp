/*
 * Looks up attribute keys and display names by scanning the constant tables, with an empty string
 * or false as the answer for no match.
 */
#include "game/state/attribute_keys.h"

namespace veltrano {

std::string_view attr_key_of_name(std::string_view name) {
  for (auto& a : ALL_ATTRS)
    if (a.name == name) return a.key;
  return "";
}

// The two tables share no key, so the order of the scans does not affect the result.
std::string_view attr_name_of_key(std::string_view key) {
  for (auto& a : ALL_ATTRS)
    if (a.key == key) return a.name;
  for (auto& a : OTHER_ATTRS)
    if (a.key == key) return a.name;
  return "";
}

bool is_attr_key(std::string_view key) {
  for (auto& a : ALL_ATTRS)
    if (a.key == key) return true;
  return false;
}

bool is_other_attr_key(std::string_view key) {
  for (auto& a : OTHER_ATTRS)
    if (a.key == key) return true;
  return false;
}

}  // namespace veltrano
