/*
 * Turns settings text into a two-level object of typed values and back. Each line is trimmed and
 * sorted into comment, section or pair, and one bad line rejects the whole text. format_value
 * writes values so that parse_value gives them their type back.
 */
#include "engine/ini.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>

#include "engine/text.h"

namespace veltrano::engine {

namespace {

std::optional<Value> parse_value(const std::string& raw) {
  const std::string s(trim(raw));
  // Both words contain an "e", so they must be matched before the test for reals; quoted texts,
  // which may hold a point, come first for the same reason.
  if (s == "true") return Value(true);
  if (s == "false") return Value(false);
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') {
    try {
      return Value::parse(s);  // JSON string escapes match the writer's
    } catch (...) {
      return std::nullopt;
    }
  }
  // Reals are read the same in every locale (the app runs under the user's).
  if (s.find_first_of(".eE") != std::string::npos) {
    const auto d = parse_decimal(s);
    if (d && std::isfinite(*d)) return Value(*d);
    return std::nullopt;
  }
  try {
    std::size_t used = 0;
    const long long i = std::stoll(s, &used);
    // The whole text must be used up: "12x" stops after 2 of 3 characters and is refused. A number
    // too large for long long throws and ends as nullopt too.
    if (used == s.size()) return Value(i);
  } catch (...) {
  }
  return std::nullopt;
}

std::string format_value(const Value& v) {
  if (v.is_number_float()) {
    std::string s = fmt::format("{}", v.get<double>());
    // A real 1 prints as "1" and would be read back as a whole number, so it becomes "1.0". The
    // "n" keeps the suffix off "nan" and "inf".
    if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
    return s;
  }
  if (v.is_string()) return v.dump();
  return v.dump();
}

}  // namespace

std::optional<Ini> Ini::parse(const std::string& text) {
  Ini ini;
  std::istringstream in(text);
  std::string line;
  std::string section;
  while (std::getline(in, line)) {
    const std::string t(trim(line));
    if (t.empty() || t[0] == ';' || t[0] == '#') continue;
    if (t.front() == '[') {
      if (t.back() != ']' || t.size() < 3) return std::nullopt;
      section = trim(std::string_view(t).substr(1, t.size() - 2));
      // A section named twice goes on filling the same object.
      if (!ini.data_.contains(section)) ini.data_[section] = Value::object();
      continue;
    }
    // Only the first "=" splits, so a quoted value may contain more of them.
    const auto eq = t.find('=');
    if (eq == std::string::npos) return std::nullopt;
    const std::string key(trim(std::string_view(t).substr(0, eq)));
    if (key.empty()) return std::nullopt;
    auto value = parse_value(t.substr(eq + 1));
    if (!value) return std::nullopt;
    // A repeated key takes its last value. Pairs before any header go under the empty section
    // name, which serialize writes without brackets.
    ini.data_[section][key] = *value;
  }
  return ini;
}

std::string Ini::serialize() const {
  std::string out;
  for (auto& [section, keys] : data_.items()) {
    if (!out.empty()) out += "\n";
    if (!section.empty()) out += "[" + section + "]\n\n";
    for (auto& [key, value] : keys.items()) out += key + "=" + format_value(value) + "\n";
  }
  return out;
}

bool Ini::has(const std::string& section, const std::string& key) const {
  // The section is tested first because the const operator[] must not be used with a missing key.
  return data_.contains(section) && data_[section].contains(key);
}

Value Ini::get(const std::string& section, const std::string& key, const Value& dflt) const {
  return has(section, key) ? data_[section][key] : dflt;
}

void Ini::set(const std::string& section, const std::string& key, const Value& value) {
  data_[section][key] = value;
}

std::vector<std::string> Ini::sections() const {
  std::vector<std::string> out;
  for (auto& [section, keys] : data_.items()) out.push_back(section);
  return out;
}

std::vector<std::string> Ini::keys(const std::string& section) const {
  std::vector<std::string> out;
  if (!data_.contains(section)) return out;
  for (auto& [key, value] : data_[section].items()) out.push_back(key);
  return out;
}

}  // namespace veltrano::engine
