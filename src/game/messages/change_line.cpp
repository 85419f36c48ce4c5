#include "game/messages/change_line.h"

#include "game/core/game.h"
#include "game/data/data_manager.h"

namespace veltrano {

std::string change_label(const Game& game, const std::string& key) {
  if (const DataManager* data = game.data_manager()) {
    const std::string shown = get_str(get(data->attributes_data, key), "display_name");
    if (!shown.empty()) return shown;
  }
  return key == "energy" ? "行动点" : key;
}

void append_change(std::string& line, const std::string& label, const Value& amount) {
  if (to_real(amount) == 0) return;
  if (!line.empty()) line += "，";
  line += label;
  if (to_real(amount) > 0) line += "+";
  line += to_text(amount);
}

std::string build_attribute_text(const Game& game, const Value& changes) {
  std::string line;
  if (!changes.is_object()) return line;
  for (const auto& [key, amount] : changes.items()) append_change(line, change_label(game, key), amount);
  return line;
}

}  // namespace veltrano
