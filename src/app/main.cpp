// The game executable: finds its directories, builds the game with every
// service, ticks its frames at 60 Hz and shows the stage in a portrait window.
#include <QApplication>
#include <QCommandLineParser>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>

#include <cstdio>
#include <future>
#include <iostream>

#include "app/startup_marks.h"
#include "engine/resource_dir.h"
#include "game/ads/ad_manager.h"
#include "game/ads/desktop_ad_plugin.h"
#include "game/campus/main_screen.h"
#include "game/core/game.h"
#include "game/flows/game_setup.h"
#include "game/flows/save_on_leave.h"
#include "game/start/privacy_gate.h"
#include "game/state/display_settings.h"
#include "game/state/global.h"
#include "ui/audio/qt_audio_out.h"
#include "ui/framework/qt_text.h"
#include "ui/game_window.h"
#include "ui/theme/theme.h"

#ifndef VELTRANO_DEFAULT_ASSETS
#define VELTRANO_DEFAULT_ASSETS "assets"
#endif

namespace {

struct StartOptions {
  std::string assets;
  std::string data_dir;
  std::uint64_t seed = 0;
  bool quit_after_start = false;
  std::string screenshot;
};

// Reads the command line; a bad argument prints one line and exits 2.
StartOptions parse_command_line(const QApplication& app) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Veltrano");
  parser.addHelpOption();
  const QCommandLineOption assets(QStringList{"assets"}, "Resource directory.", "DIR");
  const QCommandLineOption data_dir(QStringList{"data-dir"}, "Per-user data directory.", "DIR");
  const QCommandLineOption seed(QStringList{"seed"}, "Seed of the random source.", "N");
  const QCommandLineOption quit(QStringList{"quit-after-start"}, "Exit after the first painted frame, printing the start-up time.");
  const QCommandLineOption screenshot(QStringList{"screenshot"}, "Save the window as a picture after two seconds, then exit.", "FILE");
  parser.addOptions({assets, data_dir, seed, quit, screenshot});
  if (!parser.parse(app.arguments())) {
    std::fprintf(stderr, "veltrano: %s (see --help)\n", qPrintable(parser.errorText()));
    std::exit(2);
  }
  if (parser.isSet("help")) parser.showHelp(0);
  if (!parser.positionalArguments().isEmpty()) {
    std::fprintf(stderr, "veltrano: unexpected argument '%s' (see --help)\n",
                 qPrintable(parser.positionalArguments().first()));
    std::exit(2);
  }
  StartOptions out;
  out.assets = parser.value(assets).toStdString();
  out.data_dir = parser.value(data_dir).toStdString();
  out.quit_after_start = parser.isSet(quit);
  out.screenshot = parser.value(screenshot).toStdString();
  if (parser.isSet(seed)) {
    bool ok = false;
    out.seed = parser.value(seed).toULongLong(&ok);
    if (!ok) {
      std::fprintf(stderr, "veltrano: --seed needs a whole number, got '%s'\n", qPrintable(parser.value(seed)));
      std::exit(2);
    }
  } else {
    out.seed = QRandomGenerator::global()->generate64();
  }
  return out;
}

// The consent gate or the main menu when they can be shown; otherwise a
// fresh run on the campus. Called once the stored run is loaded, since the
// gate depends on the consent it holds.
void open_first_screen(veltrano::Game& game, const veltrano::ui::ViewRegistry& views) {
  const std::string first = veltrano::first_screen(game);
  if (game.screens().has(first) && views.has(first)) {
    game.screen_host()->change_screen(first);
    return;
  }
  if (auto* global = game.global()) global->initialize_from_config();
  game.screen_host()->change_screen(veltrano::MainScreen::NAME);
}

}  // namespace

int main(int argc, char** argv) {
  veltrano::app::StartupMarks marks;
  QApplication app(argc, argv);
  QApplication::setApplicationName("Veltrano");
  QApplication::setOrganizationName("Veltrano");
  const StartOptions start = parse_command_line(app);
  // Qt splits the larger fills of a frame over its pool of threads, by
  // default one per core, and the first frame would start a dozen of them for
  // the strips beside the stage. Two helpers draw a frame of this window as
  // fast (bench_first_paint), and start in a fraction of the time and memory.
  QThreadPool::globalInstance()->setMaxThreadCount(2);
  marks.mark("application");

  veltrano::GameOptions options;
  options.assets_dir = veltrano::engine::find_resource_dir(start.assets, argv[0], VELTRANO_DEFAULT_ASSETS);
  options.data_dir = start.data_dir.empty()
                         ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString()
                         : start.data_dir;
  options.seed = start.seed;

  // The build's own plugin; a phone build puts its rewarded-video plugin here.
  veltrano::DesktopAdPlugin ad_plugin;
  veltrano::Game game(options);
  game.set_ad_plugin(&ad_plugin);
  game.log().add_sink(veltrano::engine::stderr_sink(/*errors_only=*/true));
  // The player's text size and look, before any view is built.
  const veltrano::display::Display display = veltrano::display::read(game);
  veltrano::ui::QtAudioOut audio(game.resources().root(), game.log());
  game.set_audio(&audio);
  marks.mark("game");
  // The services, the catalogue read first, are built on a thread of their
  // own while the fonts and the theme are set up, which need nothing of the
  // game: this thread does not touch the game again until they are done.
  std::future<void> services = std::async(std::launch::async, [&game] {
    veltrano::install_standard_services(game);
    veltrano::read_ahead_first_run(game);
  });
  veltrano::ui::theme::load_game_fonts();
  veltrano::ui::theme::configure({display.text_size, display.high_contrast});
  veltrano::ui::theme::apply(app);
  marks.mark("theme");
  services.get();
  marks.mark("services");

  // Declared after the game so that its screens and popups go first.
  veltrano::ui::GameWindow view(game);
  view.open_where_it_was(QSize(540, 960));
  view.setWindowTitle("Veltrano");
  marks.mark("window");
  veltrano::start_services(game);
  game.scheduler().defer([&game, &view] { open_first_screen(game, view.views()); });
  view.start_frames();
  marks.mark("first_screen");
  QObject::connect(&app, &QGuiApplication::applicationStateChanged, [&game](Qt::ApplicationState state) {
    if (auto* ads = game.ad_manager()) ads->on_application_paused(state != Qt::ApplicationActive);
    // A phone may end an app it sent to the background without asking.
    if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden) veltrano::save_on_leaving(game);
  });
  // Closing the window keeps the run in play.
  QObject::connect(&app, &QCoreApplication::aboutToQuit, [&game] { veltrano::save_on_leaving(game); });

  if (!start.screenshot.empty()) {
    QTimer::singleShot(2000, &view, [&] {
      view.grab().save(veltrano::ui::qs(start.screenshot));  // as the window shows it
      app.quit();
    });
  }
  QObject::connect(&view, &veltrano::ui::StageView::firstFramePainted, [&marks] { marks.mark("painted"); });
  if (start.quit_after_start) {
    QObject::connect(&view, &veltrano::ui::StageView::firstFramePainted, [&] {
      std::cout << "startup_ms " << marks.elapsed_ms() << std::endl;
      app.quit();
    });
  } else {
    // The sound system comes up once the first frame is on screen.
    veltrano::ui::open_after_first_frame(audio, view);
  }
  view.show();
  marks.mark("shown");
  return app.exec();
}
