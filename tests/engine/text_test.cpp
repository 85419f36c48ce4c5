/*
 * Checks trimming and decimal parsing on tables of literal input. A number must fill the whole
 * text, so blanks, trailing letters and a comma give no value, while one too large or too small
 * for a double still parses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/text.h"

namespace veltrano::engine {
namespace {

TEST(Text, TrimDropsTheBlanksAroundOnly) {
  EXPECT_EQ(trim(" \t key = a b \r\n\f\v"), "key = a b");
  EXPECT_EQ(trim("无空白"), "无空白");
  EXPECT_EQ(trim(" \t\r\n"), "");
  EXPECT_EQ(trim(""), "");
}

TEST(Text, DecimalsAsTheyAreWritten) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"12", 12.0},   {"-3.5", -3.5},   {"+7", 7.0},     {".5", 0.5},     {"5.", 5.0},
      {"1e5", 1e5},   {"2E-3", 2e-3},   {"-0", 0.0},     {"00012", 12.0},
      {"", std::nullopt},    {"-", std::nullopt},   {".", std::nullopt},   {"1e", std::nullopt},
      {"1e+", std::nullopt}, {" 1", std::nullopt},  {"1 ", std::nullopt},  {"12abc", std::nullopt},
      {"0x10", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt}, {"1,5", std::nullopt},
  };
  // The comparison is by ==, so "-0" passes with either sign of zero.
  for (const auto& c : cases) EXPECT_EQ(parse_decimal(c.text), c.value) << c.text;
}

TEST(Text, ADecimalOutOfRangeIsInfiniteWhenLargeAndZeroWhenSmall) {
  EXPECT_EQ(parse_decimal("1e400"), HUGE_VAL);
  EXPECT_EQ(parse_decimal("-1e400"), -HUGE_VAL);
  // Nine digits and 400 zeros make about 1.2e408, past the double's limit near 1.8e308, with no
  // exponent written.
  EXPECT_EQ(parse_decimal("123456789" + std::string(400, '0')), HUGE_VAL);
  EXPECT_EQ(parse_decimal("1e-400"), 0.0);
  EXPECT_EQ(parse_decimal("0." + std::string(400, '0') + "1"), 0.0);
  // The exponent itself is too large for a 64-bit integer.
  EXPECT_EQ(parse_decimal("1e99999999999999999999"), HUGE_VAL);
}

}  // namespace
}  // namespace veltrano::engine
