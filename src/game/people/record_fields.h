#pragma once
// Writing a save record over the one the last save left. Between two saves
// a student's numbers change but the record's layout does not: a record laid
// out as expected is overwritten where its members sit, and a text or a
// record that did not change is left alone, so a save builds nothing new.
#include "engine/value.h"

#include <span>
#include <string>
#include <string_view>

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

}  // namespace veltrano::record_fields
