/*
 * Holds the rules that change a run: starting values from the configuration, clamped resource
 * changes, outcome rolls, term names and the week end's health. Resources live in other_attrs,
 * which set_other_attr adjusts and clamps before it emits resources_changed, while the rolls and
 * the sickness check read the same record back. initialize_from_config sets a run up; it needs the
 * DataManager and sets the family money before the resources that copy it. The snapshots are taken
 * last, from the finished attributes.
 */
#include "game/state/global.h"

#include <fmt/printf.h>

#include <algorithm>
#include <utility>

#include "game/core/game.h"
#include "game/data/data_manager.h"
#include "game/state/attribute_keys.h"
#include "game/state/life_philosophy.h"

namespace veltrano {

namespace {

constexpr int MAX_ENERGY = 7;

// last_week is inclusive. Entries must stay in week order and eight weeks apart: week_name takes
// the first one that reaches the week, and term_number returns the position plus one.
struct TermName {
  int last_week;
  const char* name;
};
constexpr TermName TERM_NAMES[] = {
    {8, "大一上"}, {16, "大一下"}, {24, "大二上"}, {32, "大二下"},
    {40, "大三上"}, {48, "大三下"}, {56, "大四上"}, {64, "大四下"},
};

}  // namespace

Global::Global(Game& game) : game_(game) {}

Value Global::new_student_union_data() {
  return Value{{"joined", false},           {"kicked_out", false},         {"position", 0},
               {"experience", 0},           {"semester_work_count", 0},    {"hosted_activities_count", 0}};
}

Value Global::new_internship_data() {
  return Value{{"unlocked", false},
               {"generated_jobs", Value::array()},
               {"current_job", Value::object()},
               {"weekly_work_count", 0},
               {"weekly_apply_count", 0},
               {"total_work_count", 0},
               {"missed_work_weeks", 0},
               {"show_fired_popup", false},
               {"resume", Value{{"activities", Value::array()}, {"rating", "C"}}},
               {"applications", Value::array()},
               {"pending_emails", Value::array()}};
}

// reset_turn_data knows the counters by name, so a count added here must be named there too, or
// the reset turns it into false.
Value Global::new_turn_date() {
  return Value{{"is_eat", false},
               {"is_club_activity", false},
               {"club_practice_count", 0},
               {"evaluation_count", 0},
               {"read_book_count", 0}};
}

Value Global::new_achievement_counters() {
  Value counters = Value::object();
  for (const char* key : {"job_count", "part_time_job_count", "shopping_count", "scholarship_count",
                          "club_activity_count", "campus_activity_count", "entertainment_count",
                          "organize_count", "charity_count", "beauty_count", "internship_work_count"})
    counters[key] = 0;
  return counters;
}

Value Global::get_other_attr(const std::string& attr_name, const Value& dflt) const {
  const Value* value = member(other_attrs, attr_name);
  return value ? *value : dflt;
}

// Read at every step of play: looked up once, and not copied.
long long Global::other_int(const std::string& attr_name, long long dflt) const {
  const Value* value = member(other_attrs, attr_name);
  return value ? to_int(*value, dflt) : dflt;
}

// `value` is the new total, not a change. The philosophy adjustment is worked out from the stored
// value first and the limits come after it, so a bonus cannot lift a resource past its maximum.
void Global::set_other_attr(const std::string& attr_name, long long value) {
  // Each record is looked up once: every action changes several resources.
  if (const Value* current = member(other_attrs, attr_name)) {
    const long long old = to_int(*current);
    if (attr_name == "reputation" && value > old && LifePhilosophyManager::is_active(game_, "fame_seeker")) {
      // A rise from 100 to 110 becomes 112. The cast drops fractions, so a gain below 5 earns
      // nothing extra.
      value += static_cast<long long>((value - old) * 0.2);
    } else if (attr_name == "feeling" && value < old &&
               LifePhilosophyManager::is_active(game_, "calm_collected")) {
      const long long diff = old - value;
      // A fall from 80 to 60 has a diff of 20 and a reduction of 2, which leaves 62; a loss below
      // 10 is not softened.
      const long long reduction = static_cast<long long>(diff * 0.1);
      value = old - (diff - reduction);
    }
  } else {
    // With no stored value there is nothing to compare with, so no philosophy applies; the missing
    // resources are filled in before this one is written.
    ensure_all_other_attributes_exist();
  }

  const DataManager* data = game_.data_manager();
  if (const Value* config = data ? member(data->attributes_data, attr_name) : nullptr) {
    long long lo = get_int(*config, "min_value", 0);
    long long hi = get_int(*config, "max_value", 999);
    // The catalogue can only raise the reputation limit above 999999, whereas for health and
    // feeling the run's own maximum replaces the catalogue's.
    if (attr_name == "reputation") hi = std::max<long long>(hi, 999999);
    if (attr_name == "health") hi = family_health_max;
    if (attr_name == "feeling") hi = family_feeling_max;
    value = std::max(lo, std::min(value, hi));  // a max below min leaves min
    if (attr_name == "tired") value = std::max<long long>(value, 0);
    if (attr_name == "energy") value = std::min<long long>(value, MAX_ENERGY);
  } else if (attr_name == "tired") {
    value = std::max<long long>(value, 0);
  } else if (attr_name == "energy") {
    value = std::min<long long>(value, MAX_ENERGY);
  } else if (attr_name == "health") {
    // std::clamp needs a lower bound no greater than the upper one, hence the inner max for a
    // negative family maximum.
    value = std::clamp<long long>(value, 0, std::max<long long>(0, family_health_max));
  } else if (attr_name == "feeling") {
    value = std::clamp<long long>(value, 0, std::max<long long>(0, family_feeling_max));
  }
  other_attrs[attr_name] = value;
  resources_changed.emit();
}

void Global::put_other_attr(const std::string& attr_name, long long value) {
  other_attrs[attr_name] = value;
  resources_changed.emit();
}

void Global::initialize_attributes() {
  DataManager* data = game_.data_manager();
  if (!data) {
    game_.log().error("DataManager未初始化，使用默认值");
    return;
  }
  attrs = Value::object();
  const long long lo = to_int(data->get_config("player_attr_min", 5), 5);
  const long long hi = to_int(data->get_config("player_attr_max", 95), 95);
  for (auto& a : ALL_ATTRS) attrs[std::string(a.key)] = game_.rng().randi_range(lo, hi);
}

// Rebuilds the record from nothing, so `family` must already be set: it becomes the starting
// money.
void Global::initialize_other_attributes() {
  DataManager* data = game_.data_manager();
  if (!data) {
    game_.log().error("DataManager未初始化，使用默认值");
    return;
  }
  other_attrs = Value::object();
  other_attrs["energy"] = MAX_ENERGY;
  other_attrs["health"] = to_int(data->get_config("start_health", 100), 100);
  other_attrs["feeling"] = to_int(data->get_config("start_feeling", 100), 100);
  other_attrs["tired"] = to_int(data->get_config("start_tired", 0), 0);
  other_attrs["reputation"] = to_int(data->get_config("start_reputation", 0), 0);
  other_attrs["is_sick"] = 0;
  other_attrs["money"] = family;
}

void Global::ensure_all_attributes_exist() {
  DataManager* data = game_.data_manager();
  if (!data) return;
  if (!attrs.is_object()) attrs = Value::object();
  for (auto& a : ALL_ATTRS)
    if (!has(attrs, a.key)) attrs[std::string(a.key)] = 0;
  if (!other_attrs.is_object()) other_attrs = Value::object();
  // A missing energy is filled with the weekly maximum, never more.
  const std::pair<const char*, long long> fills[] = {
      {"money", to_int(data->get_config("start_money", 1000), 1000)},
      {"energy", MAX_ENERGY},
      {"health", to_int(data->get_config("start_health", 100), 100)},
      {"feeling", to_int(data->get_config("start_feeling", 100), 100)},
      {"reputation", to_int(data->get_config("start_reputation", 0), 0)},
      {"tired", to_int(data->get_config("start_tired", 0), 0)},
  };
  for (auto& [key, value] : fills)
    if (!has(other_attrs, key)) other_attrs[key] = value;
}

void Global::ensure_all_other_attributes_exist() {
  // A family of 0 counts as not set and takes the configured start_money, or 1000 without a
  // DataManager; this comes before the fills because a missing money copies it.
  if (family == 0) {
    const DataManager* data = game_.data_manager();
    family = data ? to_int(data->get_config("start_money", 1000), 1000) : 1000;
  }
  if (!other_attrs.is_object()) other_attrs = Value::object();
  const std::pair<const char*, long long> fills[] = {
      {"money", family}, {"energy", MAX_ENERGY}, {"health", 100}, {"feeling", 100},
      {"reputation", 0}, {"tired", 0},           {"is_sick", 0},
  };
  for (auto& [key, value] : fills)
    if (!has(other_attrs, key)) other_attrs[key] = value;
}

void Global::initialize_from_config() {
  DataManager* data = game_.data_manager();
  if (!data) {
    game_.log().error("DataManager未初始化，使用默认值");
    return;
  }
  // These three have no sensible built-in value in the rules; a content file
  // without them still starts, with 0, 1000 and 0.
  auto required = [&](const char* key, long long fallback) {
    const Value v = data->get_config(key);
    if (!v.is_number()) {
      game_.log().errorf("game_config.json 缺少配置项: %s", key);
      return fallback;
    }
    return to_int(v, fallback);
  };
  jingyingdian = required("jingyingdian", 0);
  family = required("start_money", 1000);
  foodpay = required("foodpay", 0);
  // Money copies the family value set above, and the snapshots at the end copy the attributes
  // drawn here, so these steps must keep their order.
  initialize_attributes();
  initialize_other_attributes();
  student_union_data = new_student_union_data();
  internship_data = new_internship_data();
  ensure_initial_snapshots();
}

// A filled snapshot is left alone, so repeated calls keep the first values; anything that is not
// an object counts as empty.
void Global::ensure_initial_snapshots() {
  auto empty = [](const Value& v) { return !v.is_object() || v.empty(); };
  if (empty(initial_attrs_snapshot)) initial_attrs_snapshot = attrs;
  if (empty(initial_other_attrs_snapshot)) initial_other_attrs_snapshot = other_attrs;
  if (empty(last_term_attrs_snapshot)) last_term_attrs_snapshot = attrs;
  if (empty(last_term_other_attrs_snapshot)) last_term_other_attrs_snapshot = other_attrs;
}

std::string Global::week_name(int week) {
  if (week < 1) return "无效周数";
  // Week 9 gives (9 - 1) % 8 + 1 = 1, and the first entry reaching it ends at week 16: 大一下 第1周.
  const int week_in_term = (week - 1) % 8 + 1;
  const char* term = "大四下";
  for (auto& t : TERM_NAMES) {
    if (t.last_week >= week) {
      term = t.name;
      break;
    }
  }
  // Put together by hand: the diary's page names a week for each of its weeks.
  return std::string(term) + " 第" + std::to_string(week_in_term) + "周";
}

std::string Global::term_name(int number) {
  if (number < 1 || number > static_cast<int>(std::size(TERM_NAMES))) return "";
  return TERM_NAMES[number - 1].name;
}

int Global::term_number(std::string_view term_name) {
  for (std::size_t i = 0; i < std::size(TERM_NAMES); ++i)
    if (term_name == TERM_NAMES[i].name) return static_cast<int>(i) + 1;
  return 0;
}

void Global::reset_turn_data() {
  if (!turn_date.is_object()) turn_date = new_turn_date();
  // Removed first, since the loop below would otherwise turn it into false instead of leaving it
  // out.
  turn_date.erase("current_book");
  for (auto& [key, value] : turn_date.items()) {
    if (key == "club_practice_count" || key == "evaluation_count" || key == "read_book_count")
      value = 0;
    else
      value = false;
  }
}

// A sick student gets 坏 without a roll. With feeling 50, health 100 and tired 0, base is 0.25 +
// 0.5 = 0.75 for 好; failing that, a second, fresh roll with bad = 0.10 decides, so 好, 中 and 坏 come
// at 75%, 22.5% and 2.5%.
std::string Global::calculate_event_result_with_state() {
  if (is_player_sick()) return "坏";
  const double feeling = to_real(get_other_attr("feeling", 50), 50);
  const double health = to_real(get_other_attr("health", 100), 100);
  const double tired = to_real(get_other_attr("tired", 0), 0);
  const double base = feeling / 200.0 + health / 200.0;
  if (game_.rng().randf() < base) return "好";
  double bad = 0.05 + ((100.0 - feeling) / 100.0 + (100.0 - health) / 100.0) * 0.1 + (tired / 100.0) * 0.2;
  bad = std::min(bad, 0.35);
  return game_.rng().randf() < 1.0 - bad ? "中" : "坏";
}

int Global::calculate_event_result_with_state(const std::string& check_attr, int difficulty) {
  if (check_attr.empty()) {
    const std::string grade = calculate_event_result_with_state();
    return grade == "好" ? 2 : grade == "中" ? 1 : 0;
  }
  if (is_player_sick()) return 0;
  const double feeling = to_real(get_other_attr("feeling", 50), 50);
  const double health = to_real(get_other_attr("health", 100), 100);
  const double tired = to_real(get_other_attr("tired", 0), 0);
  const double base = feeling / 200.0 + health / 200.0;
  double attr_factor = 0.5;
  if (difficulty > 0) {
    // Attribute 50 against difficulty 100 gives 0.5, the same as no difficulty at all. The clamp
    // keeps the attribute's share of the chance between 0.08 and 0.32, and the test above avoids
    // dividing by zero.
    attr_factor = std::clamp(to_real(get(attrs, check_attr), 0) / difficulty, 0.2, 0.8);
  }
  const double success = base * 0.6 + attr_factor * 0.4 - (tired / 100.0) * 0.3;
  const double roll = game_.rng().randf();
  // Great success is the lowest 30% of the success range: a base of 0.75 and a factor of 0.5
  // without tiredness make success 0.65, so rolls below 0.195 give 2 and other rolls below 0.65
  // give 1. Tiredness can push success below zero, and then both tests fail.
  if (roll < success * 0.3) return 2;
  if (roll < success) return 1;
  return 0;
}

bool Global::is_player_sick() const { return to_int(get(other_attrs, "is_sick"), 0) == 1; }

void Global::set_player_sick(bool value) {
  // The key test matters when clearing a mark that was never stored: a missing key already reads
  // as not sick, yet the 0 still has to be written.
  if (is_player_sick() == value && has(other_attrs, "is_sick")) return;
  other_attrs["is_sick"] = value ? 1 : 0;
  resources_changed.emit();
}

bool Global::has_item(const std::string& item_id) const {
  // Compared as texts, without making a Value of the id for each question.
  return purchased_items.is_array() && std::any_of(purchased_items.begin(), purchased_items.end(), [&](const Value& owned) {
           return owned.is_string() && owned.get_ref<const std::string&>() == item_id;
         });
}

bool Global::has_job() const {
  const Value& job = get(internship_data, "current_job");
  return job.is_object() && !job.empty();
}

void Global::apply_weekly_sickness_check() {
  ensure_all_other_attributes_exist();
  const long long tired = other_int("tired", 0);
  const long long feeling = other_int("feeling", 100);
  const long long health = other_int("health", 100);
  const bool too_tired = tired > 60, unhappy = feeling < 50;
  // Cleared first, so a note nobody took does not carry over to the next week end.
  health_note_.clear();
  if (too_tired || unhappy) {
    const long long loss = game_.rng().randi_range(12, 18);
    set_other_attr("health", health - loss);
    // Measured after the change, because the limits can shorten the loss: health 10 minus 15 stops
    // at a minimum of 0 and reports 10.
    const long long lost = health - other_int("health", 100);
    const char* why = too_tired && unhappy ? "又累又不开心" : too_tired ? "太累了" : "心情低落";
    if (lost > 0) health_note_ = fmt::sprintf("你%s，健康-%d。", why, lost);
  } else if (treated_this_week_) {
    health_note_ = "上周的治疗起了作用，身体在慢慢恢复。";
  }
  treated_this_week_ = false;
  // Reads health after the loss, so 60 falling to 45 marks the student sick at once. The mark is
  // only set here, not cleared.
  if (other_int("health", 100) < 50) set_player_sick(true);
}

std::string Global::take_health_note() { return std::exchange(health_note_, std::string()); }

}  // namespace veltrano
