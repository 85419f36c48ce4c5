/*
 * Starts a named student on the main screen over the standard services, then settles so that a
 * test can press tiles at once.
 */
#include "support_qt/desk_window.h"

#include "game/flows/game_setup.h"
#include "game/state/global.h"

namespace veltrano::test {

DeskWindow::DeskWindow() : TestWindow(3, {}, {.settle_ms = 360, .frames_per_click = 2}) {
  Game& g = game();
  install_standard_services(g);
  Global* global = g.global();
  global->initialize_from_config();
  global->player_name = "林晓";
  global->universitiy = Value{{"university", "澜川大学"}, {"category", "双一流"}};
  global->ui_tips_shown["first_main_scene"] = true;  // no help panel over the grid
  show_window();
  g.screen_host()->change_screen("main");
  frames(3);
  settle();
}

void DeskWindow::walk(const std::vector<const char*>& tiles) {
  for (const char* tile : tiles) {
    QWidget* w = find(QString::fromUtf8(tile));
    // A missing tile ends the walk quietly, so callers should check where they arrived.
    if (!w) return;
    click(w);
    settle(200);
  }
}

}  // namespace veltrano::test
