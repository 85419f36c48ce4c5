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

Members laid_out(Value& record, std::span<const std::string_view> keys) {
  if (!holds_exactly(record, keys)) {
    record = Value::object();
    auto& members = record.get_ref<Value::object_t&>();
    members.reserve(keys.size());
    for (std::string_view key : keys) members.emplace_back(std::string(key), Value());
  }
  auto& members = record.get_ref<Value::object_t&>();
  return Members(members.data(), members.size());
}

void put_text(Value& slot, const std::string& text) {
  if (!slot.is_string() || slot.get_ref<const std::string&>() != text) slot = text;
}

void put_number(Value& slot, long long number) {
  // A whole number already there is overwritten where it sits.
  if (slot.type() == Value::value_t::number_integer) slot.get_ref<Value::number_integer_t&>() = number;
  else slot = number;
}

void put_record(Value& slot, const Value& record) {
  if (!identical(slot, record)) slot = record;
}

void put_numbers(Value& slot, std::span<const std::string_view> keys, std::span<const long long> values) {
  const Members members = laid_out(slot, keys);
  for (std::size_t i = 0; i < keys.size(); ++i) put_number(members[i].second, values[i]);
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
