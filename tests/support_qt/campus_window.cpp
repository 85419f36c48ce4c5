/*
 * Builds a campus run by hand from chosen services instead of the standard set, then opens the
 * main screen in a shown window. The catalogue is loaded and Global filled from the configuration
 * before the calendar and run flow are installed. The "main" factory must be registered before
 * change_screen asks for that name.
 */
#include "support_qt/campus_window.h"

#include "game/calendar/time_manager.h"
#include "game/campus/location_grid.h"
#include "game/campus/main_screen.h"
#include "game/data/data_manager.h"
#include "game/data/game_data.h"
#include "game/events/event_manager.h"
#include "game/events/random_event_manager.h"
#include "game/flows/run_flow.h"
#include "game/messages/tips_manager.h"
#include "game/state/global.h"

namespace veltrano::test {

CampusWindow::CampusWindow() : TestWindow(3, {}, {}) {
  Game& g = game();
  g.install_data_manager(std::make_unique<DataManager>(g))->load_all_data();
  g.install_game_data(std::make_unique<GameData>(g));
  g.install_event_manager(std::make_unique<EventManager>(g));
  Global* global = g.install_global(std::make_unique<Global>(g));
  global->initialize_from_config();
  global->ui_tips_shown["first_main_scene"] = true;  // no help panel over the grid
  g.install_random_event_manager(std::make_unique<RandomEventManager>(g));
  g.install_time_manager(std::make_unique<TimeManager>(g));
  install_run_flow(g);
  g.install_tips_manager(std::make_unique<TipsManager>(g));
  g.screens().add("main", [](Game& gg) {
    auto screen = std::make_unique<MainScreen>(gg);
    // The grid is attached while the screen is still owned here, so whoever receives the model
    // gets it complete.
    attach_location_grid(gg, *screen);
    return screen;
  });
  show_window();
  g.screen_host()->change_screen("main");
  // Lets queued game tasks and window events run before the test looks at the screen.
  frames(3);
}

}  // namespace veltrano::test
