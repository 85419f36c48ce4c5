/*
 * Reads, compares and updates JSON values without throwing on a missing key or an unexpected kind.
 * The typed readers go through get, which rests on member, the one place that searches an object.
 * identical and assign_changes walk two values in parallel and share same_scalar for the leaves,
 * so both agree on what counts as a difference.
 */
#include "engine/value.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fmt/format.h>

namespace veltrano {

namespace {
const Value& null_value() {
  // A static, because get hands out a reference to it that has to outlive the call.
  static const Value null;
  return null;
}

// Many keys of a record have the same length (two Chinese characters are six
// bytes, and most of them share their lead bytes), so a look-up compares
// lengths, then last bytes, before it compares whole keys.
bool same_key(const std::string& name, std::string_view key) {
  // The test for an empty key comes before back(), which is undefined on an empty string.
  return name.size() == key.size() && (key.empty() || name.back() == key.back()) &&
         std::memcmp(name.data(), key.data(), key.size()) == 0;
}
}  // namespace

const Value& empty_object() {
  static const Value v = Value::object();
  return v;
}

const Value& empty_array() {
  static const Value v = Value::array();
  return v;
}

bool is_number(const Value& v) { return v.is_number(); }

long long to_int(const Value& v, long long dflt) {
  if (v.is_number_integer()) return v.get<long long>();
  if (v.is_number_float()) {
    const double d = v.get<double>();
    // The cast is undefined outside the range of long long, which ends near 9.22e18; infinities
    // and NaN are turned away here too. A value that passes loses its fraction: -2.7 becomes -2.
    if (!std::isfinite(d) || std::fabs(d) > 9.2e18) return dflt;
    return static_cast<long long>(std::trunc(d));
  }
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  return dflt;
}

double to_real(const Value& v, double dflt) {
  if (v.is_number()) return v.get<double>();
  return dflt;
}

const Value& get(const Value& obj, std::string_view key) {
  // The reference points into `obj` when the key is found, so it lasts no longer than that member
  // does.
  const Value* found = member(obj, key);
  return found ? *found : null_value();
}

const Value* member(const Value& obj, std::string_view key) {
  if (!obj.is_object()) return nullptr;
  // A linear scan in key order; should a key occur twice, the first one is found.
  for (const auto& [name, value] : obj.get_ref<const Value::object_t&>())
    if (same_key(name, key)) return &value;
  return nullptr;
}

bool has(const Value& obj, std::string_view key) { return member(obj, key) != nullptr; }

namespace {

// Two values of the same kind that hold no other values.
bool same_scalar(const Value& a, const Value& b) {
  // Both values must have the same type, which the callers check first: get_ref throws on a type
  // that does not match.
  switch (a.type()) {
    case Value::value_t::string:
      return a.get_ref<const Value::string_t&>() == b.get_ref<const Value::string_t&>();
    case Value::value_t::number_integer:
      return a.get_ref<const Value::number_integer_t&>() == b.get_ref<const Value::number_integer_t&>();
    case Value::value_t::number_unsigned:
      return a.get_ref<const Value::number_unsigned_t&>() == b.get_ref<const Value::number_unsigned_t&>();
    case Value::value_t::boolean:
      return a.get_ref<const Value::boolean_t&>() == b.get_ref<const Value::boolean_t&>();
    case Value::value_t::null:
    case Value::value_t::discarded:
      return true;
    case Value::value_t::number_float: {
      // 0.0 and -0.0 are written differently.
      const double x = a.get<double>(), y = b.get<double>();
      return x == y && std::signbit(x) == std::signbit(y);
    }
    // Objects and arrays are handled by the callers, which leaves binary values for this branch.
    default:
      return a == b;
  }
}

}  // namespace

bool identical(const Value& a, const Value& b) {
  // The type also separates signed from unsigned integers, so a 5 stored as signed is not
  // identical to a 5 stored as unsigned.
  if (a.type() != b.type()) return false;
  switch (a.type()) {
    case Value::value_t::object: {
      const auto& x = a.get_ref<const Value::object_t&>();
      const auto& y = b.get_ref<const Value::object_t&>();
      // The sizes are compared first because this form of std::equal reads as many elements from
      // the second range as the first one has.
      return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](const auto& m, const auto& n) {
               return m.first == n.first && identical(m.second, n.second);
             });
    }
    case Value::value_t::array: {
      const auto& x = a.get_ref<const Value::array_t&>();
      const auto& y = b.get_ref<const Value::array_t&>();
      return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), identical);
    }
    default:
      return same_scalar(a, b);
  }
}

bool assign_changes(Value& target, const Value& source) {
  if (target.type() != source.type()) {
    target = source;
    return true;
  }
  bool changed = false;
  switch (target.type()) {
    case Value::value_t::object: {
      auto& x = target.get_ref<Value::object_t&>();
      const auto& y = source.get_ref<const Value::object_t&>();
      // Members taken member by member while the keys are the same, and
      // new ones appended; any other change of the keys is copied whole
      // (the keys of an object cannot be written over).
      auto from = y.begin();
      for (auto& [key, value] : x) {
        // Either the source ran out of members or the keys part ways: {a, b} against {a, c} stops
        // at b. The copy replaces the storage this loop walks over, so it has to return at once.
        if (from == y.end() || key != from->first) {
          target = source;
          return true;
        }
        // The recursive call stands before `||`; the other way round, the first change would
        // short-circuit the rest and leave later members stale.
        changed = assign_changes(value, from->second) || changed;
        ++from;
      }
      for (; from != y.end(); ++from) {
        x.emplace_back(from->first, from->second);
        changed = true;
      }
      return changed;
    }
    case Value::value_t::array: {
      auto& x = target.get_ref<Value::array_t&>();
      const auto& y = source.get_ref<const Value::array_t&>();
      if (x.size() > y.size()) {
        x.erase(x.begin() + static_cast<std::ptrdiff_t>(y.size()), x.end());
        changed = true;
      }
      // The surplus was cut off above, so x is no longer than y and y[i] exists.
      for (std::size_t i = 0; i < x.size(); ++i) changed = assign_changes(x[i], y[i]) || changed;
      // Elements beyond the old length are copied in one go: a list growing from 3 to 5 compares
      // three and inserts two.
      if (x.size() < y.size()) {
        x.insert(x.end(), y.begin() + static_cast<std::ptrdiff_t>(x.size()), y.end());
        changed = true;
      }
      return changed;
    }
    default:
      if (same_scalar(target, source)) return false;
      target = source;
      return true;
  }
}

void append_member(Value& object, std::string key, Value member) {
  object.get_ref<Value::object_t&>().emplace_back(std::move(key), std::move(member));
}

long long get_int(const Value& obj, std::string_view key, long long dflt) {
  return to_int(get(obj, key), dflt);
}

double get_real(const Value& obj, std::string_view key, double dflt) {
  return to_real(get(obj, key), dflt);
}

std::string get_str(const Value& obj, std::string_view key, std::string_view dflt) {
  const Value& v = get(obj, key);
  // Numbers are not turned into text here, so a stored 5 gives `dflt`; to_text does convert.
  return v.is_string() ? v.get<std::string>() : std::string(dflt);
}

bool get_bool(const Value& obj, std::string_view key, bool dflt) {
  const Value& v = get(obj, key);
  return v.is_boolean() ? v.get<bool>() : dflt;
}

std::string to_text(const Value& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  if (v.is_number_float()) {
    const double d = v.get<double>();
    // A whole real is printed as an integer, so 3.0 reads "3" and 2.5 stays "2.5". The 1e15 bound
    // keeps the cast in range and also sends infinities to the general format.
    if (std::floor(d) == d && std::fabs(d) < 1e15) return fmt::format("{}", static_cast<long long>(d));
    return fmt::format("{}", d);
  }
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  if (v.is_null()) return "";
  return v.dump();
}

std::size_t entry_count(const Value& v) {
  // The kind is tested because size() reports 1 for a plain text or number.
  return (v.is_object() || v.is_array()) ? v.size() : 0;
}

}  // namespace veltrano
