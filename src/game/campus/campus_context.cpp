#include "game/campus/campus_context.h"

#include "game/core/game.h"
#include "game/events/action_prices.h"
#include "game/events/event_tip.h"
#include "game/messages/tips_manager.h"
#include "game/state/global.h"

namespace veltrano {

Global& CampusContext::global() const { return *game.global(); }

NPCManager* CampusContext::roster() const { return game.npc_manager(); }

long long CampusContext::resource(const std::string& key) const { return global().other_int(key); }

void CampusContext::change_resource(const std::string& key, long long delta) const {
  global().set_other_attr(key, resource(key) + delta);
}

bool CampusContext::has_energy_for(std::string_view action) const {
  return resource("energy") >= action_price(action).energy;
}

void CampusContext::spend_energy_for(std::string_view action) const {
  change_resource("energy", -action_price(action).energy);
}

long long CampusContext::attr(const std::string& key) const { return get_int(global().attrs, key); }

void CampusContext::float_tip(const std::string& text) const {
  if (auto* tips = game.tips_manager()) tips->show_float(text);
  else game.log().info(text);
}

void CampusContext::message(const std::string& text, const std::string& target) const {
  if (auto* tips = game.tips_manager()) tips->show_message(text, target);
  else game.log().info(text);
}

void CampusContext::result_popup(const std::string& action, const std::string& text, const std::string& grade,
                                 const Value& changes) const {
  note_action(game, action, grade, changes);
  show_custom_event_tip(game, text, grade, changes);
}

void CampusContext::open_named(const std::string& popup, const Value& args, const std::string& target) const {
  if (auto* tips = game.tips_manager()) tips->open_named(popup, args, target);
  else game.log().infof("弹窗不存在: %s", popup);
}

bool CampusContext::has_popup(const std::string& popup) const {
  const auto* tips = game.tips_manager();
  return tips && tips->has_popup(popup);
}

}  // namespace veltrano
