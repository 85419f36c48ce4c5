#include "game/campus/internship_action.h"

#include "game/campus/campus_context.h"
#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/events/random_event_manager.h"
#include "game/meta/achievement_manager.h"
#include "game/state/global.h"

namespace veltrano {

void InternshipAction::handle_internship_event() {
  if (ctx_.global().is_player_sick()) return message_box(ctx_.game, "你生病了，请休息或去看医生。");
  if (!ctx_.global().has_job()) return float_tip(ctx_.game, "你当前没有工作，请通过电脑投递简历寻找工作。");
  if (!ctx_.has_energy_for("实习")) return float_tip(ctx_.game, "行动点不足，实习需要1点精力");
  if (auto* random = ctx_.game.random_event_manager(); random && random->try_trigger_event("实习"))
    return ctx_.redraw();
  // The work itself belongs to the internship market; without it there is
  // nothing to do, and nothing is spent.
  if (!ctx_.internship) {
    ctx_.game.log().info("实习服务不存在");
    return;
  }
  ctx_.spend_energy_for("实习");
  const Value work = ctx_.internship->do_internship();
  if (work.is_object() && !work.empty()) {
    // The work done at the office counts for the internship goals.
    if (AchievementManager* achievements = ctx_.game.achievement_manager()) achievements->on_internship();
    ctx_.result_popup(get_str(work, "text"), get_str(work, "result", "中"), get(work, "changes"));
  }
  ctx_.redraw();
}

}  // namespace veltrano
