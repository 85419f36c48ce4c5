// One weekly cycle over the shipped catalogue: allowance, diet, sickness,
// club, the other services' weeks, energy, tips, resets and the opening
// messages. The frames after it, which request the save and write it to disk,
// run untimed: writing the save has its own benchmark. The week is put back
// before every cycle so that the term end never takes over.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/calendar/time_manager.h"
#include "game/core/game.h"
#include "game/flows/game_setup.h"
#include "game/state/global.h"

namespace {

using namespace veltrano;

void BM_WeeklyCycle(benchmark::State& state) {
  const auto data_dir = std::filesystem::temp_directory_path() / "veltrano_bench_weekly_cycle";
  std::filesystem::create_directories(data_dir);
  Game game(GameOptions{VELTRANO_TEST_ASSETS, data_dir, 1});
  install_standard_services(game);
  start_services(game);
  game.scheduler().tick();

  Global& global = *game.global();
  TimeManager& time = *game.time_manager();
  global.initialize_from_config();
  global.joined_club = "篮球社";
  global.current_week = 2;
  global.ui_tips_shown["first_week_allowance_given"] = true;
  time.initialize_time_system();
  int saves = 0;
  time.week_saved_requested.connect([&](int) { ++saves; });

  // Cycles run in batches so the untimed frames cost nothing per cycle; the
  // figure is the time of one cycle.
  constexpr int BATCH = 32;
  for (auto _ : state) {
    for (int i = 0; i < BATCH; ++i) {
      time.current_week = 2;
      time.update_time_display();
      global.current_week = 2;
      // Keep the student fit so every cycle takes the same path.
      global.other_attrs["health"] = 100;
      global.other_attrs["tired"] = 0;
      global.other_attrs["money"] = 1000;
      time.advance_to_next_week();
    }
    state.PauseTiming();
    game.scheduler().tick();  // the save requests, one frame later
    game.scheduler().tick();  // and the one write they cause
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * BATCH);
  state.counters["us_per_cycle"] =
      benchmark::Counter(static_cast<double>(state.iterations() * BATCH), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  benchmark::DoNotOptimize(saves);
  if (saves != static_cast<int>(state.iterations()) * BATCH) state.SkipWithError("a cycle did not request its save");
}
BENCHMARK(BM_WeeklyCycle);

}  // namespace
