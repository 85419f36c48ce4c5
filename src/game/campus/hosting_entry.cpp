/*
 * Picks one of three outcomes from the hosting stage: finish a prepared event, refuse while
 * another stage is running, or open a popup to start one when there is none.
 */
#include "game/campus/hosting_entry.h"

#include "game/campus/campus_context.h"
#include "game/campus/main_screen.h"
#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/events/event_manager.h"

namespace veltrano {

void HostingEntry::handle_hosting_event_action() {
  EventManager* events = ctx_.game.event_manager();
  if (!events) return;
  // A prepared event is held here, and only here.
  if (events->hosting_stage() == HostingStage::FINISHED) return events->finish_hosting_event();
  if (events->hosting_stage() != HostingStage::NONE) return float_tip(ctx_.game, "当前暂无可举办活动");
  // The order is a preference: the first popup that exists is opened and the second is tried only
  // without it. The tip below is reached when neither exists.
  for (const char* popup : {"hosting_event_empty", "hosting_event_setup"}) {
    if (has_popup(ctx_.game, popup)) return open_named_popup(ctx_.game, popup, Value::object(), MainScreen::NAME);
  }
  float_tip(ctx_.game, "暂无正在筹备的活动，请在菜单中查看活动详情。");
}

}  // namespace veltrano
