// One complete run played headless from the main menu's new-game button to
// its ending and back, as `veltrano-cli sim` plays it: the services' start,
// 64 weeks of the simple players, every term summary and the ending screen,
// with the run's saves kept in memory (encoded, checked and written as
// always, but never waiting on a disk) and its closed popups let go each week.
#include <benchmark/benchmark.h>

#include "game/autoplay/whole_run_autoplay.h"
#include "game/core/game.h"
#include "game/autoplay/headless_session.h"

namespace {

using namespace veltrano;

void BM_WholeRun(benchmark::State& state) {
  std::uint64_t seed = 1;
  int errors = 0;
  // As in the sim, the runs share the content files parsed by the first.
  const auto content = std::make_shared<engine::ContentCache>(engine::ContentCache::Keeps::parsed_files);
  for (auto _ : state) {
    HeadlessSession session({VELTRANO_TEST_ASSETS, {}, seed++, /*in_memory_user_files=*/true, content});
    session.run_frames(1);
    WholeRunAutoplay player(session.game());
    player.on_week_end([&session](int) { session.host().clear_history(); });
    const WholeRunAutoplay::Result result = player.play(64);
    benchmark::DoNotOptimize(result.weeks_played);
    if (result.ending.empty()) state.SkipWithError("a run did not reach its ending");
    errors += session.game().log().error_count();
  }
  if (errors != 0) state.SkipWithError("a run logged an error");
  state.counters["ms_per_run"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1e-3, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WholeRun)->Unit(benchmark::kMillisecond);

}  // namespace
