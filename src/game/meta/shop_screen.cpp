/*
 * Shows the shop's items as cards and carries out the purchase of one. The cards are taken from
 * the catalogue when the screen is built, and there are none if that read fails. Button states are
 * worked out from the global state at each call, so they follow money and ownership. A buy press
 * names a card by its index, goes through shop::buy_item and ends with a receipt and a redraw.
 */
#include "game/meta/shop_screen.h"

#include <fmt/printf.h>

#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/core/screen_names.h"
#include "game/messages/change_line.h"
#include "game/meta/shop_items.h"
#include "game/state/global.h"

namespace veltrano {

ShopScreen::ShopScreen(Game& game, shop::Catalogue& catalogue) : game_(game) {
  if (!catalogue.read(game_)) return;
  // The items are pointers into the table, so both are taken from the same read.
  table_ = catalogue.table();
  items_ = catalogue.items();
}

std::string ShopScreen::price_text(const Value& item) { return fmt::sprintf("价格: %d", get_int(item, "price", 0)); }

// The first match wins: a missing requirement, then ownership, then money. With 50 money and a
// price of 80 the caption stays 购买 but the button is disabled.
ShopScreen::Button ShopScreen::button(std::size_t card) const {
  const Global* global = game_.global();
  if (card >= items_.size() || !global) return {"购买", false};
  const Value& item = *items_[card];
  const std::string requirement = get_str(item, "requirement");
  if (!requirement.empty() && !global->has_item(requirement)) return {"需先购买电脑", false};
  if (global->has_item(get_str(item, "id"))) return {"已拥有", false};
  return {"购买", global->other_int("money", 0) >= get_int(item, "price", 0)};
}

std::vector<std::string> ShopScreen::controls() const {
  std::vector<std::string> out;
  // A control carries the card's position, not the item's id, so it has meaning only for this
  // screen's own list.
  for (std::size_t i = 0; i < items_.size(); ++i) out.push_back(BUY_PREFIX + std::to_string(i));
  out.emplace_back("close");
  return out;
}

std::vector<engine::ShownControl> ShopScreen::shown_controls() const {
  std::vector<engine::ShownControl> out;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Button shown = button(i);
    out.push_back({BUY_PREFIX + std::to_string(i), shown.text, shown.enabled});
  }
  out.push_back({"close", engine::CLOSE_LABEL});
  return out;
}

bool ShopScreen::press(const std::string& control) {
  if (control == "close") {
    close();
    return true;
  }
  if (control.rfind(BUY_PREFIX, 0) != 0) return false;
  const std::string index = control.substr(std::string(BUY_PREFIX).size());
  // Only digits count as an index, so an empty rest or "-1" is refused like an unknown control.
  if (index.empty() || index.find_first_not_of("0123456789") != std::string::npos) return false;
  const std::size_t card = std::stoul(index);
  if (card >= items_.size()) return false;
  on_buy_pressed(card);
  return true;
}

void ShopScreen::on_buy_pressed(std::size_t card) {
  const Button state = button(card);
  // A disabled button says why when pressed anyway (from the console).
  if (!state.enabled) return float_tip(game_, state.text == "购买" ? NO_MONEY : state.text);
  const Value& item = *items_[card];
  // buy_item makes its own tests; when it refuses, no receipt is shown and no redraw is asked for.
  if (!shop::buy_item(game_, item)) return float_tip(game_, NO_MONEY);
  // The receipt is the result popup of an action, with a neutral grade.
  std::string receipt = fmt::sprintf("购买成功：%s", get_str(item, "name"));
  if (const std::string line = build_attribute_text(game_, shop::purchase_changes(item)); !line.empty())
    receipt += "\n" + line;
  open_named_popup(game_, screen_names::EVENT_TIP, Value{{"text", receipt}, {"result", "中"}});
  // Both signals come after the purchase is applied, so listeners read the new money and
  // ownership.
  game_.redraw_requested.emit();
  changed.emit();
}

Value ShopScreen::describe() const {
  Value cards = Value::array();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Button state = button(i);
    cards.push_back(Value{{"name", get_str(*items_[i], "name")},
                          {"price", price_text(*items_[i])},
                          {"button", state.text},
                          {"enabled", state.enabled}});
  }
  return Value{{"kind", NAME}, {"cards", cards}};
}

}  // namespace veltrano
