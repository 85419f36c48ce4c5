/*
 * Writes the save when the app is left, but only if run_in_play accepts the run; the caller gets
 * the save call's own result.
 */
#include "game/flows/save_on_leave.h"

#include "game/core/game.h"
#include "game/endings/ending_scene.h"
#include "game/start/main_menu.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

// The screen is tested as well as the run's state, because an unfinished run can still be loaded
// while the menu shows.
bool run_in_play(const Game& game, const Global& global) {
  if (!global.has_save_record() || global.run_finished || !global.final_ending.empty()) return false;
  if (!get_bool(global.ui_tips_shown, "first_main_scene", false)) return false;  // still being created
  const std::string screen = game.current_screen();
  return screen != MainMenu::NAME && screen != EndingScene::NAME;
}

}  // namespace

bool save_on_leaving(Game& game) {
  Global* global = game.global();
  if (!global || !run_in_play(game, *global)) return false;
  return global->save_game_immediate();
}

}  // namespace veltrano
