/*
 * Sets up a game with the services the campus grid needs and puts it straight on the main screen.
 * Data, events, the run's state, the calendar and the messages are installed in that order, then
 * the window is opened and a few frames are run, so a test can look for tiles at once. From there
 * a test presses widgets and lets frames pass, and time in the game moves only through those
 * calls. Each window works in its own temporary folder, which is removed with it.
 */
#include "ui_campus/campus_window.h"

#include <QCoreApplication>
#include <QTest>

#include <chrono>

#include "game/calendar/time_manager.h"
#include "game/campus/location_grid.h"
#include "game/campus/main_screen.h"
#include "game/data/data_manager.h"
#include "game/data/game_data.h"
#include "game/events/event_manager.h"
#include "game/events/random_event_manager.h"
#include "game/messages/tips_manager.h"
#include "game/state/global.h"
#include "ui/theme/theme.h"

namespace veltrano::test {

namespace {

// The static instance is built by the first window and shared by later ones, since Qt allows one
// application object per process. Its arguments are static because Qt refers to them throughout.
QApplication& app() {
  static int argc = 1;
  static char name[] = "veltrano-ui-campus-test";
  static char* argv[] = {name, nullptr};
  static QApplication* instance = [] {
    auto* a = new QApplication(argc, argv);
    ui::theme::apply(*a);
    return a;
  }();
  return *instance;
}

}  // namespace

CampusWindow::CampusWindow() {
  app();
  // The clock's tick count in the name keeps the folders of successive windows apart, so no test
  // starts with another's files.
  data_dir_ = std::filesystem::temp_directory_path() /
              ("veltrano-ui-campus-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::filesystem::create_directories(data_dir_);
  game_ = std::make_unique<Game>(GameOptions{VELTRANO_TEST_ASSETS, data_dir_, 3});
  Game& g = *game_;
  g.install_data_manager(std::make_unique<DataManager>(g))->load_all_data();
  g.install_game_data(std::make_unique<GameData>(g));
  g.install_event_manager(std::make_unique<EventManager>(g));
  Global* global = g.install_global(std::make_unique<Global>(g));
  global->initialize_from_config();
  global->ui_tips_shown["first_main_scene"] = true;  // no help panel over the grid
  g.install_random_event_manager(std::make_unique<RandomEventManager>(g));
  g.install_time_manager(std::make_unique<TimeManager>(g));
  g.install_tips_manager(std::make_unique<TipsManager>(g));
  // The location grid is attached inside the factory, so every main screen made under this name
  // has its tiles, also after a change of screen.
  g.screens().add("main", [](Game& gg) {
    auto screen = std::make_unique<MainScreen>(gg);
    attach_location_grid(gg, *screen);
    return screen;
  });
  window_ = std::make_unique<ui::GameWindow>(g);
  window_->resize(360, 640);
  window_->show();
  g.screen_host()->change_screen("main");
  frames(3);
}

// The window is destroyed before the game it shows, with Qt's pending deletions flushed in
// between. Removing the folder ignores errors, as a leftover temporary folder should not fail a
// test.
CampusWindow::~CampusWindow() {
  window_.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  game_.reset();
  std::error_code ec;
  std::filesystem::remove_all(data_dir_, ec);
}

// Each round ticks the game first and then lets Qt react to it. Deferred deletions are sent once,
// after the last round.
void CampusWindow::frames(int n) {
  for (int i = 0; i < n; ++i) {
    game_->scheduler().tick();
    QCoreApplication::processEvents();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The wait is for animations on the real clock; the one frame afterwards lets the game catch up
// with whatever they triggered.
void CampusWindow::settle(int ms) {
  QTest::qWait(ms);
  frames(1);
}

// Presses the centre of a widget that must exist. The frame that follows lets the game act on the
// press before the test looks at the result.
void CampusWindow::click(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  frames(1);
}

void CampusWindow::save_shot(const char* name) {
  const char* dir = std::getenv("VELTRANO_SHOTS");
  if (!dir) return;
  stage()->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

}  // namespace veltrano::test
