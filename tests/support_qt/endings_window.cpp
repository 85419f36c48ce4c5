#include "support_qt/endings_window.h"

#include "game/flows/game_setup.h"

namespace veltrano::test {

// The fades of these screens take longer than a popup's entrance.
EndingsWindow::EndingsWindow() : TestWindow(11, {}, {.settle_ms = 600}) {
  install_standard_services(game());
  show_window();
  start_services(game());
  frames(2);  // a new run in memory, the calendar on week 1
  global().player_name = "林小雨";
  global().ensure_initial_snapshots();  // as the admission letter takes them
  global().ui_tips_shown["first_main_scene"] = true;
}

void EndingsWindow::change_screen(const std::string& name) {
  game().screen_host()->change_screen(name);
  frames(1);
}

}  // namespace veltrano::test
