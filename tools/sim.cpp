#include "sim.h"

#include <chrono>
#include <map>
#include <optional>
#include <ostream>

#include "engine/scratch_dir.h"
#include "game/autoplay/headless_session.h"
#include "game/autoplay/whole_run_autoplay.h"
#include "game/state/global.h"

namespace veltrano::cli {

RunResult play_run(const SimOptions& options, std::uint64_t seed) {
  HeadlessSession session(options.assets_dir, options.data_dir, seed);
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
  result.union_works = player.organisations_tally().union_works;
  result.promotions = player.organisations_tally().promotions;
  result.events_hosted = player.organisations_tally().events_hosted;
  if (const Global* global = game.global()) {
    result.school = get_str(global->universitiy, "category", "");
    result.allowance = global->family;
  }
  return result;
}

int run_sim(const SimOptions& options, std::ostream& out) {
  std::map<std::string, int> endings, schools;
  std::map<long long, int> allowances;
  int total_errors = 0;
  std::optional<engine::ScratchDir> scratch;
  SimOptions shared = options;
  if (shared.data_dir.empty()) shared.data_dir = scratch.emplace("sim").path();
  const auto start = std::chrono::steady_clock::now();
  for (int k = 1; k <= options.runs; ++k) {
    const std::uint64_t seed = options.seed + static_cast<std::uint64_t>(k) - 1;
    const RunResult r = play_run(shared, seed);
    out << "run " << k << " seed " << seed << " weeks " << r.weeks_played << " ending " << r.ending << " errors "
        << r.errors << " courses " << r.terms_with_courses << " lessons " << r.lessons << " job_weeks "
        << r.weeks_employed << " school " << (r.school.empty() ? "-" : r.school) << " allowance " << r.allowance
        << " union_works " << r.union_works << " promotions " << r.promotions << " hosted " << r.events_hosted << "\n";
    if (r.ending != "-") ++endings[r.ending];
    if (!r.school.empty()) ++schools[r.school];
    ++allowances[r.allowance];
    total_errors += r.errors;
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  for (auto& [name, count] : endings) out << "ending " << name << " " << count << "\n";
  for (auto& [name, count] : schools) out << "school " << name << " " << count << "\n";
  for (auto& [money, count] : allowances) out << "allowance " << money << " " << count << "\n";
  out << "runs " << options.runs << " weeks " << options.weeks << " errors " << total_errors << " ms_per_run "
      << static_cast<long long>(ms / std::max(1, options.runs) + 0.5) << "\n";
  return total_errors == 0 ? 0 : 1;
}

}  // namespace veltrano::cli
