/*
 * Puts a freshly started run into the base class's test window. The constructor installs the
 * services on the game, creates a save, and registers the settings popup and two screens. It shows
 * the window after all that, because show_window() works over the services installed by then. No
 * screen is entered here, so a test changes to "main" or "begin" itself.
 */
#include "support_qt/ui_game.h"

#include "game/calendar/time_manager.h"
#include "game/campus/main_screen.h"
#include "game/data/data_manager.h"
#include "game/data/game_data.h"
#include "game/flows/run_flow.h"
#include "game/messages/tips_manager.h"
#include "game/state/audio_settings.h"
#include "game/state/global.h"
#include "game/state/settings_popup.h"

namespace veltrano::test {

namespace {

// Stands in for the main menu, which these tests only need to reach.
class MenuStandIn : public engine::UiModel {
 public:
  std::string name() const override { return "begin"; }
};

}  // namespace

UiGame::UiGame(std::filesystem::path data_dir) : TestWindow(5, std::move(data_dir), {.settle_ms = 320}) {
  Game& g = game();
  g.install_data_manager(std::make_unique<DataManager>(g))->load_all_data();
  g.install_game_data(std::make_unique<GameData>(g));
  Global* global = g.install_global(std::make_unique<Global>(g));
  g.install_time_manager(std::make_unique<TimeManager>(g));
  install_run_flow(g);
  global->create_new_save();
  global->player_sex = "男";
  g.install_tips_manager(std::make_unique<TipsManager>(g))
      ->register_popup("settings", [](Game& gg, const Value&) { return std::make_shared<SettingsPopup>(gg); });
  g.screens().add("main", [](Game& gg) { return std::make_unique<MainScreen>(gg); });
  g.screens().add("begin", [](Game&) { return std::make_unique<MenuStandIn>(); });
  show_window();
  // The lambda captures the Game object the base class owns, not the local name g, so it stays
  // valid after this constructor returns.
  g.scheduler().defer([&g] { audio::start_audio(g); });
}

}  // namespace veltrano::test
