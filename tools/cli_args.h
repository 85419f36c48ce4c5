#pragma once
// Command-line parsing shared by the commands of veltrano-cli: `--name value`
// options and positional words; a bad argument is reported in one line.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace veltrano::cli {

struct Args {
  std::map<std::string, std::string> options;
  std::vector<std::string> positional;
  std::string error;  // empty when parsing succeeded

  std::string get(const std::string& name, const std::string& dflt = "") const;
  // Whole number option; sets error on a malformed value.
  long long get_int(const std::string& name, long long dflt, long long min_value);
};

Args parse_args(const std::vector<std::string>& words, const std::set<std::string>& known_options,
                std::size_t max_positional = 0);

}  // namespace veltrano::cli
