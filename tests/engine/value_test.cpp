/*
 * Checks a strict comparison of JSON values and the assignment built to agree with it. Both tests
 * are tables: the first states which pairs count as identical, and the second uses that comparison
 * to judge the result and the return value of assign_changes.
 */
#include <gtest/gtest.h>

#include "engine/value.h"

namespace veltrano {
namespace {

// Each unequal pair differs in one respect that a looser comparison could miss: 1 and 1.0 compare
// equal as numbers, as do 0.0 and -0.0, yet they are written differently.
TEST(Value, IdenticalKeepsWholeNumbersRealsAndMemberOrderApart) {
  const struct {
    Value a, b;
    bool same;
  } cases[] = {
      {Value{{"a", 1}, {"b", Value::array({1, "x"})}}, Value{{"a", 1}, {"b", Value::array({1, "x"})}}, true},
      {Value(1), Value(1.0), false},
      {Value(0.0), Value(-0.0), false},
      {Value{{"gpa", Value::array({3})}}, Value{{"gpa", Value::array({3.0})}}, false},
      {Value{{"a", 1}, {"b", 2}}, Value{{"b", 2}, {"a", 1}}, false},
      {Value{{"a", Value{{"deep", true}}}}, Value{{"a", Value{{"deep", false}}}}, false},
      {Value::array({1, 2}), Value::array({1, 2, 3}), false},
      {Value(), Value::object(), false},
  };
  for (const auto& c : cases) EXPECT_EQ(identical(c.a, c.b), c.same) << c.a.dump() << " / " << c.b.dump();
}

// Whatever the two values, the target ends identical to the source, and the
// answer says whether it was before.
TEST(Value, AssignChangesLeavesTheTargetIdenticalToTheSource) {
  // The shared starting point has a scalar, a list and a nested object, so that a source can
  // differ from it at one depth at a time.
  const Value record{{"a", 1}, {"list", Value::array({1, 2, 3})}, {"deep", Value{{"x", "文"}, {"y", 0.5}}}};
  const struct {
    Value target, source;
  } cases[] = {
      {record, record},
      {record, Value{{"a", 2}, {"list", Value::array({1, 2, 3})}, {"deep", Value{{"x", "文"}, {"y", 0.5}}}}},
      {record, Value{{"a", 1}, {"list", Value::array({1, 2, 3, 4})}, {"deep", Value{{"x", "文"}, {"y", 0.5}}}}},
      {record, Value{{"a", 1}, {"list", Value::array({1})}, {"deep", Value{{"x", "文"}, {"y", 0.5}}}}},
      {record, Value{{"a", 1}, {"list", Value::array({1, 2, 3})}, {"deep", Value{{"x", "字"}, {"y", 0.5}}}}},
      // a member added at the end, one taken away, keys in another order
      {record, Value{{"a", 1}, {"list", Value::array({1, 2, 3})}, {"deep", record["deep"]}, {"new", true}}},
      {record, Value{{"a", 1}, {"list", Value::array({1, 2, 3})}}},
      {record, Value{{"list", Value::array({1, 2, 3})}, {"a", 1}, {"deep", record["deep"]}}},
      // kinds that compare equal but are written differently
      {Value(1), Value(1.0)},
      {Value(0.0), Value(-0.0)},
      {Value::array({1, 2}), Value{{"a", 1}}},
      {Value(), Value::object()},
      {Value::object(), Value::object()},
  };
  for (const auto& c : cases) {
    // A copy, because the table is const and the messages below print the target as it was before.
    Value target = c.target;
    // Must be taken before the assignment, after which the two are identical and the answer is
    // lost.
    const bool differed = !identical(target, c.source);
    EXPECT_EQ(assign_changes(target, c.source), differed) << c.target.dump() << " <- " << c.source.dump();
    EXPECT_TRUE(identical(target, c.source)) << c.target.dump() << " <- " << c.source.dump();
  }
}

}  // namespace
}  // namespace veltrano
