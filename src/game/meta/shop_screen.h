#pragma once
// The shop (`shop`), opened over the main screen by "购物": one card per item
// of the table with its price and a buy button. The table is read when the
// shop opens; the buttons follow the run (money, what is owned) at once.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui_model.h"
#include "engine/value.h"
#include "game/meta/shop_items.h"

namespace veltrano {

class Game;

class ShopScreen : public engine::PopupModel {
 public:
  static constexpr const char* NAME = "shop";
  static constexpr const char* BUY_PREFIX = "buy:";
  static constexpr const char* NO_MONEY = "余额不足！";

  struct Button {
    std::string text;
    bool enabled = false;
  };

  // The cards are the catalogue's items as it reads the table now.
  ShopScreen(Game& game, shop::Catalogue& catalogue);

  std::string name() const override { return NAME; }
  std::vector<std::string> controls() const override;
  // "buy:<card index>", "close".
  bool press(const std::string& control) override;
  Value describe() const override;
  // Each card's button with its text, greyed out once bought or unaffordable.
  std::vector<engine::ShownControl> shown_controls() const override;

  // The cards' items, pointing into the table read when the shop opened.
  const std::vector<const Value*>& items() const { return items_; }
  static std::string price_text(const Value& item);
  Button button(std::size_t card) const;
  void on_buy_pressed(std::size_t card);

 private:
  Game& game_;
  std::shared_ptr<const Value> table_;
  std::vector<const Value*> items_;
};

}  // namespace veltrano
