/*
 * Turns button presses into direct changes to the run. One table ties a control to its caption and
 * method, so the controls listed, the captions shown and the dispatch of a press follow the same
 * rows, with close handled apart. The methods reach the state through the Game, change it and
 * report with a floating tip; those that alter values on the main screen also ask for a redraw.
 */
#include "game/debug/debug_panel.h"

#include <functional>
#include <utility>

#include "game/calendar/time_manager.h"
#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/events/event_manager.h"
#include "game/people/npc_manager.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

struct Button {
  const char* control;
  const char* caption;
  void (DebugPanel::*action)();
};
// A further button needs a row here and its method. The order of the rows is the order in which
// controls and shown_controls list them.
constexpr Button BUTTONS[] = {
    {"money", "金钱\n+5000", &DebugPanel::add_money},
    {"energy", "行动力\n+50", &DebugPanel::add_energy},
    {"attributes", "全属性\n+20", &DebugPanel::add_attributes},
    {"affection", "好感度\n全满", &DebugPanel::max_affection},
    {"courses", "课程进度\n100%", &DebugPanel::complete_courses},
    {"event", "活动进度\n+50%", &DebugPanel::advance_event},
    {"reputation", "声望\n+100", &DebugPanel::add_reputation},
    {"last_term", "跳到\n大四下", &DebugPanel::jump_to_last_term},
    {"credits", "学分\n+100", &DebugPanel::add_credits},
};

}  // namespace

std::vector<std::string> DebugPanel::controls() const {
  std::vector<std::string> out;
  for (const Button& button : BUTTONS) out.emplace_back(button.control);
  out.emplace_back("close");
  return out;
}

std::vector<engine::ShownControl> DebugPanel::shown_controls() const {
  std::vector<engine::ShownControl> out;
  for (const Button& button : BUTTONS) out.push_back({button.control, button.caption});
  out.push_back({"close", engine::CLOSE_LABEL});
  return out;
}

// True means the control belongs to the panel, even when its method found nothing to change, as
// advance_event does with no activity running.
bool DebugPanel::press(const std::string& control) {
  if (control == "close") {
    close();
    return true;
  }
  for (const Button& button : BUTTONS) {
    if (control != button.control) continue;
    (this->*button.action)();
    return true;
  }
  return false;
}

void DebugPanel::tell(const std::string& text) { float_tip(game_, text); }

void DebugPanel::refresh_main_screen() { request_redraw(game_); }

// Without a Global nothing is written. A resource not stored yet counts as 0, so add_money turns
// 300 into 5300 and an absent entry into 5000.
void DebugPanel::add_straight(const char* resource, long long amount) {
  Global* global = game_.global();
  if (!global) return;
  global->other_attrs[resource] = get_int(global->other_attrs, resource, 0) + amount;
}

void DebugPanel::add_money() {
  add_straight("money", 5000);
  tell("金钱 +5000");
  refresh_main_screen();
}

void DebugPanel::add_energy() {
  add_straight("energy", 50);
  tell("行动力 +50");
  refresh_main_screen();
}

void DebugPanel::add_attributes() {
  if (Global* global = game_.global()) {
    Value& attrs = global->attrs.edit();
    // Only attributes already present change, 30 becoming 50; no key is added while the loop runs.
    for (auto& [key, value] : attrs.items()) value = get_int(attrs, key, 0) + 20;
  }
  tell("全属性 +20");
  refresh_main_screen();
}

void DebugPanel::max_affection() {
  NPCManager* npcs = game_.npc_manager();
  if (!npcs) return tell("NPC管理器未初始化");
  npcs->set_every_affection(FULL_AFFECTION);
  tell("所有NPC好感度已满");
}

void DebugPanel::complete_courses() {
  Global* global = game_.global();
  const Value* selected = global ? &global->course_selection["selected_courses"] : nullptr;
  // This one test covers a missing Global, a missing or malformed list and an empty one, so the
  // loop below can use global without checking it.
  if (!selected || !selected->is_array() || selected->empty()) return tell("未选课或数据错误");
  for (const Value& course : *selected)
    if (course.is_string()) global->course_estimated_scores[course.get<std::string>()] = 100;
  tell("本学期课程进度已设为100%");
}

void DebugPanel::advance_event() {
  EventManager* events = game_.event_manager();
  if (!events) return tell("事件管理器未初始化");
  const HostingStage stage = events->hosting_stage();
  if (stage == HostingStage::NONE || stage == HostingStage::FINISHED) return tell("当前无进行中的活动");
  // At 1.0 the stage is complete and the next one begins.
  events->add_hosting_progress(EVENT_PROGRESS);
  tell("活动进度 +50%");
}

void DebugPanel::add_reputation() {
  add_straight("reputation", 100);
  tell("声望 +100");
  refresh_main_screen();
}

void DebugPanel::jump_to_last_term() {
  if (Global* global = game_.global()) {
    global->current_week = LAST_TERM_WEEK;
    global->course_selection["current_semester"] = LAST_SEMESTER;
  }
  // The week is held by both Global and TimeManager, so both get the same value, and the display
  // is updated only once TimeManager has its new week.
  if (TimeManager* time = game_.time_manager()) {
    time->current_week = LAST_TERM_WEEK;
    time->update_time_display();
  }
  tell("已切换到大四下（第1周）");
  refresh_main_screen();
}

void DebugPanel::add_credits() {
  // Credits are a field of Global, not an entry of other_attrs, so add_straight can't serve here.
  if (Global* global = game_.global()) global->total_credits += 100;
  tell("学分 +100");
  refresh_main_screen();
}

}  // namespace veltrano
