#include "game/messages/change_line.h"

#include "game/core/game.h"
#include "game/data/data_manager.h"

namespace veltrano {

namespace {

// The label as the catalogue or the key holds it: a line of many changes
// copies each label only into the line.
std::string_view label_of(const Game& game, const std::string& key) {
  if (const DataManager* data = game.data_manager()) {
    const Value& shown = get(get(data->attributes_data, key), "display_name");
    if (shown.is_string() && !shown.get_ref<const std::string&>().empty()) return shown.get_ref<const std::string&>();
  }
  if (key == "energy") return "行动点";
  return key;
}

}  // namespace

std::string change_label(const Game& game, const std::string& key) { return std::string(label_of(game, key)); }

void append_change(std::string& line, std::string_view label, const Value& amount) {
  const double change = to_real(amount);
  if (change == 0) return;
  if (!line.empty()) line += "，";
  line += label;
  if (change > 0) line += "+";
  line += to_text(amount);
}

std::string build_attribute_text(const Game& game, const Value& changes) {
  std::string line;
  if (!changes.is_object()) return line;
  for (const auto& [key, amount] : changes.items()) append_change(line, label_of(game, key), amount);
  return line;
}

}  // namespace veltrano
