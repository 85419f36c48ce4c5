/*
 * Runs the standard services in a window with a fake mixer, for tests that move between screens
 * and look at what is shown. Unlike a setup that fills in the run by hand, it calls
 * start_services() and lets two frames create the new run, and only then sets the player's name.
 * No screen is chosen here; tests call change_screen() themselves. Time passes in three ways:
 * frames() for ordinary ticks, wait() for a stretch of game time, settle() for real time.
 */
#include "ui_endings/endings_window.h"

#include <QCoreApplication>
#include <QTest>

#include <chrono>

#include "game/game_setup.h"
#include "ui/theme/theme.h"

namespace veltrano::test {

namespace {

QApplication& app() {
  static int argc = 1;
  static char name[] = "veltrano-ui-endings-test";
  static char* argv[] = {name, nullptr};
  static QApplication* instance = [] {
    auto* a = new QApplication(argc, argv);
    ui::theme::apply(*a);
    return a;
  }();
  return *instance;
}

}  // namespace

EndingsWindow::EndingsWindow() {
  app();
  data_dir_ = std::filesystem::temp_directory_path() /
              ("veltrano-ui-endings-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::filesystem::create_directories(data_dir_);
  game_ = std::make_unique<Game>(GameOptions{VELTRANO_TEST_ASSETS, data_dir_, 11});
  // The game gets only the mixer's address. The mixer is declared before the game, so it also
  // outlives it.
  game_->set_audio(&audio_);
  install_standard_services(*game_);
  window_ = std::make_unique<ui::GameWindow>(*game_);
  window_->resize(360, 640);
  window_->show();
  start_services(*game_);
  frames(2);  // a new run in memory, the calendar on week 1
  // Set after the frames above, so the values go into the run those frames have started.
  global().player_name = "林小雨";
  global().ui_tips_shown["first_main_scene"] = true;
}

EndingsWindow::~EndingsWindow() {
  window_.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  game_.reset();
  std::error_code ec;
  std::filesystem::remove_all(data_dir_, ec);
}

// Runs one frame after the change, so the new screen's views can be looked up when this returns.
void EndingsWindow::change_screen(const std::string& name) {
  game_->screen_host()->change_screen(name);
  frames(1);
}

void EndingsWindow::frames(int n) {
  for (int i = 0; i < n; ++i) {
    game_->scheduler().tick();
    QCoreApplication::processEvents();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The whole stretch goes by in a single tick, so wait(0.5) is one frame of half a second. Deferred
// deletions are not sent here; they follow with the next frames() or settle().
void EndingsWindow::wait(double seconds) {
  game_->scheduler().tick(seconds);
  QCoreApplication::processEvents();
}

void EndingsWindow::settle(int ms) {
  QTest::qWait(ms);
  frames(1);
}

void EndingsWindow::click(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  frames(1);
}

// Does nothing unless the variable names a folder, so ordinary test runs write no pictures.
void EndingsWindow::save_shot(const char* name) {
  const char* dir = std::getenv("VELTRANO_SHOTS");
  if (!dir) return;
  stage()->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

}  // namespace veltrano::test

// The system's font library keeps a cache for the life of the process, and
// Qt keeps the touch-scrolling gesture it registers once; the leak checker
// of sanitizer builds is told so.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:QScroller::grabGesture\n"; }
