#include <gtest/gtest.h>

#include "engine/value.h"

namespace veltrano {
namespace {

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

}  // namespace
}  // namespace veltrano
