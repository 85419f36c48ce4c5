// Start-up cost of the content catalogue: every data file of the shipped
// game read, as the game does once before its first screen, and then each
// table parsed where it is first asked for.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "game/core/game.h"
#include "game/data/data_manager.h"

namespace {

// What the services' start pays: every file read, no table parsed yet.
void BM_LoadShippedCatalogue(benchmark::State& state) {
  veltrano::Game game(veltrano::GameOptions{VELTRANO_TEST_ASSETS, std::filesystem::temp_directory_path(), 1});
  for (auto _ : state) {
    auto data = std::make_unique<veltrano::DataManager>(game);
    data->load_all_data();
    benchmark::DoNotOptimize(data->is_loaded);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LoadShippedCatalogue)->Unit(benchmark::kMillisecond);

// The whole catalogue: the load, then every table asked for once.
void BM_ReadEveryTable(benchmark::State& state) {
  veltrano::Game game(veltrano::GameOptions{VELTRANO_TEST_ASSETS, std::filesystem::temp_directory_path(), 1});
  for (auto _ : state) {
    auto data = std::make_unique<veltrano::DataManager>(game);
    data->load_all_data();
    benchmark::DoNotOptimize(data->get_data_stats());
    benchmark::DoNotOptimize(data->get_all_endings().size() + data->npc_config->size() + data->dating_events->size() +
                             data->npc_triggers->size() + data->locations_data->size());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ReadEveryTable)->Unit(benchmark::kMillisecond);

// The portrait lists the appearance editor asks for when it opens: twelve
// lists merged from lihui.json and the picture folders, on a fresh load.
void BM_FirstPortraitLists(benchmark::State& state) {
  veltrano::Game game(veltrano::GameOptions{VELTRANO_TEST_ASSETS, std::filesystem::temp_directory_path(), 1});
  auto* data = game.install_data_manager(std::make_unique<veltrano::DataManager>(game));
  const char* const parts[] = {"cloth", "eyebrush", "eyes", "hair", "mouth", "nose"};
  for (auto _ : state) {
    state.PauseTiming();
    data->load_all_data();
    state.ResumeTiming();
    std::size_t total = 0;
    for (const char* gender : {"male", "female"})
      for (const char* part : parts) total += data->get_lihui_count(gender, part);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_FirstPortraitLists)->Unit(benchmark::kMicrosecond);

}  // namespace
