#pragma once
// The unlock conditions of achievements.json: which kinds exist, which
// parameters each needs, and whether one holds for the run as it stands.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/value.h"

namespace veltrano::achievements {

// Every condition kind the game can test, in the order of the table.
const std::vector<std::string_view>& condition_kinds();

// "" when the condition can be tested; otherwise what is wrong with it (an
// unknown kind, a missing parameter or one of the wrong type).
std::string condition_problem(const Value& condition);

// A condition as read once from its record, so that the frequent checks
// compare numbers instead of reading the record again.
struct Condition {
  enum class Kind { Counter, BuyAll, Attributes, Position, Friends };
  Kind kind = Kind::BuyAll;
  // Counter: the run's counter that must reach `at_least`.
  std::string counter;
  // Attributes: each attribute with the minimum it must reach.
  std::vector<std::pair<std::string, long long>> minimums;
  // Friends: the affection from which a student counts as a friend.
  long long threshold = 0;
  // What the counter, the union position or the number of friends must reach.
  long long at_least = 0;
};

// The condition's typed form; nothing when it cannot be tested.
std::optional<Condition> read_condition(const Value& condition);

// What conditions are tested against.
struct RunFacts {
  std::function<long long(const std::string& counter)> counter;
  std::function<long long(const std::string& attr_key)> attribute;
  long long union_position = 0;
  std::function<long long(long long threshold)> friends_at_least;
  std::function<bool()> all_shop_items_owned;
};

bool condition_holds(const Condition& condition, const RunFacts& facts);
// A condition that cannot be tested never holds.
bool condition_holds(const Value& condition, const RunFacts& facts);

}  // namespace veltrano::achievements
