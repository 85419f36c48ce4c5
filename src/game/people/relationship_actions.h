#pragma once
// What the player does with a student on the detail screen: a date, a gift,
// a confession, a break-up, and an invitation to the event being hosted.
// Each checks its limits first; a refused action shows why and changes
// nothing.
#include <functional>
#include <string>

#include "engine/value.h"

namespace veltrano {

class Game;
class NPCManager;
struct NPCData;

// The price, affection and return-gift ranges of gifts, from npc_config.json.
struct GiftSettings {
  long long cost_min = 100, cost_max = 200;
  long long gain_min = 3, gain_max = 8;
  long long return_min = 100, return_max = 300;
  static GiftSettings from_catalogue(const Game& game);
};

// "#rrggbb" of an affection value: green from 80, yellow from 50, orange
// from 20, red below.
const char* affection_colour(long long affection);

class RelationshipActions {
 public:
  static constexpr long long DATE_MIN_AFFECTION = 20;  // a date needs more than this
  static constexpr long long CONFESSION_MIN_AFFECTION = 70;
  static constexpr long long REJECTION_AFFECTION = -10;
  static constexpr const char* BREAKUP_QUESTION = "确定要结束这段亲密关系吗？解除后对方好感度将会清零，且无法恢复。";
  static constexpr const char* BREAKUP_CONFIRM = "确定解除";
  static constexpr const char* BREAKUP_CANCEL = "我再想想";
  static constexpr const char* CONFESSION_OPENING = "你下定决心和他/她表达你的心意";
  static constexpr const char* CONFESSION_SUCCESS_FALLBACK = "你们心意相通，以后的路也会一起走";

  explicit RelationshipActions(Game& game) : game_(game) {}

  // True when the date or gift happened (something was spent).
  bool date(const std::string& npc_id);
  bool give_gift(const std::string& npc_id);
  // The confession button: a break-up question for the soul mate, else a
  // confession. `settled` runs once the outcome is final: at once for a
  // refusal or a rejection, after the two messages for a success (also when
  // they are closed with their screen).
  void confess_or_break_up(const std::string& npc_id, std::function<void()> settled);
  void invite(const std::string& npc_id);

  // The change a date applies for an effect of nominal size v: 6..8 from 8
  // up, 3..5 from 5, 1..2 above 0, -1..-3 below 0, and 0 for 0.
  long long applied_change(double nominal);

 private:
  NPCManager* npcs() const;
  void confess(NPCData& npc, std::function<void()> settled);
  void ask_break_up(const std::string& npc_id, std::function<void()> settled);
  // The dating event to happen, or null (and why) when none can.
  const Value* pick_dating_event();
  std::string apply_date_effects(const Value& effects);
  void float_tip(const std::string& text) const;
  void message(const std::string& text) const;
  void redraw() const;

  Game& game_;
};

}  // namespace veltrano
