/*
 * Starts a run in a fixed order: services, configuration, then the player's name and tip flag over
 * it, and the window before the main screen. Popups are then opened by name through the tips
 * manager and left to settle.
 */
#include "ui/organisations/organisations_window.h"

#include "game/flows/game_setup.h"
#include "game/messages/tips_manager.h"
#include "game/state/global.h"

namespace veltrano::test {

OrganisationsWindow::OrganisationsWindow() : TestWindow(5, {}, {.settle_ms = 360, .frames_per_click = 2}) {
  Game& g = game();
  install_standard_services(g);
  Global* global = g.global();
  global->initialize_from_config();
  global->player_name = "林晓";
  global->ui_tips_shown["first_main_scene"] = true;  // no help panel over the grid
  show_window();
  g.screen_host()->change_screen("main");
  frames(3);
  settle();
}

void OrganisationsWindow::open(const char* popup) {
  game().tips_manager()->open_named(popup);
  frames(2);
  settle();
}

}  // namespace veltrano::test
