/*
 * Offers three families and turns the one picked into run settings: a pending charge, the monthly
 * money and the two caps. The constructor builds the panels from the catalogue, or from a built-in
 * table when there is none, and on_family_selected() reads the same record again for the values it
 * stores. Elite points are only compared here, never deducted; the charge waits in current_jyd
 * next to the talent charge.
 */
#include "game/start/choose_family.h"

#include <algorithm>

#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/data/data_manager.h"
#include "game/messages/tips_manager.h"
#include "game/meta/elite_points.h"
#include "game/start/choose_talents.h"
#include "game/start/exam_intro.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

// The panel is the button's control name, while the family is the key looked up in the catalogue.
struct OfferedFamily {
  const char* panel;
  const char* family;
};
constexpr OfferedFamily OFFERED[] = {{"poor", "贫困家庭"}, {"normal", "一般家庭"}, {"rich", "小资家庭"}};

// What the screen offers when there is no catalogue at all.
const Value& own_families() {
  static const Value families = {
      {"贫困家庭",
       {{"cost", 0}, {"money", 1000}, {"health_limit", -10}, {"mood_limit", -10},
        {"desc", "家境贫困，心情上限低，健康上限低，每月生活费低。"}}},
      {"一般家庭",
       {{"cost", 2}, {"money", 1200}, {"health_limit", 0}, {"mood_limit", 0}, {"desc", "家境一般，属性均衡，每月生活费中等。"}}},
      {"小资家庭",
       {{"cost", 4}, {"money", 1500}, {"health_limit", 10}, {"mood_limit", 10},
        {"desc", "家境富裕，健康上限高，心情上限高，每月生活费高。"}}},
  };
  return families;
}

long long config_int(const Game& game, const char* key, long long fallback) {
  // The fallback serves three cases: no data manager, a missing key, and a value that does not
  // convert to an integer.
  const DataManager* data = game.data_manager();
  return data ? to_int(data->get_config(key, fallback), fallback) : fallback;
}

}  // namespace

ChooseFamily::ChooseFamily(Game& game) : game_(game) {
  Global* global = game_.global();
  if (!global) return;
  // Opening the screen drops the charge of an earlier visit, so changing one's mind never adds two
  // family costs together.
  global->current_jyd["family"] = 0;
  global->family = config_int(game_, "start_money", 1000);
  for (const OfferedFamily& offered : OFFERED) {
    // A missing record still gets its panel, filled with the defaults: cost 0, both caps 100,
    // money 0 and no description. The three buttons therefore stay in place.
    const Value record = family_record(offered.family);
    if (record.empty()) game_.log().errorf("家庭数据缺失: %s", offered.family);
    // A cost below 0 would pay the player for a family.
    panels_.push_back({offered.panel, offered.family, std::max(0LL, get_int(record, "cost", 0)),
                       100 + get_int(record, "mood_limit", 0), 100 + get_int(record, "health_limit", 0),
                       get_int(record, "money", 0), get_str(record, "desc", "")});
  }
}

Value ChooseFamily::family_record(const std::string& family) const {
  const DataManager* data = game_.data_manager();
  // The built-in table stands in only for an absent catalogue. A family missing from a loaded
  // catalogue gives an empty object, so the two sources are never mixed.
  const Value& table = data ? data->get_all_families() : own_families();
  auto it = table.find(family);
  return it != table.end() && it->is_object() ? *it : Value::object();
}

std::vector<std::string> ChooseFamily::controls() const {
  std::vector<std::string> out;
  for (const FamilyPanel& p : panels_) out.push_back(p.panel);
  out.emplace_back(BACK);
  out.emplace_back(EliteCounter::CONTROL);
  return out;
}

bool ChooseFamily::press(const std::string& control) {
  if (control == BACK) {
    on_back_pressed();
    return true;
  }
  if (control == EliteCounter::CONTROL) {
    EliteCounter::open_popup(game_);
    return true;
  }
  // Panel names are compared after the two fixed buttons, and an unknown name returns false
  // without changing anything.
  for (const FamilyPanel& p : panels_)
    if (p.panel == control) {
      on_family_selected(control);
      return true;
    }
  return false;
}

std::string ChooseFamily::counter_text() const {
  const Global* global = game_.global();
  return global ? EliteCounter::text(*global) : "";
}

bool ChooseFamily::affordable(const FamilyPanel& panel) const {
  const Global* global = game_.global();
  // Both pending charges must fit together: with 1 pending for talents, a family costing 2 needs
  // at least 3 points. An exact match is enough.
  return global && get_int(global->current_jyd, "talent") + panel.cost <= global->jingyingdian;
}

Value ChooseFamily::describe() const {
  Value list = Value::array();
  for (const FamilyPanel& p : panels_)
    list.push_back(Value{{"panel", p.panel},   {"family", p.family},         {"cost", p.cost},
                         {"心情上限", p.mood_cap}, {"健康上限", p.health_cap}, {"每月生活费", p.money}});
  return Value{{"screen", NAME}, {"families", list}, {"counter", counter_text()}};
}

void ChooseFamily::on_family_selected(const std::string& panel) {
  Global* global = game_.global();
  if (!global) return;
  const FamilyPanel* chosen = nullptr;
  for (const FamilyPanel& p : panels_)
    if (p.panel == panel) chosen = &p;
  if (!chosen) return;
  const Value record = family_record(chosen->family);
  const long long cost = chosen->cost;
  // Tested before the first write, so a refused family leaves the run as it was and only shows a
  // tip.
  if (!affordable(*chosen)) {
    if (TipsManager* tips = game_.tips_manager()) tips->show_float(SHORT_TEXT);
    return;
  }
  // Overwrites rather than adds, and leaves the point balance itself untouched.
  global->current_jyd["family"] = cost;
  global->family = get_int(record, "money", 1000);
  // The limits are offsets from 100, as on the panels: in the built-in table the poor family's -10
  // gives a cap of 90 and the rich family's 10 gives 110.
  global->family_health_max = 100 + get_int(record, "health_limit", 0);
  global->family_feeling_max = 100 + get_int(record, "mood_limit", 0);
  // From the start values, so a family chosen earlier and then undone has
  // lowered nothing for good.
  global->set_other_attr("health", config_int(game_, "start_health", 100));
  global->set_other_attr("feeling", config_int(game_, "start_feeling", 100));
  change_screen_now(game_, ExamIntro::NAME);
}

void ChooseFamily::on_back_pressed() {
  change_screen_now(game_, ChooseTalents::NAME);
}

}  // namespace veltrano
