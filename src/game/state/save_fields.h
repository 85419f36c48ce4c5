#pragma once
// Readers for the fields of a save record. A save file is untrusted input:
// every field is taken only when it has the kind the game expects, and a
// wrong kind gives the caller's default, so a damaged or hand-edited file can
// never put a text where a number belongs.
#include "engine/value.h"

#include <string>
#include <string_view>

namespace veltrano::save_fields {

// Texts and flags need nothing more than get_str and get_bool, which already
// give the default for a wrong kind.

// Whole numbers and reals (cut toward zero); booleans and everything else
// give dflt.
long long whole(const Value& record, std::string_view key, long long dflt);
// The same, held within the range of an int.
int small_whole(const Value& record, std::string_view key, int dflt);
// A dictionary, or dflt when the field is missing or not a dictionary.
Value dict(const Value& record, std::string_view key, const Value& dflt = Value::object());
// A list, or dflt.
Value list(const Value& record, std::string_view key, const Value& dflt = Value::array());
// The texts of a list field; other elements are dropped.
Value texts(const Value& record, std::string_view key);
// The dictionaries of a list field; other elements are dropped.
Value dicts(const Value& record, std::string_view key, const Value& dflt = Value::array());
// A dictionary of whole numbers: numeric members cut to whole numbers, the
// rest dropped. A missing or wrong field gives an empty dictionary.
Value whole_numbers(const Value& record, std::string_view key);

// `base` with the members of `stored` laid over it: a member that `base`
// also has is taken only when it is of the same kind (dictionaries merge
// member by member); members `base` lacks are taken as they are.
Value merge_typed(const Value& base, const Value& stored);

// A stored ending: not a dictionary, or one without a name, is no ending;
// otherwise name and description are texts, rank and reward whole numbers,
// other keys kept.
Value sanitize_final_ending(const Value& raw);

}  // namespace veltrano::save_fields
