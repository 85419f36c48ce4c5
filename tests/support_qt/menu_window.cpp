/*
 * Shows the window before starting the services, then switches to the main menu and runs one more
 * frame.
 */
#include "support_qt/menu_window.h"

#include "game/flows/game_setup.h"
#include "game/start/main_menu.h"

namespace veltrano::test {

MenuWindow::MenuWindow(const std::filesystem::path& data_dir) : TestWindow(11, data_dir, {}) {
  install_standard_services(game());
  show_window();
  start_services(game());
  game().screen_host()->change_screen(MainMenu::NAME);
  frames(1);
}

}  // namespace veltrano::test
