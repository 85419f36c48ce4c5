#include <gtest/gtest.h>

#include <string>

#include "engine/input_limits.h"

namespace veltrano::engine::input_limits {
namespace {

TEST(InputLimits, NestingCountsOnlyBracketsOutsideStrings) {
  const struct {
    std::string text;
    int limit;
    bool exceeds;
  } cases[] = {
      {R"({"a":[1,{"b":2}]})", 3, false},
      {R"({"a":[1,{"b":2}]})", 2, true},
      {R"([[[]]])", 3, false},
      {R"([[[[]]]])", 3, true},
      // Brackets inside strings, also after escaped quotes, do not count.
      {R"(["[[[[", "{{{{"])", 1, false},
      {R"(["a\"[[[[", "b"])", 1, false},
      // An even run of backslashes leaves the quote unescaped: the string
      // ends there and the brackets after it count.
      {R"(["a\\", [[["x"]]]])", 3, true},
      {R"(["a\\\"[[[", 1])", 1, false},
      // A string that never ends hides what follows it.
      {R"(["[[[[)", 1, false},
      {"", 1, false},
  };
  for (const auto& c : cases) EXPECT_EQ(nesting_exceeds(c.text, c.limit), c.exceeds) << c.text;
}

}  // namespace
}  // namespace veltrano::engine::input_limits
