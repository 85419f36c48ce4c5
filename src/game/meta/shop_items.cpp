/*
 * Reads the shop's table, picks out the items that can be bought and applies a purchase to the
 * game's state. A catalogue takes the table from the content cache or parses the file, then keeps
 * pointers into it with a list of ids. Buying tests first and writes afterwards: money, ownership,
 * effects, and last the achievement check. The change list for the message is computed separately
 * and alters no state.
 */
#include "game/meta/shop_items.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "engine/input_limits.h"
#include "game/core/game.h"
#include "game/meta/achievement_manager.h"
#include "game/state/attribute_keys.h"
#include "game/state/global.h"

namespace veltrano::shop {

namespace {

std::shared_ptr<const Value> parse_table(Game& game) {
  const engine::TextFile file = game.resources().read_text(FILE_PATH, engine::input_limits::MAX_CONTENT_FILE_BYTES);
  if (!file.text) return nullptr;
  // The nesting is measured on the raw text, so a table that is too deep never reaches the parser.
  if (engine::input_limits::nesting_exceeds(*file.text)) {
    game.log().error("Shop JSON Parse Error: 商品表嵌套过深");
    return nullptr;
  }
  try {
    Value table = Value::parse(*file.text);
    if (table.is_array()) return game.content_cache().keep(FILE_PATH, std::move(table));
    game.log().error("Shop JSON Parse Error: 商品表不是列表");
  } catch (const Value::exception& e) {
    game.log().error(std::string("Shop JSON Parse Error: ") + e.what());
  }
  return nullptr;
}

// A text member as the table holds it, "" when it is missing or no text.
std::string_view text_in(const Value& item, std::string_view key) {
  const Value& v = get(item, key);
  return v.is_string() ? std::string_view(v.get_ref<const std::string&>()) : std::string_view();
}

// All ids are collected before any item is judged, so an item may require one that stands later in
// the file. The result points into the table, which must outlive it.
std::vector<const Value*> usable_items(Game& game, const Value& table) {
  std::set<std::string_view> ids;
  for (const Value& item : table)
    if (const std::string_view id = text_in(item, "id"); !id.empty()) ids.insert(id);

  std::vector<const Value*> items;
  std::set<std::string_view> seen;
  for (const Value& item : table) {
    const std::string_view id = text_in(item, "id");
    const std::string_view requirement = text_in(item, "requirement");
    if (id.empty()) {
      game.log().errorf("商品缺少id，已跳过: %s", item.dump());
    } else if (!seen.insert(id).second) {
      // The insert in the condition fails for an id already seen, so the first item with an id
      // wins: a, a, b gives a, b.
      game.log().errorf("商品id重复，已跳过: %s", id);
    } else if (!requirement.empty() && !ids.count(requirement)) {
      // It could never be bought.
      game.log().errorf("商品%s需要的%s不存在，已跳过", id, requirement);
    } else {
      items.push_back(&item);
    }
  }
  return items;
}

}  // namespace

bool Catalogue::read(Game& game) {
  // A table the content cache hands out stays kept for good: every later
  // read would get the same one.
  if (kept_) return true;
  std::shared_ptr<const Value> table = game.content_cache().find(FILE_PATH);
  kept_ = table != nullptr;
  if (!table) table = parse_table(game);
  // The same pointer means the same table, so the item pointers still hold and the filtering, with
  // its log lines, is not repeated.
  if (table && table == table_) return true;
  items_.clear();
  ids_.clear();
  if (table) items_ = usable_items(game, *table);
  for (const Value* item : items_) ids_.push_back(get_str(*item, "id"));
  // items_ points into this table, so the catalogue must own it for as long as the list is kept.
  // Moving the pointer does not move the items.
  table_ = std::move(table);
  return table_ != nullptr;
}

Value purchase_changes(const Value& item_data) {
  Value changes = Value::object();
  if (const long long price = get_int(item_data, "price", 0); price != 0) changes["money"] = -price;
  if (get_str(item_data, "type") != CONSUMABLE) return changes;
  const Value& effects = get(item_data, "effects");
  if (!effects.is_object()) return changes;
  // Effects add to what is already listed: a price of 30 and a money effect of 50 show as one
  // change of 20.
  for (const auto& [key, amount] : effects.items())
    if (const long long change = to_int(amount); change != 0) changes[key] = to_int(changes.value(key, Value(0))) + change;
  return changes;
}

bool buy_item(Game& game, const Value& item_data) {
  Global* global = game.global();
  if (!global) return false;
  const std::string id = get_str(item_data, "id");
  const long long price = get_int(item_data, "price", 0);
  const long long money = global->other_int("money", 0);
  // Every refusal is decided before the first write, so a failed purchase leaves the state
  // untouched.
  if (money < price || (!id.empty() && global->has_item(id))) return false;
  global->set_other_attr("money", money - price);
  if (!id.empty()) {
    if (!global->purchased_items.is_array()) global->purchased_items = Value::array();
    global->purchased_items.push_back(id);
  }
  const Value& effects = get(item_data, "effects");
  if (get_str(item_data, "type") == CONSUMABLE && effects.is_object()) {
    for (const auto& [key, amount] : effects.items()) {
      if (is_attr_key(key)) global->attrs[key] = get_int(global->attrs, key) + to_int(amount);
      else if (is_other_attr_key(key)) global->set_other_attr(key, global->other_int(key) + to_int(amount));
    }
  }
  // The purchase is written with the run's next save; an achievement it
  // unlocks asks for none of its own.
  if (AchievementManager* achievements = game.achievement_manager()) {
    // The check comes after the item is recorded, so it can count this purchase. The guard lasts
    // to the end of this block.
    SuppressAutoSave no_save(*global);
    achievements->on_shopping();
  }
  return true;
}

}  // namespace veltrano::shop
