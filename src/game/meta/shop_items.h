#pragma once
// The shop's item table, shop_items.json, read afresh each time it is needed
// (each opening of the shop, each "buy everything" achievement check; a
// game that shares its content cache parses it once and gets the same table
// back every time) and the purchase of one item. What a player owns is
// Global.purchased_items.
#include <memory>
#include <string>
#include <vector>

#include "engine/value.h"

namespace veltrano {

class Game;

namespace shop {

inline constexpr const char* FILE_PATH = "DATA/json/shop_items.json";
inline constexpr const char* CONSUMABLE = "consumable";

// The items of the table that can be bought, in file order, as the table was
// last read. Items without an id, with an id used before, or needing an item
// the table does not have are logged and left out. A read that gives the
// same table back (as in a game that shares its content cache) keeps the
// list; any other table is worked out anew.
class Catalogue {
 public:
  // False, and nothing listed, when the file cannot be read or is no list
  // (the reason logged).
  bool read(Game& game);
  const std::shared_ptr<const Value>& table() const { return table_; }
  const std::vector<const Value*>& items() const { return items_; }
  const std::vector<std::string>& ids() const { return ids_; }

 private:
  std::shared_ptr<const Value> table_;
  bool kept_ = false;  // the content cache handed out table_
  std::vector<const Value*> items_;
  std::vector<std::string> ids_;
};

// Pays for one item and records it: false, and nothing spent, when the money
// does not cover the price or the item is already owned. A consumable's
// effects apply at once: attributes directly and without a cap, resources
// through the setter and its caps; other keys change nothing.
bool buy_item(Game& game, const Value& item_data);

// The money change and then a consumable's effects, as the purchase message
// lists them (zero changes left out, unknown keys kept).
Value purchase_changes(const Value& item_data);

}  // namespace shop
}  // namespace veltrano
