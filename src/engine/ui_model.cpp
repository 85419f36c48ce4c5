/*
 * Gives a model its default words and buttons, derived from the virtual describe() and controls(),
 * so a model that overrides those two can be read and driven without a window.
 */
#include "engine/ui_model.h"

namespace veltrano::engine {

namespace {

// Texts and numbers of a description, depth first; keys name the values.
void add_lines(const Value& value, const std::string& key, std::string& out) {
  const auto line = [&](const std::string& shown) {
    if (!out.empty()) out += '\n';
    out += key.empty() ? shown : key + ": " + shown;
  };
  if (value.is_string()) return line(value.get<std::string>());
  if (value.is_number() || value.is_boolean()) return line(value.dump());
  // Items inherit the key of their array: {"rows": ["a", "b"]} gives "rows: a" and "rows: b". A
  // null matches no branch and adds no line.
  if (value.is_array())
    for (const Value& item : value) add_lines(item, key, out);
  if (value.is_object())
    for (const auto& [name, item] : value.items()) add_lines(item, name, out);
}

}  // namespace

std::string UiModel::text() const {
  std::string out;
  add_lines(describe(), "", out);
  return out;
}

std::vector<ShownControl> UiModel::shown_controls() const {
  std::vector<ShownControl> out;
  for (const std::string& control : controls()) out.push_back({control, control, true});
  return out;
}

}  // namespace veltrano::engine
