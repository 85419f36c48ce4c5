#pragma once
// The settings-file format: named sections in square brackets, one
// `key=value` line per key. Values are typed: reals always carry a decimal
// point (0.2, 1.0), whole numbers do not, texts are quoted, booleans are
// true/false.
#include "engine/value.h"

#include <optional>
#include <string>
#include <vector>

namespace veltrano::engine {

class Ini {
 public:
  // Parses text; nullopt when a line is neither a section, a key=value pair,
  // a comment (";" or "#") nor blank, or a value does not parse.
  static std::optional<Ini> parse(const std::string& text);
  std::string serialize() const;

  bool has(const std::string& section, const std::string& key) const;
  // The stored value, or dflt.
  Value get(const std::string& section, const std::string& key, const Value& dflt = Value()) const;
  void set(const std::string& section, const std::string& key, const Value& value);
  std::vector<std::string> sections() const;
  // Keys of a section in file order; none for a missing section.
  std::vector<std::string> keys(const std::string& section) const;

 private:
  Value data_ = Value::object();  // section -> key -> value, in file order
};

}  // namespace veltrano::engine
