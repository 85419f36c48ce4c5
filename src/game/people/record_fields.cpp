#include "game/people/record_fields.h"

#include <algorithm>
#include <charconv>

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

void append_number(std::string& out, long long number) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

void append_numbers(std::string& out, std::span<const std::string> openings, std::span<const long long> values) {
  for (std::size_t i = 0; i < openings.size(); ++i) {
    out += openings[i];
    append_number(out, values[i]);
  }
  out += '}';
}

}  // namespace veltrano::record_fields
