#pragma once
// Writing a save record over the one the last save left. Between two saves
// a student's numbers change but the record's layout does not: a record laid
// out as expected is overwritten where its members sit, and a text or a
// record that did not change is left alone, so a save builds nothing new.
#include "engine/value.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano::record_fields {

// True when `record` is an object holding exactly `keys`, in their order.
bool holds_exactly(const Value& record, std::span<const std::string_view> keys);
// The members of an object record, by position.
using Members = std::span<Value::object_t::value_type>;
// The members of `record`, laid out as `keys`: a record that is not is made
// so, every member null.
Members laid_out(Value& record, std::span<const std::string_view> keys);

void put_text(Value& slot, const std::string& text);
void put_number(Value& slot, long long number);
void put_record(Value& slot, const Value& record);
// `keys` with `values`, one for one.
void put_numbers(Value& slot, std::span<const std::string_view> keys, std::span<const long long> values);

// The same records as text, exactly as engine::append_json writes them.
// What opens each member of a record of `keys`: `{"key":` for the first,
// `,"key":` for the others. Made once for each kind of record.
std::vector<std::string> member_openings(std::span<const std::string_view> keys);
void append_number(std::string& out, long long number);
// The record put_numbers writes, given the openings of its keys.
void append_numbers(std::string& out, std::span<const std::string> openings, std::span<const long long> values);

}  // namespace veltrano::record_fields
