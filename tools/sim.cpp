/*
 * Plays whole games without a player and gathers what each one reached. One function plays a
 * single run from a seed, collecting figures at each week's end and the rest once play stops;
 * another spreads the runs over threads, each run with its own session and all with one content
 * cache; the last prints a line per run and then the totals. Results are stored by run number, so
 * their order does not depend on which thread finishes first.
 */
#include "sim.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <map>
#include <ostream>
#include <set>
#include <thread>
#include <vector>

#include "engine/content_cache.h"
#include "game/autoplay/headless_session.h"
#include "game/academics/transcript.h"
#include "game/autoplay/whole_run_autoplay.h"
#include "game/events/random_event_manager.h"
#include "game/events/random_event_table.h"
#include "game/people/npc_manager.h"
#include "game/meta/achievement_manager.h"
#include "game/organisations/student_union_manager.h"
#include "game/state/global.h"

namespace fs = std::filesystem;

namespace veltrano::cli {

// k counts from 1, so the first run gets the base seed itself: with base 100, run 5 gets 104.
std::uint64_t run_seed(const SimOptions& options, int k) { return options.seed + static_cast<std::uint64_t>(k) - 1; }

namespace {

// The student's figures after a week, and what the run has reached so far.
void record_week(Game& game, RunResult& result) {
  const Global* global = game.global();
  if (!global) return;
  auto figure = [&](const char* key) { return static_cast<double>(global->other_int(key)); };
  // The values are matched to the fields by position, so this order must follow the one in
  // WeekFigures.
  result.weeks.push_back({figure("money"), figure("feeling"), figure("health"), figure("tired")});
  // These totals are overwritten every week, so in the end they show the state at the last
  // recorded week.
  result.gpa = transcript::totals(global->transcript_history).gpa;
  result.credits = global->total_credits;
  result.money = global->other_int("money");
  result.reputation = global->other_int("reputation");
  if (RandomEventManager* events = game.random_event_manager()) {
    // The list is rebuilt on each call, not extended, so one week's titles are not added on top of
    // the last week's.
    result.random_events.clear();
    // By title, as the player reads them.
    for (const Value& id : events->sync_triggered_events())
      if (id.is_string())
        result.random_events.push_back(get_str(get(random_events_config(), id.get<std::string>()), "title", id.get<std::string>()));
  }
}

}  // namespace

// The seed also fixes the starting elite points when no data directory is given: the product
// modulo 13 lies between 0 and 12, so seed 1 gives 3 and seed 2 gives 6. With a data directory
// they are left alone.
RunResult play_run(const SimOptions& options, std::uint64_t seed, std::shared_ptr<engine::ContentCache> content) {
  HeadlessSession session({options.assets_dir, options.data_dir, seed, options.data_dir.empty(), std::move(content)});
  Game& game = session.game();
  game.log().add_sink(engine::stderr_sink(/*errors_only=*/true));
  session.run_frames(1);
  // Each run is played on its own, as if by a player who kept some elite
  // points from earlier runs: a few from the seed, so some runs can redeal
  // their talents or skip the exam while the runs stay independent.
  if (Global* global = game.global(); global && options.data_dir.empty())
    global->jingyingdian = static_cast<long long>(seed * 2654435761ULL % 13);

  // Achievements unlocked in this run; with a shared data directory those
  // unlocked by an earlier run count when this run meets their goal again.
  std::set<std::string> unlocked_now;
  // Connected before play starts, so unlocks during the run are caught. The set absorbs an id that
  // is signalled twice.
  if (AchievementManager* achievements = game.achievement_manager())
    achievements->achievement_unlocked.connect([&](const std::string& id, const std::string&) { unlocked_now.insert(id); });

  // A new run from the main menu, played to its ending and back; the run
  // saves itself as the game does.
  WholeRunAutoplay player(game);
  RunResult result;
  // The handler has to be in place before play() is called, and it fills result while that call is
  // running.
  player.on_week_end([&](int) {
    record_week(game, result);
    // Nothing reads what the run was told: its popups go once closed.
    session.host().clear_history();
  });
  const WholeRunAutoplay::Result played = player.play(options.weeks);
  result.weeks_played = played.weeks_played;
  // The dash stands for a run without an ending; run_sim and the report both test for it.
  result.ending = played.ending.empty() ? "-" : played.ending;
  result.errors = game.log().error_count();
  result.terms_with_courses = player.career_tally().terms_chosen;
  result.lessons = player.career_tally().lessons;
  result.weeks_employed = player.career_tally().weeks_employed;
  for (const auto& [name, n] : player.action_counts()) result.actions[name] = n;
  result.union_works = player.organisations_tally().union_works;
  result.promotions = player.organisations_tally().promotions;
  result.events_hosted = player.organisations_tally().events_hosted;
  if (const Global* global = game.global()) {
    result.school = get_str(global->universitiy, "category", "");
    result.allowance = global->family;
  }
  result.dates = player.people_tally().dates;
  result.style = play_style_name(player.style());
  const NPCManager* npcs = game.npc_manager();
  result.partner = npcs && npcs->soul_mate();
  // Expulsion is asked first, so it wins over membership. The report looks these texts up by name,
  // so a change here needs the same change there. Without a manager the outcome is not set.
  if (const StudentUnionManager* union_office = game.student_union_manager())
    result.union_outcome = union_office->is_kicked_out() ? "被开除"
                           : union_office->is_joined()   ? union_office->get_position_name()
                                                         : "未加入";
  if (const AchievementManager* achievements = game.achievement_manager()) {
    result.achievements_total = static_cast<int>(achievements->achievements_data().size());
    for (const Value* record : achievements->achievements_data()) {
      const std::string id = AchievementManager::id_of(*record);
      // The condition is tested on the state after the run, which finds goals met without a new
      // signal; the set covers goals that were met on the way and may no longer hold.
      if (unlocked_now.count(id) || achievements->check_condition(get(*record, "condition"))) result.achievements.push_back(id);
    }
  }
  return result;
}

std::vector<RunResult> play_runs(const SimOptions& options) {
  // Full size from the start: each thread writes only its own elements and the vector never grows,
  // so no lock is needed.
  std::vector<RunResult> results(static_cast<std::size_t>(options.runs));
  const auto content = std::make_shared<engine::ContentCache>(engine::ContentCache::Keeps::parsed_files);
  std::atomic<int> next{0};
  auto worker = [&] {
    // The atomic increment gives each index to exactly one worker, and a worker that finishes
    // early takes the next. Index i is run i + 1.
    for (int i = next++; i < options.runs; i = next++)
      results[static_cast<std::size_t>(i)] = play_run(options, run_seed(options, i + 1), content);
  };
  std::vector<std::thread> threads;
  // Counting starts at 1 because the calling thread works too: 4 jobs and 10 runs start three
  // threads, 4 jobs and 2 runs start one.
  for (int j = 1; j < std::min(options.jobs, options.runs); ++j) threads.emplace_back(worker);
  worker();
  // The workers refer to local variables of this function, so all must finish before it returns.
  for (auto& t : threads) t.join();
  return results;
}

int run_sim(const SimOptions& options, std::ostream& out) {
  std::map<std::string, int> endings, schools;
  std::map<long long, int> allowances;
  std::set<std::string> achievements_reached;
  int achievements_total = 0;
  long long achievements_per_run = 0;
  int total_errors = 0;
  const auto start = std::chrono::steady_clock::now();
  const std::vector<RunResult> results = play_runs(options);
  for (int k = 1; k <= options.runs; ++k) {
    const std::uint64_t seed = run_seed(options, k);
    const RunResult& r = results[static_cast<std::size_t>(k - 1)];
    out << "run " << k << " seed " << seed << " weeks " << r.weeks_played << " ending " << r.ending << " errors "
        << r.errors << " courses " << r.terms_with_courses << " lessons " << r.lessons << " job_weeks "
        << r.weeks_employed << " school " << (r.school.empty() ? "-" : r.school) << " allowance " << r.allowance
        << " union_works " << r.union_works << " promotions " << r.promotions << " hosted " << r.events_hosted
        << " dates " << r.dates << " partner " << (r.partner ? "yes" : "no") << " style " << r.style << "\n";
    if (r.ending != "-") ++endings[r.ending];
    if (!r.school.empty()) ++schools[r.school];
    ++allowances[r.allowance];
    total_errors += r.errors;
    // The set counts an achievement once over all runs while the sum counts it per run: runs
    // reaching a, b and b, c give 3 distinct and a mean of 2.0.
    achievements_reached.insert(r.achievements.begin(), r.achievements.end());
    achievements_per_run += static_cast<long long>(r.achievements.size());
    achievements_total = r.achievements_total;
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  for (auto& [name, count] : endings) out << "ending " << name << " " << count << "\n";
  // Distinct achievements reached in any run, of all, and the mean per run.
  out << "achievements " << achievements_reached.size() << "/" << achievements_total << " mean "
      << fmt::format("{:.1f}", static_cast<double>(achievements_per_run) / std::max(1, options.runs)) << "\n";
  for (auto& [name, count] : schools) out << "school " << name << " " << count << "\n";
  for (auto& [money, count] : allowances) out << "allowance " << money << " " << count << "\n";
  // Elapsed time divided by runs, so parallel jobs lower it. Adding 0.5 rounds to the nearest
  // whole: 1234 ms over 10 runs prints 123. The max guards against zero runs.
  out << "runs " << options.runs << " weeks " << options.weeks << " errors " << total_errors << " ms_per_run "
      << static_cast<long long>(ms / std::max(1, options.runs) + 0.5) << "\n";
  return total_errors == 0 ? 0 : 1;
}

}  // namespace veltrano::cli
