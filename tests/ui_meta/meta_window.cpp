/*
 * Opens the game in a test window, on the main menu or on the main screen of a new run, and moves
 * through it by clicking tiles.
 */
#include "ui_meta/meta_window.h"

#include "game/game_setup.h"
#include "game/start/main_menu.h"
#include "game/state/global.h"

namespace veltrano::test {

MetaWindow::MetaWindow(Start start) : TestWindow(5, {}, {.settle_ms = 400, .frames_per_click = 2}) {
  Game& g = game();
  install_standard_services(g);
  show_window();
  start_services(g);
  frames(2);  // a new run in memory
  Global* global = g.global();
  global->player_name = "林晓";
  global->ui_tips_shown["first_main_scene"] = true;  // no help panel over the grid
  g.screen_host()->change_screen(start == Start::MainMenu ? MainMenu::NAME : "main");
  frames(3);
  settle();
}

void MetaWindow::walk(const std::vector<const char*>& tiles) {
  for (const char* tile : tiles) {
    QWidget* w = find(QString::fromUtf8(tile));
    // The walk ends at the first tile that is not found, leaving the later ones unpressed.
    if (!w) return;
    click(w);
    settle(200);
  }
}

}  // namespace veltrano::test
