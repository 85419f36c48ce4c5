#pragma once
// What an action of the location grid takes before its outcome: action
// points and money. The handlers charge from here and the tiles show it, so
// a tile never promises a price the action does not take.
#include <string>
#include <string_view>

namespace veltrano {

struct ActionPrice {
  int energy = 0;
  long long money = 0;
};

ActionPrice action_price(std::string_view action);
// "金钱不足(需要200)" for the action's price.
std::string money_refusal(const ActionPrice& price);

}  // namespace veltrano
