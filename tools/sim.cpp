#include "sim.h"

#include <atomic>
#include <chrono>
#include <map>
#include <ostream>
#include <thread>
#include <vector>

#include "game/autoplay/headless_session.h"
#include "game/autoplay/whole_run_autoplay.h"

namespace fs = std::filesystem;

namespace veltrano::cli {

std::uint64_t run_seed(const SimOptions& options, int k) { return options.seed + static_cast<std::uint64_t>(k) - 1; }

RunResult play_run(const SimOptions& options, std::uint64_t seed) {
  HeadlessSession session({options.assets_dir, options.data_dir, seed, options.data_dir.empty()});
  Game& game = session.game();
  game.log().add_sink(engine::stderr_sink(/*errors_only=*/true));
  session.run_frames(1);

  // A new run from the main menu, played to its ending and back; the run
  // saves itself as the game does.
  WholeRunAutoplay player(game);
  const WholeRunAutoplay::Result played = player.play(options.weeks);
  RunResult result;
  result.weeks_played = played.weeks_played;
  result.ending = played.ending.empty() ? "-" : played.ending;
  result.errors = game.log().error_count();
  result.terms_with_courses = player.career_tally().terms_chosen;
  result.lessons = player.career_tally().lessons;
  result.weeks_employed = player.career_tally().weeks_employed;
  return result;
}

std::vector<RunResult> play_runs(const SimOptions& options) {
  std::vector<RunResult> results(static_cast<std::size_t>(options.runs));
  std::atomic<int> next{0};
  auto worker = [&] {
    for (int i = next++; i < options.runs; i = next++)
      results[static_cast<std::size_t>(i)] = play_run(options, run_seed(options, i + 1));
  };
  std::vector<std::thread> threads;
  for (int j = 1; j < std::min(options.jobs, options.runs); ++j) threads.emplace_back(worker);
  worker();
  for (auto& t : threads) t.join();
  return results;
}

int run_sim(const SimOptions& options, std::ostream& out) {
  std::map<std::string, int> endings;
  int total_errors = 0;
  const auto start = std::chrono::steady_clock::now();
  const std::vector<RunResult> results = play_runs(options);
  for (int k = 1; k <= options.runs; ++k) {
    const std::uint64_t seed = run_seed(options, k);
    const RunResult& r = results[static_cast<std::size_t>(k - 1)];
    out << "run " << k << " seed " << seed << " weeks " << r.weeks_played << " ending " << r.ending << " errors "
        << r.errors << " courses " << r.terms_with_courses << " lessons " << r.lessons << " job_weeks "
        << r.weeks_employed << "\n";
    if (r.ending != "-") ++endings[r.ending];
    total_errors += r.errors;
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  for (auto& [name, count] : endings) out << "ending " << name << " " << count << "\n";
  out << "runs " << options.runs << " weeks " << options.weeks << " errors " << total_errors << " ms_per_run "
      << static_cast<long long>(ms / std::max(1, options.runs) + 0.5) << "\n";
  return total_errors == 0 ? 0 : 1;
}

}  // namespace veltrano::cli
