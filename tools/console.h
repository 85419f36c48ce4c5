#pragma once
// `veltrano-cli play`: a scriptable console. Each command does what the
// matching tap or button of the game does, against the same screen and popup
// models the Qt views use, and prints one result line.
#include <cstdint>
#include <filesystem>
#include <iosfwd>

namespace veltrano::cli {

struct ConsoleOptions {
  std::uint64_t seed = 1;
  std::filesystem::path assets_dir;
  std::filesystem::path data_dir;  // empty: a fresh temporary directory
};

// Runs the script; returns 0 when every command ran and every expect held.
int run_console(const ConsoleOptions& options, std::istream& script, std::ostream& out);

}  // namespace veltrano::cli
