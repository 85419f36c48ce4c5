/*
 * Reads members of a save record, falling back to a default or leaving elements out when a kind is
 * wrong. The number readers share one test of what counts as a number, and small_whole() narrows
 * what whole() gives. The functions return new values and leave the records passed in unchanged.
 */
#include "game/state/save_fields.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace veltrano::save_fields {

namespace {

bool is_whole(const Value& v) {
  // Infinity and NaN have no whole part to cut to, so they are refused.
  return v.is_number_integer() || (v.is_number_float() && std::isfinite(v.get<double>()));
}

// Kinds that may stand in for one another when a stored member replaces a
// default: any number for a number.
bool same_kind(const Value& a, const Value& b) {
  // Signed, unsigned and real numbers are separate types in a Value; comparing types alone would
  // refuse a stored 3 where the default is 3.0.
  if (a.is_number() && b.is_number()) return true;
  return a.type() == b.type();
}

}  // namespace

long long whole(const Value& record, std::string_view key, long long dflt) {
  const Value& v = get(record, key);
  return is_whole(v) ? to_int(v, dflt) : dflt;
}

int small_whole(const Value& record, std::string_view key, int dflt) {
  // Half the range of an int leaves headroom: two such results can be added without overflow. The
  // default is clamped as well.
  return static_cast<int>(std::clamp<long long>(whole(record, key, dflt), INT_MIN / 2, INT_MAX / 2));
}

Value dict(const Value& record, std::string_view key, const Value& dflt) {
  const Value& v = get(record, key);
  return v.is_object() ? v : dflt;
}

Value list(const Value& record, std::string_view key, const Value& dflt) {
  const Value& v = get(record, key);
  return v.is_array() ? v : dflt;
}

Value texts(const Value& record, std::string_view key) {
  Value out = Value::array();
  for (const Value& item : list(record, key))
    if (item.is_string()) out.push_back(item);
  return out;
}

Value dicts(const Value& record, std::string_view key, const Value& dflt) {
  const Value& v = get(record, key);
  // Only a field that is no list gives dflt; a list without dictionaries gives an empty list.
  if (!v.is_array()) return dflt;
  Value out = Value::array();
  for (const Value& item : v)
    if (item.is_object()) out.push_back(item);
  return out;
}

Value whole_numbers(const Value& record, std::string_view key) {
  Value out = Value::object();
  const Value& v = get(record, key);
  if (!v.is_object()) return out;
  for (auto& [name, value] : v.items())
    if (is_whole(value)) out[name] = to_int(value);
  return out;
}

Value merge_typed(const Value& base, const Value& stored) {
  if (!base.is_object() || !stored.is_object()) return base;
  Value out = base;
  for (auto& [key, value] : stored.items()) {
    // Base {a: 1, b: {c: 2}} with stored {a: "x", b: {c: 5}, d: 7} gives {a: 1, b: {c: 5}, d: 7}:
    // the text is refused for a number, b is merged, d is added.
    auto it = out.find(key);
    if (it == out.end()) {
      out[key] = value;
    } else if (it->is_object() && value.is_object()) {
      *it = merge_typed(*it, value);
    } else if (same_kind(*it, value)) {
      *it = value;
    }
  }
  return out;
}

Value sanitize_final_ending(const Value& raw) {
  if (!raw.is_object() || raw.empty()) return Value::object();
  Value ending = raw;
  ending["name"] = get_str(raw, "name", "");
  ending["description"] = get_str(raw, "description", "");
  ending["rank"] = whole(raw, "rank", 0);
  ending["reward"] = whole(raw, "reward", 0);
  // Tested after the conversion, when a name that was missing or not a text has already become
  // empty.
  if (ending["name"].get<std::string>().empty()) return Value::object();
  return ending;
}

}  // namespace veltrano::save_fields
