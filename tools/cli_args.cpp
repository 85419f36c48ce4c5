/*
 * Splits command words into options and positional arguments, then reads options as text or whole
 * numbers. Errors are kept as text in Args instead of being thrown, so a caller can read all its
 * numbers first and check error once.
 */
#include "cli_args.h"

#include <charconv>

namespace veltrano::cli {

std::string Args::get(const std::string& name, const std::string& dflt) const {
  auto it = options.find(name);
  return it == options.end() ? dflt : it->second;
}

long long Args::get_int(const std::string& name, long long dflt, long long min_value) {
  auto it = options.find(name);
  if (it == options.end()) return dflt;
  long long value = 0;
  const auto& text = it->second;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so 12x is read as 12 and refused by the
  // end check; a number too large for long long is refused through ec.
  if (ec != std::errc() || ptr != text.data() + text.size() || value < min_value) {
    if (error.empty()) error = "--" + name + " needs a whole number of at least " + std::to_string(min_value) + ", got '" + text + "'";
    return dflt;
  }
  return value;
}

Args parse_args(const std::vector<std::string>& words, const std::set<std::string>& known_options,
                std::size_t max_positional) {
  Args args;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (w.rfind("--", 0) == 0) {
      const std::string name = w.substr(2);
      if (!known_options.count(name)) {
        args.error = "unknown option '" + w + "'";
        return args;
      }
      if (i + 1 >= words.size()) {
        args.error = "option '" + w + "' needs a value";
        return args;
      }
      // The next word is taken even if it starts with dashes, and a repeated option keeps its last
      // value.
      args.options[name] = words[++i];
    } else {
      if (args.positional.size() >= max_positional) {
        args.error = "unexpected argument '" + w + "'";
        return args;
      }
      args.positional.push_back(w);
    }
  }
  return args;
}

}  // namespace veltrano::cli
