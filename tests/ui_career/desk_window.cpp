/*
 * Opens a game with the full set of standard services on the main screen, as a named student at a
 * chosen university, ready for tests that work at the computer. walk() presses one location tile
 * after another, and popups are then found on the stage by their type. The run's state is filled
 * in before the window is made, so the first main screen already shows it. Both game frames and
 * real waiting are needed between steps, which is why the constructor ends with one of each.
 */
#include "ui_career/desk_window.h"

#include <QCoreApplication>
#include <QTest>

#include <chrono>

#include "game/game_setup.h"
#include "game/state/global.h"
#include "ui/theme/theme.h"

namespace veltrano::test {

namespace {

// Created on first use and kept until the process ends, with the theme applied before any window
// exists.
QApplication& app() {
  static int argc = 1;
  static char name[] = "veltrano-ui-career-test";
  static char* argv[] = {name, nullptr};
  static QApplication* instance = [] {
    auto* a = new QApplication(argc, argv);
    ui::theme::apply(*a);
    return a;
  }();
  return *instance;
}

}  // namespace

DeskWindow::DeskWindow() {
  app();
  data_dir_ = std::filesystem::temp_directory_path() /
              ("veltrano-ui-career-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::filesystem::create_directories(data_dir_);
  game_ = std::make_unique<Game>(GameOptions{VELTRANO_TEST_ASSETS, data_dir_, 3});
  Game& g = *game_;
  install_standard_services(g);
  Global* global = g.global();
  global->initialize_from_config();
  global->player_name = "林晓";
  global->universitiy = Value{{"university", "澜川大学"}, {"category", "双一流"}};
  global->ui_tips_shown["first_main_scene"] = true;  // no help panel over the grid
  window_ = std::make_unique<ui::GameWindow>(g);
  window_->resize(360, 640);
  window_->show();
  g.screen_host()->change_screen("main");
  frames(3);
  settle();
}

// Window, pending widget deletions, game, folder: each step removes something the one after it no
// longer needs to support.
DeskWindow::~DeskWindow() {
  window_.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  game_.reset();
  std::error_code ec;
  std::filesystem::remove_all(data_dir_, ec);
}

void DeskWindow::frames(int n) {
  for (int i = 0; i < n; ++i) {
    game_->scheduler().tick();
    QCoreApplication::processEvents();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void DeskWindow::settle(int ms) {
  QTest::qWait(ms);
  frames(1);
}

// Runs two frames after the press, so that work the first one puts off to the next is also done
// when this returns.
void DeskWindow::click(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  frames(2);
}

// Looks each tile up only when its turn comes, because pressing one tile brings up the next set.
// If a tile is not visible the walk stops there without an error: with the second of three
// missing, the first has been pressed and the third is not tried. Tests should therefore check
// where they ended up.
void DeskWindow::walk(const std::vector<const char*>& tiles) {
  for (const char* tile : tiles) {
    QWidget* w = find(QString::fromUtf8(tile));
    if (!w) return;
    click(w);
    settle(200);
  }
}

void DeskWindow::save_shot(const char* name) {
  const char* dir = std::getenv("VELTRANO_SHOTS");
  if (!dir) return;
  stage()->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

}  // namespace veltrano::test
