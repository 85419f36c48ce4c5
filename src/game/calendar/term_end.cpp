// The end of a term and of a run. For now a week end never ends the run and
// the last week of a term always leads to the term summary; sickness,
// despair, debt and expulsion join here with the endings.
#include "game/calendar/time_manager.h"
#include "game/game.h"

namespace veltrano {

bool TimeManager::check_dropout_conditions() { return false; }

void TimeManager::enter_final_summary() {
  if (engine::ScreenHost* host = game_.screen_host()) {
    host->change_screen("final_summary");
    return;
  }
  game_.log().infof("第%d周结束，没有界面可进入学期总结", current_week);
}

}  // namespace veltrano
