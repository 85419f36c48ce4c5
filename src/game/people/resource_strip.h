#pragma once
// The strip along the top of the relationship screens: the week of the term
// and the player's action points, money and reputation, each with a "+"
// that opens the top-up popup.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value.h"

namespace veltrano {

class Game;

struct ResourceStrip {
  static constexpr const char* TOP_UP_POPUP = "attribute_popup";
  // The three "+" controls, with the resource each tops up.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> TOP_UPS{
      {{"add_energy", "energy"}, {"add_money", "money"}, {"add_reputation", "reputation"}}};

  std::string week_text;  // "第%d周"
  long long energy = 0, money = 0, reputation = 0;

  static ResourceStrip read(const Game& game);
  static void add_controls(std::vector<std::string>& controls);
  // Opens the top-up popup when `control` is one of the three "+"; false
  // for any other control.
  static bool press(Game& game, const std::string& control);
  Value describe() const;
};

}  // namespace veltrano
