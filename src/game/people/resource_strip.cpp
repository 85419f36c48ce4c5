/*
 * Builds a snapshot of the week and the player's resources for display, and turns a press on one
 * of its controls into the popup for the matching resource.
 */
#include "game/people/resource_strip.h"

#include <fmt/printf.h>

#include "game/core/game.h"
#include "game/messages/tips_manager.h"
#include "game/state/global.h"

namespace veltrano {

ResourceStrip ResourceStrip::read(const Game& game) {
  ResourceStrip strip;
  const Global* global = game.global();
  const int week = global ? global->current_week : 1;
  // Weeks run from 1 to 8 and start over: week 9 shows 1. Adding 8 before the second remainder
  // keeps the result positive, so week 0 shows 8.
  strip.week_text = fmt::sprintf("第%d周", ((week - 1) % 8 + 8) % 8 + 1);
  if (global) {
    strip.energy = global->other_int("energy");
    strip.money = global->other_int("money");
    strip.reputation = global->other_int("reputation");
  }
  return strip;
}

void ResourceStrip::add_controls(std::vector<std::string>& controls) {
  for (const auto& [control, type] : TOP_UPS) controls.emplace_back(control);
}

bool ResourceStrip::press(Game& game, const std::string& control) {
  for (const auto& [name, type] : TOP_UPS) {
    if (control != name) continue;
    if (auto* tips = game.tips_manager()) tips->open_named(TOP_UP_POPUP, Value{{"type", type}});
    return true;
  }
  return false;
}

Value ResourceStrip::describe() const {
  return Value{{"week", week_text}, {"energy", energy}, {"money", money}, {"reputation", reputation}};
}

}  // namespace veltrano
