/*
 * Reads and writes members of the run's state through dotted text paths. The first part of a path
 * picks a member from a static table, and the later parts walk into a copy of that member's value.
 * A read returns the value where the walk ends. A write changes the copy and stores it back whole
 * through the same function a bare field name uses, so a walk that fails midway leaves the state
 * as it was.
 */
#include "game/state/global_fields.h"

#include <variant>

#include "game/state/global.h"

namespace veltrano {

namespace {

using Member = std::variant<Value Global::*, TrackedValue Global::*, long long Global::*, int Global::*, std::string Global::*, bool Global::*>;

// The name is matched exactly against the first part of a path, and the type of the member pointer
// decides which values write() accepts.
struct Field {
  const char* name;
  Member member;
};

// Built on the first call and constant afterwards, so the pointers find_field hands out stay
// valid. A member without an entry here cannot be reached by path.
const std::vector<Field>& fields() {
  static const std::vector<Field> table = {
      {"privacy_policy_accepted", &Global::privacy_policy_accepted},
      {"player_name", &Global::player_name},
      {"player_sex", &Global::player_sex},
      {"game_type", &Global::game_type},
      {"outfits", &Global::outfits},
      {"cloth_max", &Global::cloth_max},
      {"cloth_ind", &Global::cloth_ind},
      {"attrs", &Global::attrs},
      {"other_attrs", &Global::other_attrs},
      {"universitiy", &Global::universitiy},
      {"talents", &Global::talents},
      {"pending_talent_choices", &Global::pending_talent_choices},
      {"family", &Global::family},
      {"family_health_max", &Global::family_health_max},
      {"family_feeling_max", &Global::family_feeling_max},
      {"jingyingdian", &Global::jingyingdian},
      {"current_jyd", &Global::current_jyd},
      {"attribute_purchase_counts", &Global::attribute_purchase_counts},
      {"foodpay", &Global::foodpay},
      {"current_week", &Global::current_week},
      {"diet_mode", &Global::diet_mode},
      {"turn_date", &Global::turn_date},
      {"term_date", &Global::term_date},
      {"course_selection", &Global::course_selection},
      {"course_estimated_scores", &Global::course_estimated_scores},
      {"transcript_history", &Global::transcript_history},
      {"ranking_students", &Global::ranking_students},
      {"total_credits", &Global::total_credits},
      {"consecutive_sickness_weeks", &Global::consecutive_sickness_weeks},
      {"initial_attrs_snapshot", &Global::initial_attrs_snapshot},
      {"initial_other_attrs_snapshot", &Global::initial_other_attrs_snapshot},
      {"last_term_attrs_snapshot", &Global::last_term_attrs_snapshot},
      {"last_term_other_attrs_snapshot", &Global::last_term_other_attrs_snapshot},
      {"last_term_total_credits", &Global::last_term_total_credits},
      {"final_ending", &Global::final_ending},
      {"gaokao_score", &Global::gaokao_score},
      {"internship_job", &Global::internship_job},
      {"failed_courses_count", &Global::failed_courses_count},
      {"unlocked_endings", &Global::unlocked_endings},
      {"ad_watched_endings", &Global::ad_watched_endings},
      {"joined_club", &Global::joined_club},
      {"student_union_data", &Global::student_union_data},
      {"hosted_activities_history", &Global::hosted_activities_history},
      {"internship_data", &Global::internship_data},
      {"npcs", &Global::npcs},
      {"current_viewing_npc_id", &Global::current_viewing_npc_id},
      {"npc_triggers_fired", &Global::npc_triggers_fired},
      {"ui_tips_shown", &Global::ui_tips_shown},
      {"achievement_counters", &Global::achievement_counters},
      {"achievements", &Global::achievements},
      {"purchased_items", &Global::purchased_items},
      {"run_finished", &Global::run_finished},
      {"suppress_auto_save", &Global::suppress_auto_save},
  };
  return table;
}

const Field* find_field(const std::string& name) {
  for (auto& f : fields())
    if (name == f.name) return &f;
  return nullptr;
}

// The result is a copy, which lets set_global_path edit it freely. Both branches must yield Value,
// because std::visit needs one return type.
Value read(const Global& g, const Member& m) {
  return std::visit(
      [&](auto member) {
        if constexpr (std::is_same_v<decltype(member), TrackedValue Global::*>)
          return (g.*member).get();
        else
          return Value(g.*member);
      },
      m);
}

// Typed members take only their own kind and are never converted; on a mismatch the member keeps
// its old value.
bool write(Global& g, const Member& m, const Value& v) {
  return std::visit(
      [&](auto member) -> bool {
        using T = std::remove_reference_t<decltype(g.*member)>;
        // These members take any kind of value, so a dictionary can be replaced by a number here.
        if constexpr (std::is_same_v<T, Value> || std::is_same_v<T, TrackedValue>) {
          g.*member = v;
        } else if constexpr (std::is_same_v<T, bool>) {
          if (!v.is_boolean()) return false;
          g.*member = v.get<bool>();
        } else if constexpr (std::is_same_v<T, std::string>) {
          if (!v.is_string()) return false;
          g.*member = v.get<std::string>();
        } else {
          // A bool member must be caught by its own branch before this one, or true would be
          // refused as no integer. A fraction type is refused even when whole, such as 3.0.
          if (!v.is_number_integer()) return false;
          g.*member = static_cast<T>(v.get<long long>());
        }
        return true;
      },
      m);
}

// The result always has at least one part, which the callers' front() and back() rely on: "" gives
// one empty part, and "a." gives "a" and "". A dictionary key that contains a dot cannot be
// addressed.
std::vector<std::string> split(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const auto dot = path.find('.', start);
    parts.push_back(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return parts;
}

// Steps into a dictionary key or a list index; null when it does not exist.
Value* step(Value& v, const std::string& key) {
  if (v.is_object()) {
    auto it = v.find(key);
    return it == v.end() ? nullptr : &*it;
  }
  // Digits only, and at most nine of them, so stoul neither throws nor overflows; "-1" and "" lead
  // to null, while "007" means index 7.
  if (v.is_array() && !key.empty() && key.find_first_not_of("0123456789") == std::string::npos && key.size() < 10) {
    const std::size_t i = std::stoul(key);
    return i < v.size() ? &v[i] : nullptr;
  }
  return nullptr;
}

}  // namespace

std::optional<Value> get_global_path(const Global& global, const std::string& path) {
  const auto parts = split(path);
  const Field* field = find_field(parts.front());
  if (!field) return std::nullopt;
  Value value = read(global, field->member);
  Value* at = &value;
  // Part 0 was the field name. Stepping below a plain number or text fails, so "current_week.x"
  // gives nullopt.
  for (std::size_t i = 1; i < parts.size(); ++i) {
    at = step(*at, parts[i]);
    if (!at) return std::nullopt;
  }
  return *at;
}

bool set_global_path(Global& global, const std::string& path, const Value& value) {
  const auto parts = split(path);
  const Field* field = find_field(parts.front());
  if (!field) return false;
  if (parts.size() == 1) return write(global, field->member, value);
  Value record = read(global, field->member);
  // A typed member never reads as a dictionary or list, so past this point the member is an
  // untyped one and the final write cannot be refused.
  if (!record.is_object() && !record.is_array()) return false;
  Value* at = &record;
  // Stops at the parent of the last part: for "a.b.c" only "b" is stepped into. Parents are not
  // created on the way.
  for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
    at = step(*at, parts[i]);
    if (!at) return false;
  }
  const std::string& last = parts.back();
  // A dictionary takes a new key as well as an existing one, but a list only has existing elements
  // replaced: index 3 of a three-element list fails instead of appending.
  if (at->is_object()) {
    (*at)[last] = value;
  } else if (Value* slot = step(*at, last)) {
    *slot = value;
  } else {
    return false;
  }
  return write(global, field->member, record);
}

}  // namespace veltrano
