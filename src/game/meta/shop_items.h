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

// The table as parsed; null, and the reason logged, when the file cannot be
// read or is no list.
std::shared_ptr<const Value> read_table(Game& game);
// The items of a table that can be bought, in file order, pointing into the
// table. Items without an id, with an id used before, or needing an item the
// table does not have are logged and left out.
std::vector<const Value*> usable_items(Game& game, const Value& table);
// The ids of those items.
std::vector<std::string> item_ids(Game& game, const Value& table);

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
