/*
 * Gives the campus actions short access to the run's state. Spending and gaining both go through
 * change_resource, which reads the value, adds a signed delta and writes it back. Nothing here
 * tests for a missing run, so global() must be non-null before these calls.
 */
#include "game/campus/campus_context.h"

#include "game/core/game.h"
#include "game/events/action_prices.h"
#include "game/events/event_tip.h"
#include "game/state/global.h"

namespace veltrano {

Value changes_of(std::initializer_list<std::pair<std::string_view, long long>> amounts) {
  Value changes = Value::object();
  for (const auto& [key, amount] : amounts) changes[std::string(key)] = amount;
  return changes;
}

Global& CampusContext::global() const { return *game.global(); }

NPCManager* CampusContext::roster() const { return game.npc_manager(); }

long long CampusContext::resource(const std::string& key) const { return global().other_int(key); }

void CampusContext::change_resource(const std::string& key, long long delta) const {
  global().set_other_attr(key, resource(key) + delta);
}

bool CampusContext::has_energy_for(std::string_view action) const {
  return resource("energy") >= action_price(action).energy;
}

// Does not check the balance: the caller asks has_energy_for first, as the course review does.
void CampusContext::spend_energy_for(std::string_view action) const {
  change_resource("energy", -action_price(action).energy);
}

long long CampusContext::attr(const std::string& key) const { return get_int(global().attrs, key); }

void CampusContext::result_popup(const std::string& action, const std::string& text, const std::string& grade,
                                 const Value& changes) const {
  show_action_result(game, action, text, grade, changes);
}

}  // namespace veltrano
