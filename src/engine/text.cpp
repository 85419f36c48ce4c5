/*
 * Checks typed numbers by hand before converting them, and narrows text to its part between
 * blanks. parse_decimal walks the text once to prove its form and note its magnitude, then leaves
 * the value to std::from_chars. It accepts no blanks itself, so text that may have them has to go
 * through trim first.
 */
#include "engine/text.h"

#include <charconv>
#include <cmath>

namespace veltrano::engine {

namespace {

constexpr std::string_view BLANKS = " \t\n\r\f\v";

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string_view trim(std::string_view s) {
  const auto first = s.find_first_not_of(BLANKS);
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(BLANKS);
  return s.substr(first, last - first + 1);
}

std::optional<double> parse_decimal(std::string_view s) {
  std::size_t i = 0;
  const bool negative = i < s.size() && s[i] == '-';
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t mantissa = i;
  // The decimal order of the first significant digit, for a result out of
  // range: whether it is too large or too small.
  long long order = 0;
  bool significant = false;
  std::size_t digits = 0;
  for (; i < s.size() && is_digit(s[i]); ++i, ++digits) {
    if (significant) ++order;
    else if (s[i] != '0') significant = true;
  }
  if (i < s.size() && s[i] == '.') {
    for (++i; i < s.size() && is_digit(s[i]); ++i, ++digits) {
      if (significant) continue;
      // Zeros before the first significant digit count downwards: "0.05" ends with order -2, while
      // "123" ends with 2.
      --order;
      if (s[i] != '0') significant = true;
    }
  }
  if (digits == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    const bool negative_exponent = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    long long exponent = 0;
    std::size_t exp_digits = 0;
    // Digits past the limit are still consumed but no longer added, so a very long exponent stays
    // below 10,000,000 and cannot overflow.
    for (; i < s.size() && is_digit(s[i]); ++i, ++exp_digits)
      if (exponent < 1'000'000) exponent = exponent * 10 + (s[i] - '0');
    if (exp_digits == 0) return std::nullopt;
    order += negative_exponent ? -exponent : exponent;
  }
  if (i != s.size()) return std::nullopt;
  // from_chars takes no leading '+' and ignores the locale.
  double value = 0.0;
  const auto [end, error] = std::from_chars(s.data() + mantissa, s.data() + s.size(), value);
  if (end != s.data() + s.size()) return std::nullopt;
  // from_chars leaves `value` alone when out of range, so the order decides: "1e400" has 400 and
  // becomes infinity, "1e-400" has -400 and becomes 0.
  if (error == std::errc::result_out_of_range) value = order > 0 ? HUGE_VAL : 0.0;
  return negative ? -value : value;
}

}  // namespace veltrano::engine
