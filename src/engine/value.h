#pragma once
// Records of the run and of the content files are plain JSON values that keep
// key order and keep whole numbers apart from reals. These helpers read them
// leniently: a missing key or a value of the wrong kind gives the default.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace veltrano {

using Value = nlohmann::ordered_json;

// Whole number of a value: integers as they are, reals truncated toward zero,
// booleans as 0/1; anything else gives dflt.
long long to_int(const Value& v, long long dflt = 0);
// Real of a value: integers and reals; anything else gives dflt.
double to_real(const Value& v, double dflt = 0.0);
bool is_number(const Value& v);

// Readers of one member of an object. A non-object `obj` counts as empty.
long long get_int(const Value& obj, std::string_view key, long long dflt = 0);
double get_real(const Value& obj, std::string_view key, double dflt = 0.0);
std::string get_str(const Value& obj, std::string_view key, std::string_view dflt = "");
bool get_bool(const Value& obj, std::string_view key, bool dflt = false);
// The member itself, or a shared null when it is missing.
const Value& get(const Value& obj, std::string_view key);
// The member itself, or null when it is missing (a stored null is found).
const Value* member(const Value& obj, std::string_view key);
bool has(const Value& obj, std::string_view key);

// Appends a member under a key the object does not hold yet, without
// looking for it first: for records built field by field. `object` must be
// an object. Reserve its members first: a growing object copies every
// member it holds (the keys are const, so they cannot be moved).
void append_member(Value& object, std::string key, Value member);

// The same kinds and values all the way down, members in the same order.
// Unlike ==, a whole number and a real are never the same (1 and 1.0).
bool identical(const Value& a, const Value& b);

// Makes `target` identical to `source`, writing only the parts that differ:
// a big record of which a member or two changed, or a list that grew, is
// neither copied nor freed whole. Returns whether anything differed.
bool assign_changes(Value& target, const Value& source);

// Shared empty records, for readers that hand out a reference even when
// there is nothing to read.
const Value& empty_object();
const Value& empty_array();

// Text of a value as the game shows it: texts as they are, whole numbers
// without a fraction, reals in their shortest form.
std::string to_text(const Value& v);

// Number of entries: members of an object, elements of an array, 0 otherwise.
std::size_t entry_count(const Value& v);

}  // namespace veltrano
