#pragma once
// `veltrano-cli sim`: plays whole runs headless through the services and
// screen models with a simple strategy, and reports one line per run.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace veltrano::engine {
class ContentCache;
}

namespace veltrano::cli {

struct SimOptions {
  std::uint64_t seed = 1;
  int weeks = 64;
  int runs = 1;
  std::filesystem::path assets_dir;
  // Empty: each run keeps its saves in memory (the whole save path still
  // runs: encode, checksum, decode); otherwise real files in this directory.
  std::filesystem::path data_dir;
  int jobs = 1;  // runs played at once, each on its own thread with its own game
};

// The student at the end of one week.
struct WeekFigures {
  double money = 0, feeling = 0, health = 0, tired = 0;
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
  // For the balance report: the last week's figures, each week's, the
  // actions the players chose and the random events that happened.
  double gpa = 0;
  long long credits = 0, money = 0, reputation = 0;
  std::vector<WeekFigures> weeks;
  std::map<std::string, int> actions;
  std::vector<std::string> random_events;
  // Union works done, promotions taken and campus events held.
  int union_works = 0;
  int promotions = 0;
  int events_hosted = 0;
  // Dates the player went on, and whether the run ended with a soul mate.
  int dates = 0;
  bool partner = false;
  // Where the run left the student union: a position, 被开除 or 未加入.
  std::string union_outcome;
  // The life the simulated student led (the players' play style).
  std::string style;
  // Ids of the achievements the run reached (unlocked in it, or met again
  // at its end), of how many there are.
  std::vector<std::string> achievements;
  int achievements_total = 0;
};

// Run K (from 1) plays with this seed, whatever the number of jobs.
std::uint64_t run_seed(const SimOptions& options, int k);
// The runs of one sim share the content files, parsed by the first that
// reads each.
RunResult play_run(const SimOptions& options, std::uint64_t seed, std::shared_ptr<engine::ContentCache> content);
// Every run, `jobs` at a time; result K-1 belongs to run K.
std::vector<RunResult> play_runs(const SimOptions& options);
// Prints the report; returns the process exit code (0, or 1 when any error
// line was logged).
int run_sim(const SimOptions& options, std::ostream& out);

}  // namespace veltrano::cli
