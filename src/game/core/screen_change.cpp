/*
 * Hands the change to the scheduler, copying the name and looking up the host only when the step
 * runs.
 */
#include "game/core/screen_change.h"

#include "game/core/game.h"

namespace veltrano {

void change_screen_at_frame_end(Game& game, const std::string& name) {
  game.scheduler().defer([&game, name] {
    if (engine::ScreenHost* host = game.screen_host())
      host->change_screen(name);
    else
      game.log().infof("没有界面可进入: %s", name);
  });
}

}  // namespace veltrano
