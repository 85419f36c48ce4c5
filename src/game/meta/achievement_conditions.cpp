#include "game/meta/achievement_conditions.h"

#include <algorithm>

namespace veltrano::achievements {

namespace {

// Kinds that compare one counter of the run with `count`.
struct CounterKind {
  std::string_view type;
  const char* counter;
};
constexpr CounterKind COUNTER_KINDS[] = {
    {"part_time_total", "part_time_job_count"}, {"shopping_count", "shopping_count"},
    {"scholarship", "scholarship_count"},       {"club", "club_activity_count"},
    {"campus", "campus_activity_count"},        {"entertainment", "entertainment_count"},
    {"organize", "organize_count"},             {"charity", "charity_count"},
    {"beauty", "beauty_count"},                 {"internship", "internship_work_count"},
};

const CounterKind* counter_kind(std::string_view type) {
  for (const CounterKind& kind : COUNTER_KINDS)
    if (kind.type == type) return &kind;
  return nullptr;
}

bool is_whole(const Value& v) { return v.is_number_integer() || v.is_number_unsigned(); }

std::string needs_whole(const Value& condition, const char* key) {
  return is_whole(get(condition, key)) ? "" : std::string(key) + " must be a whole number";
}

std::string stats_problem(const Value& attrs) {
  if (!attrs.is_object()) return "attrs must map attributes to minimums";
  for (const auto& [key, minimum] : attrs.items())
    if (!is_whole(minimum)) return "the minimum of " + key + " must be a whole number";
  return "";
}

std::string skills_problem(const Value& condition) {
  const Value& attrs = get(condition, "attrs");
  if (!attrs.is_array() || !std::all_of(attrs.begin(), attrs.end(), [](const Value& a) { return a.is_string(); }))
    return "attrs must list attribute keys";
  return needs_whole(condition, "value");
}

}  // namespace

const std::vector<std::string_view>& condition_kinds() {
  static const std::vector<std::string_view> kinds = [] {
    std::vector<std::string_view> out{"job"};
    for (const CounterKind& kind : COUNTER_KINDS) out.push_back(kind.type);
    for (std::string_view other : {"buy_all", "stats", "skills", "position", "friends"}) out.push_back(other);
    return out;
  }();
  return kinds;
}

std::string condition_problem(const Value& condition) {
  if (!condition.is_object()) return "condition must be an object";
  const std::string type = get_str(condition, "type");
  if (counter_kind(type)) return needs_whole(condition, "count");
  if (type == "job") return get(condition, "target").is_string() ? needs_whole(condition, "count") : "target must be a job name";
  if (type == "buy_all") return "";
  if (type == "stats") return stats_problem(get(condition, "attrs"));
  if (type == "skills") return skills_problem(condition);
  if (type == "position") return needs_whole(condition, "value");
  if (type == "friends") {
    const std::string threshold = needs_whole(condition, "threshold");
    return threshold.empty() ? needs_whole(condition, "count") : threshold;
  }
  return "unknown condition type \"" + type + "\"";
}

bool condition_holds(const Value& condition, const RunFacts& facts) {
  if (!condition_problem(condition).empty()) return false;
  const std::string type = get_str(condition, "type");
  const long long count = get_int(condition, "count");
  if (const CounterKind* kind = counter_kind(type)) return facts.counter(kind->counter) >= count;
  if (type == "job") return facts.counter("job_" + get_str(condition, "target")) >= count;
  if (type == "buy_all") return facts.all_shop_items_owned();
  if (type == "stats") {
    for (const auto& [key, minimum] : get(condition, "attrs").items())
      if (facts.attribute(key) < to_int(minimum)) return false;
    return true;
  }
  if (type == "skills") {
    const long long value = get_int(condition, "value");
    for (const Value& key : get(condition, "attrs"))
      if (facts.attribute(key.get<std::string>()) < value) return false;
    return true;
  }
  if (type == "position") return facts.union_position >= get_int(condition, "value");
  // friends
  return facts.friends_at_least(get_int(condition, "threshold")) >= count;
}

}  // namespace veltrano::achievements
