/*
 * Turns the unlock condition of an achievement from its JSON record into a typed form and tests
 * that form against the facts of a run. condition_problem decides whether a record can be tested,
 * and read_condition converts only what passes it, so its branches do no checks of their own.
 * condition_holds then compares numbers, fetching most of them through the callbacks of RunFacts.
 * The counter table feeds validation, conversion and the list of kinds alike, so a row added there
 * reaches all three.
 */
#include "game/meta/achievement_conditions.h"

#include <algorithm>

namespace veltrano::achievements {

namespace {

// Kinds that compare one counter of the run with `count`.
struct CounterKind {
  std::string_view type;
  const char* counter;
};
// The name of a kind and its counter often differ: "club" reads "club_activity_count". The counter
// must be spelt exactly as the hooks of AchievementManager raise it, because a counter that was
// never raised reads as 0.
constexpr CounterKind COUNTER_KINDS[] = {
    {"part_time_total", "part_time_job_count"}, {"shopping_count", "shopping_count"},
    {"scholarship", "scholarship_count"},       {"club", "club_activity_count"},
    {"campus", "campus_activity_count"},        {"entertainment", "entertainment_count"},
    {"organize", "organize_count"},             {"charity", "charity_count"},
    {"beauty", "beauty_count"},                 {"internship", "internship_work_count"},
};

// Null means only that the kind is not in the table; "job", "stats" and the rest are told apart by
// the callers.
const CounterKind* counter_kind(std::string_view type) {
  for (const CounterKind& kind : COUNTER_KINDS)
    if (kind.type == type) return &kind;
  return nullptr;
}

// A JSON 5 passes, while 5.0 and "5" do not.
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
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid. The views point at string literals.
  static const std::vector<std::string_view> kinds = [] {
    std::vector<std::string_view> out{"job"};
    for (const CounterKind& kind : COUNTER_KINDS) out.push_back(kind.type);
    for (std::string_view other : {"buy_all", "stats", "skills", "position", "friends"}) out.push_back(other);
    return out;
  }();
  return kinds;
}

// Reports the first problem found. A kind accepted here needs its own branch in read_condition,
// whose last branch takes whatever is left as "friends".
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

std::optional<Condition> read_condition(const Value& condition) {
  if (!condition_problem(condition).empty()) return std::nullopt;
  const std::string type = get_str(condition, "type");
  Condition read;
  if (const CounterKind* kind = counter_kind(type)) {
    read.kind = Condition::Kind::Counter;
    read.counter = kind->counter;
    read.at_least = get_int(condition, "count");
  } else if (type == "job") {
    read.kind = Condition::Kind::Counter;
    // A job goal is a counter goal on a counter of its own: target "兼职" with count 10 becomes
    // "job_兼职" with at_least 10, the key that on_job_completed raises.
    read.counter = "job_" + get_str(condition, "target");
    read.at_least = get_int(condition, "count");
  } else if (type == "buy_all") {
    read.kind = Condition::Kind::BuyAll;
  } else if (type == "stats") {
    read.kind = Condition::Kind::Attributes;
    for (const auto& [key, minimum] : get(condition, "attrs").items()) read.minimums.emplace_back(key, to_int(minimum));
  } else if (type == "skills") {
    read.kind = Condition::Kind::Attributes;
    const long long value = get_int(condition, "value");
    // The single value applies to each listed key: two keys with value 60 become two minimums of
    // 60, the same form that "stats" gives.
    for (const Value& key : get(condition, "attrs")) read.minimums.emplace_back(key.get<std::string>(), value);
  } else if (type == "position") {
    read.kind = Condition::Kind::Position;
    read.at_least = get_int(condition, "value");
  } else {  // friends
    read.kind = Condition::Kind::Friends;
    read.threshold = get_int(condition, "threshold");
    read.at_least = get_int(condition, "count");
  }
  return read;
}

// The minimums are inclusive: a counter at 10 meets at_least 10. The callback a kind needs must be
// set in facts before the call.
bool condition_holds(const Condition& condition, const RunFacts& facts) {
  switch (condition.kind) {
    case Condition::Kind::Counter:
      return facts.counter(condition.counter) >= condition.at_least;
    case Condition::Kind::BuyAll:
      return facts.all_shop_items_owned();
    case Condition::Kind::Attributes:
      // The attributes must all reach their minimums; with an empty list the condition holds at
      // once.
      return std::all_of(condition.minimums.begin(), condition.minimums.end(),
                         [&facts](const auto& minimum) { return facts.attribute(minimum.first) >= minimum.second; });
    case Condition::Kind::Position:
      return facts.union_position >= condition.at_least;
    case Condition::Kind::Friends:
      return facts.friends_at_least(condition.threshold) >= condition.at_least;
  }
  return false;
}

// Validates and converts the record on each call, so repeated checks should keep the typed form
// and use the other overload.
bool condition_holds(const Value& condition, const RunFacts& facts) {
  const std::optional<Condition> read = read_condition(condition);
  return read && condition_holds(*read, facts);
}

}  // namespace veltrano::achievements
