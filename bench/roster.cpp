// The fifty other students over the shipped catalogue: one week of their
// growth, and one save's writing of their text, with and without a week's
// growth since the last save.
#include <benchmark/benchmark.h>

#include "game/core/game.h"
#include "game/flows/game_setup.h"
#include "game/people/npc_manager.h"

namespace {

using namespace veltrano;

// A roster that starts over every run's length of weeks, so that growth
// never runs into the attributes' ceiling.
class Roster {
 public:
  static constexpr int WEEKS = 64;

  Roster() : game_(GameOptions{VELTRANO_TEST_ASSETS, {}, 1, /*in_memory_user_files=*/true}) {
    install_standard_services(game_);
    start_services(game_);
    game_.scheduler().tick();
    npcs().generate_initial_npcs();
    first_week_ = npcs().get_save_data();
  }
  NPCManager& npcs() { return *game_.npc_manager(); }
  void next_week(benchmark::State& state) {
    if (++week_ < WEEKS) return;
    state.PauseTiming();
    npcs().load_save_data(first_week_);
    week_ = 0;
    state.ResumeTiming();
  }

 private:
  Game game_;
  Value first_week_;
  int week_ = 0;
};

void BM_RosterWeek(benchmark::State& state) {
  Roster roster;
  for (auto _ : state) {
    roster.npcs().weekly_update();
    roster.next_week(state);
  }
}
BENCHMARK(BM_RosterWeek)->Unit(benchmark::kMicrosecond);

// What every save writes of the students: the roster's text.
void BM_RosterSaveText(benchmark::State& state) {
  Roster roster;
  roster.npcs().weekly_update();
  std::string text;
  for (auto _ : state) {
    text.clear();
    benchmark::DoNotOptimize(roster.npcs().append_save_text(text));
  }
}
BENCHMARK(BM_RosterSaveText)->Unit(benchmark::kMicrosecond);

// A week's growth and the save at its end, as a run has them: every student
// has new attributes to write.
void BM_RosterWeekThenSave(benchmark::State& state) {
  Roster roster;
  std::string text;
  for (auto _ : state) {
    roster.npcs().weekly_update();
    text.clear();
    benchmark::DoNotOptimize(roster.npcs().append_save_text(text));
    roster.next_week(state);
  }
}
BENCHMARK(BM_RosterWeekThenSave)->Unit(benchmark::kMicrosecond);

}  // namespace
