#pragma once
// `veltrano-cli sim`: plays whole runs headless through the services and
// screen models with a simple strategy, and reports one line per run.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

namespace veltrano::cli {

struct SimOptions {
  std::uint64_t seed = 1;
  int weeks = 64;
  int runs = 1;
  std::filesystem::path assets_dir;
  // Empty: one temporary directory for the whole sim, so elite points and
  // endings carry from run to run as for a player.
  std::filesystem::path data_dir;
};

struct RunResult {
  int weeks_played = 0;
  std::string ending;  // "-" while no ending was reached
  int errors = 0;
  // Terms whose five courses were chosen, lessons attended, weeks ended with a job.
  int terms_with_courses = 0;
  int lessons = 0;
  int weeks_employed = 0;
  // The university category and the family's allowance the run started with.
  std::string school;
  long long allowance = 0;
  // Union works done, promotions taken and campus events held.
  int union_works = 0;
  int promotions = 0;
  int events_hosted = 0;
};

// One run in the options' data directory, which must be set.
RunResult play_run(const SimOptions& options, std::uint64_t seed);
// Prints the report; returns the process exit code (0, or 1 when any error
// line was logged).
int run_sim(const SimOptions& options, std::ostream& out);

}  // namespace veltrano::cli
