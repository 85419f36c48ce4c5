// The parts of the game's first painted frame, each on its own: the style
// sheet, the stored run read on a first start, the menu's picture decoded,
// the main menu built, and the window painted with the menu on it. These
// are the costs of every later start with warm caches; what happens only
// once per process (the font list read, the plugins loaded) shows in
// `VELTRANO_STARTUP_MARKS=1 veltrano --quit-after-start` and
// bench/startup/compare.sh.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <filesystem>
#include <memory>

#include "engine/scratch_dir.h"
#include "game/core/game.h"
#include "game/flows/game_setup.h"
#include "game/start/main_menu.h"
#include "game/state/global.h"
#include "ui/framework/asset_locator.h"
#include "ui/game_window.h"
#include "ui/theme/theme.h"

namespace {

QApplication& app() {
  static int argc = 1;
  static char name[] = "bench_first_paint";
  static char* argv[] = {name, nullptr};
  // No display needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication instance(argc, argv);
  // The fonts the game draws with, as it loads them before any view.
  static const bool fonts = veltrano::ui::theme::load_game_fonts();
  (void)fonts;
  return instance;
}

// The game as the executable sets it up, its window not shown.
struct StartedGame {
  veltrano::engine::ScratchDir data{"bench_first_paint"};
  veltrano::Game game{veltrano::GameOptions{VELTRANO_TEST_ASSETS, data.path(), 1}};
  std::unique_ptr<veltrano::ui::GameWindow> window;

  StartedGame() {
    app();
    veltrano::ui::theme::apply(app());
    veltrano::install_standard_services(game);
    window = std::make_unique<veltrano::ui::GameWindow>(game);
    window->resize(540, 960);
    veltrano::start_services(game);
    game.scheduler().tick(0);
  }
};

void BM_ApplyTheme(benchmark::State& state) {
  app();
  for (auto _ : state) veltrano::ui::theme::apply(app());
}
BENCHMARK(BM_ApplyTheme)->Unit(benchmark::kMicrosecond);

void BM_LoadStoredRunOnFirstStart(benchmark::State& state) {
  StartedGame started;
  for (auto _ : state) started.game.global()->load_game();
}
BENCHMARK(BM_LoadStoredRunOnFirstStart)->Unit(benchmark::kMicrosecond);

void BM_DecodeMenuPattern(benchmark::State& state) {
  app();
  for (auto _ : state) {
    veltrano::ui::AssetLocator assets(VELTRANO_TEST_ASSETS);  // an empty cache each time
    benchmark::DoNotOptimize(assets.pixmap(veltrano::MainMenu::LOOKS[0].pattern));
  }
}
BENCHMARK(BM_DecodeMenuPattern)->Unit(benchmark::kMicrosecond);

void BM_BuildMainMenu(benchmark::State& state) {
  StartedGame started;
  for (auto _ : state) {
    started.game.screen_host()->change_screen(veltrano::MainMenu::NAME);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the menu before
  }
}
BENCHMARK(BM_BuildMainMenu)->Unit(benchmark::kMicrosecond);

// The window's whole frame as it first appears: the room beside the stage
// and the stage with the menu, scaled to the window.
void BM_PaintMainMenuFrame(benchmark::State& state) {
  StartedGame started;
  started.game.screen_host()->change_screen(veltrano::MainMenu::NAME);
  QImage frame(started.window->size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&frame);
    started.window->render(&painter);
  }
}
BENCHMARK(BM_PaintMainMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
