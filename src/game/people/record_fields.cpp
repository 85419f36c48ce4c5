#include "game/people/record_fields.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/json_text.h"

namespace veltrano::record_fields {

bool holds_exactly(const Value& record, std::span<const std::string_view> keys) {
  if (!record.is_object()) return false;
  const auto& members = record.get_ref<const Value::object_t&>();
  const auto same_key = [](const auto& member, std::string_view key) { return member.first == key; };
  return std::equal(members.begin(), members.end(), keys.begin(), keys.end(), same_key);
}

Value numbers(std::span<const std::string_view> keys, std::span<const long long> values) {
  Value out = Value::object();
  out.get_ref<Value::object_t&>().reserve(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) append_member(out, std::string(keys[i]), values[i]);
  return out;
}

std::vector<std::string> member_openings(std::span<const std::string_view> keys) {
  std::vector<std::string> openings;
  for (std::string_view key : keys) {
    std::string opening(openings.empty() ? "{\"" : ",\"");
    engine::append_escaped(opening, key);
    opening += "\":";
    openings.push_back(std::move(opening));
  }
  return openings;
}

namespace {

constexpr std::size_t MOST_DIGITS = std::numeric_limits<long long>::digits10 + 2;  // with a sign

// The digits of the numbers below a thousand, which nearly every face part
// and attribute is, made when the game is built: copied from here they cost
// a fraction of formatting them, and every save writes some hundreds of
// them.
class SmallNumbers {
 public:
  static constexpr long long COUNT = 1000;
  static constexpr std::size_t WIDEST = 3;
  struct Entry {
    char digits[WIDEST];
    std::uint8_t size;
  };

  constexpr SmallNumbers() {
    for (std::size_t n = 0; n < COUNT; ++n) {
      Entry& entry = entries_[n];
      entry.size = n < 10 ? 1 : n < 100 ? 2 : 3;
      for (std::size_t rest = n, i = entry.size; i > 0; rest /= 10)
        entry.digits[--i] = static_cast<char>('0' + rest % 10);
    }
  }
  static bool holds(long long n) { return n >= 0 && n < COUNT; }
  // `n` must be held.
  const Entry& operator[](long long n) const { return entries_[static_cast<std::size_t>(n)]; }

 private:
  std::array<Entry, COUNT> entries_{};
};
constexpr SmallNumbers SMALL_NUMBERS;

// Writes `number` at `at`, which has room for MOST_DIGITS; returns the end
// of its digits.
char* write_number(char* at, long long number) {
  if (!SmallNumbers::holds(number)) return std::to_chars(at, at + MOST_DIGITS, number).ptr;
  // The whole entry is copied, which is cheaper than copying its length.
  const SmallNumbers::Entry& entry = SMALL_NUMBERS[number];
  std::memcpy(at, entry.digits, SmallNumbers::WIDEST);
  return at + entry.size;
}

}  // namespace

void append_numbers(std::string& out, std::span<const std::string> openings, std::span<const long long> values,
                    std::span<DigitsAt> placed) {
  // The text is written straight into room made at the end of `out`: every
  // save writes some thousand of these short pieces, and appending them one
  // by one cost several times what the digits do.
  std::size_t room = 1;  // the closing brace
  for (const std::string& opening : openings) room += opening.size() + MOST_DIGITS;
  const std::size_t start = out.size();
  out.resize(start + room);
  char* const text = out.data();
  char* at = text + start;
  for (std::size_t i = 0; i < openings.size(); ++i) {
    at = std::copy(openings[i].begin(), openings[i].end(), at);
    char* const digits = at;
    at = write_number(at, values[i]);
    placed[i] = {static_cast<std::size_t>(digits - text), static_cast<std::size_t>(at - digits)};
  }
  *at++ = '}';
  out.resize(static_cast<std::size_t>(at - text));
}

void append_number(std::string& out, long long number, DigitsAt& placed) {
  char digits[MOST_DIGITS];
  const auto size = static_cast<std::size_t>(write_number(digits, number) - digits);
  placed = {out.size(), size};
  out.append(digits, size);
}

namespace {

// The number at placed[0] written anew with another width, moving what
// follows it. Kept out of rewrite_number, whose common case then saves no
// registers for it.
[[gnu::noinline]] void replace_number(std::string& text, std::span<DigitsAt> placed, long long number) {
  char digits[MOST_DIGITS];
  const auto size = static_cast<std::size_t>(write_number(digits, number) - digits);
  DigitsAt& old = placed.front();
  text.replace(old.at, old.size, digits, size);
  for (DigitsAt& later : placed.subspan(1)) later.at = later.at + size - old.size;
  old.size = size;
}

}  // namespace

void rewrite_number(std::string& text, std::span<DigitsAt> placed, long long number) {
  const DigitsAt& old = placed.front();
  // A week's growth changes some hundreds of small numbers of the roster,
  // nearly all keeping their width: their digits are put one by one, where
  // a copy of any length would be a call to the library.
  if (!SmallNumbers::holds(number) || SMALL_NUMBERS[number].size != old.size)
    return replace_number(text, placed, number);
  const char* const digits = SMALL_NUMBERS[number].digits;
  char* const at = text.data() + old.at;
  switch (old.size) {
    case 3: at[2] = digits[2]; [[fallthrough]];
    case 2: at[1] = digits[1]; [[fallthrough]];
    default: at[0] = digits[0];
  }
}

const std::string& RealText::of(double real) {
  // Compared bit for bit: 0.0 and -0.0 are written differently.
  if (json_.empty() || std::bit_cast<std::uint64_t>(real) != std::bit_cast<std::uint64_t>(real_)) {
    real_ = real;
    json_.clear();
    engine::append_json(json_, Value(real));
  }
  return json_;
}

}  // namespace veltrano::record_fields
