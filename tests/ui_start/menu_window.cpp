/*
 * Starts the game in a 360 by 640 window and drives it by hand: a frame is one scheduler tick
 * followed by Qt's event processing. The window is shown before the services start, and a click
 * runs one frame so that the test sees its effect.
 */
#include "ui_start/menu_window.h"

#include <QCoreApplication>
#include <QTest>

#include "game/game_setup.h"
#include "game/start/main_menu.h"
#include "ui/theme/theme.h"

namespace veltrano::test {

namespace {

QApplication& app() {
  static int argc = 1;
  static char name[] = "veltrano-ui-start-test";
  static char* argv[] = {name, nullptr};
  // Built on the first call and kept for the whole process; argc and argv are static because
  // QApplication keeps references to them.
  static QApplication* instance = [] {
    auto* a = new QApplication(argc, argv);
    ui::theme::apply(*a);
    return a;
  }();
  return *instance;
}

}  // namespace

MenuWindow::MenuWindow(const std::filesystem::path& data_dir) {
  app();
  game_ = std::make_unique<Game>(GameOptions{VELTRANO_TEST_ASSETS, data_dir, 11});
  game_->set_audio(&audio_);
  install_standard_services(*game_);
  window_ = std::make_unique<ui::GameWindow>(*game_);
  window_->resize(360, 640);
  window_->show();
  start_services(*game_);
  game_->screen_host()->change_screen(MainMenu::NAME);
  frames(1);
}

MenuWindow::~MenuWindow() {
  // The window was built on the game, so it and its deferred deletions go first.
  window_.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  game_.reset();
}

void MenuWindow::frames(int n) {
  for (int i = 0; i < n; ++i) {
    game_->scheduler().tick();
    QCoreApplication::processEvents();
  }
  // processEvents leaves deferred deletions alone, so they are sent here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void MenuWindow::click(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  frames(1);
}

void MenuWindow::save_shot(const char* name) {
  const char* dir = std::getenv("VELTRANO_SHOTS");
  if (!dir) return;
  stage()->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

}  // namespace veltrano::test

// The system's font library keeps a cache for the life of the process; the
// leak checker of sanitizer builds is told so.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
