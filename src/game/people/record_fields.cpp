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
// and attribute is, made once: copied from here they cost a fraction of
// formatting them, and every save writes some hundreds of them.
class SmallNumbers {
 public:
  static constexpr long long COUNT = 1000;
  SmallNumbers() {
    for (long long n = 0; n < COUNT; ++n) {
      Entry& entry = entries_[static_cast<std::size_t>(n)];
      entry.size = static_cast<std::uint8_t>(std::to_chars(entry.digits, entry.digits + WIDEST, n).ptr - entry.digits);
    }
  }
  static const SmallNumbers& table() {
    static const SmallNumbers TABLE;
    return TABLE;
  }
  // Writes `n` (0 <= n < COUNT) at `at`, which has room for MOST_DIGITS;
  // returns the end of its digits. The whole entry is copied, which is
  // cheaper than copying its length.
  char* write(char* at, long long n) const {
    const Entry& entry = entries_[static_cast<std::size_t>(n)];
    std::memcpy(at, entry.digits, WIDEST);
    return at + entry.size;
  }

 private:
  static constexpr std::size_t WIDEST = 3;
  struct Entry {
    char digits[WIDEST];
    std::uint8_t size;
  };
  std::array<Entry, COUNT> entries_{};
};

// Writes `number` at `at`, which has room for MOST_DIGITS; returns the end
// of its digits.
char* write_number(char* at, long long number) {
  if (number >= 0 && number < SmallNumbers::COUNT) return SmallNumbers::table().write(at, number);
  return std::to_chars(at, at + MOST_DIGITS, number).ptr;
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

void rewrite_number(std::string& text, std::span<DigitsAt> placed, long long number) {
  char digits[MOST_DIGITS];
  const auto size = static_cast<std::size_t>(write_number(digits, number) - digits);
  DigitsAt& old = placed.front();
  if (size == old.size) {
    std::copy(digits, digits + size, text.begin() + static_cast<std::ptrdiff_t>(old.at));
    return;
  }
  text.replace(old.at, old.size, digits, size);
  for (DigitsAt& later : placed.subspan(1)) later.at = later.at + size - old.size;
  old.size = size;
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
