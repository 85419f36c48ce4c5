#pragma once
// The unlock conditions of achievements.json: which kinds exist, which
// parameters each needs, and whether one holds for the run as it stands.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value.h"

namespace veltrano::achievements {

// Every condition kind the game can test, in the order of the table.
const std::vector<std::string_view>& condition_kinds();

// "" when the condition can be tested; otherwise what is wrong with it (an
// unknown kind, a missing parameter or one of the wrong type).
std::string condition_problem(const Value& condition);

// What conditions are tested against.
struct RunFacts {
  std::function<long long(const std::string& counter)> counter;
  std::function<long long(const std::string& attr_key)> attribute;
  long long union_position = 0;
  std::function<long long(long long threshold)> friends_at_least;
  std::function<bool()> all_shop_items_owned;
};

// A condition that cannot be tested never holds.
bool condition_holds(const Value& condition, const RunFacts& facts);

}  // namespace veltrano::achievements
