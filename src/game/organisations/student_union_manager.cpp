/*
 * Keeps the player's student union career: joining, working, promotion, weekly pay and expulsion.
 * All of it is stored in one record in Global; changes go through record(), while the getters use
 * read(), which gives defaults when there is no run. Finished hosted events arrive by signal from
 * the event manager and count towards promotion. The weekly and the term checks are separate entry
 * points, and an expulsion is only flagged by the term check, to be announced later by
 * check_kick_notification.
 */
#include "game/organisations/student_union_manager.h"

#include <fmt/printf.h>

#include <algorithm>

#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/events/event_manager.h"
#include "game/messages/tips_manager.h"
#include "game/meta/achievement_manager.h"
#include "game/state/global.h"

namespace veltrano {

StudentUnionManager::StudentUnionManager(Game& game) : game_(game) {
  if (EventManager* events = game_.event_manager()) {
    // The callback captures this, so the destructor has to disconnect it before the manager is
    // gone.
    held_connection_ = events->hosting_event_held.connect([this](const std::string& rank) {
      if (rank != "D") increment_hosted_activities();
    });
  }
}

StudentUnionManager::~StudentUnionManager() {
  if (EventManager* events = game_.event_manager()) events->hosting_event_held.disconnect(held_connection_);
}

// Creates a fresh record when the stored value is not an object, so callers may assign fields at
// once. A non-null result also proves that Global exists, which work and weekly_update rely on
// when they dereference it.
Value* StudentUnionManager::record() {
  Global* global = game_.global();
  if (!global) return nullptr;
  if (!global->student_union_data.is_object()) global->student_union_data = Global::new_student_union_data();
  return &global->student_union_data.edit();
}

const Value& StudentUnionManager::read() const {
  const Global* global = game_.global();
  return global ? global->student_union_data.get() : empty_object();
}

long long StudentUnionManager::reputation() const {
  const Global* global = game_.global();
  return global ? global->other_int("reputation") : 0;
}

void StudentUnionManager::float_tip(const std::string& text) { veltrano::float_tip(game_, text); }

bool StudentUnionManager::is_joined() const { return get_bool(read(), "joined"); }
bool StudentUnionManager::is_kicked_out() const { return get_bool(read(), "kicked_out"); }

// Falling back to 0 keeps the result a valid index into POSITIONS, even when the stored number is
// damaged.
int StudentUnionManager::get_position() const {
  const long long position = get_int(read(), "position", 0);
  return position < 0 || position > TOP_POSITION ? 0 : static_cast<int>(position);
}

std::string StudentUnionManager::get_position_name() const { return position_row().name; }
long long StudentUnionManager::get_experience() const { return get_int(read(), "experience", 0); }
long long StudentUnionManager::get_semester_work_count() const { return get_int(read(), "semester_work_count", 0); }
long long StudentUnionManager::get_weekly_work_count() const { return get_int(read(), "weekly_work_count", 0); }
long long StudentUnionManager::get_hosted_activities_count() const {
  return get_int(read(), "hosted_activities_count", 0);
}

bool StudentUnionManager::can_join() const { return reputation() >= JOIN_REPUTATION; }

void StudentUnionManager::join() {
  Value* data = record();
  // A member joining again would lose the position; the office never offers it.
  if (!data || is_kicked_out() || is_joined()) return;
  if (!can_join()) return float_tip("申请条件不满足");
  (*data)["joined"] = true;
  // The hosted count is not reset, so events held before joining still count towards a promotion.
  for (const char* count : {"position", "experience", "semester_work_count", "weekly_work_count"}) (*data)[count] = 0;
  float_tip("成功加入学生会！");
  changed.emit();
}

// The limits are tested before the event runs, so a refused attempt triggers nothing. Experience
// and both counters rise only if the event returns a grade.
void StudentUnionManager::work() {
  Value* data = record();
  EventManager* events = game_.event_manager();
  if (!data || !is_joined()) return;
  if (game_.global()->other_int("energy") < 1) return float_tip("行动点不足");
  if (get_weekly_work_count() >= WORKS_PER_WEEK) return float_tip("本周工作次数已达上限（3次）");
  if (!events) return;
  const std::optional<std::string> grade = events->process_generic_event(WORK_EVENT);
  if (!grade) return;
  engine::Rng& rng = game_.rng();
  // The grade 好 earns 20 to 30 experience, 坏 earns 5 to 10, and any other grade 10 to 20.
  const long long gained = *grade == "好" ? rng.randi_range(20, 30) : *grade == "坏" ? rng.randi_range(5, 10)
                                                                                     : rng.randi_range(10, 20);
  (*data)["experience"] = get_experience() + gained;
  (*data)["semester_work_count"] = get_semester_work_count() + 1;
  (*data)["weekly_work_count"] = get_weekly_work_count() + 1;
  changed.emit();
  request_redraw(game_);
}

bool StudentUnionManager::can_promote() const {
  const int position = get_position();
  // This return must come before the lookup: PROMOTION has four rows, one fewer than POSITIONS, so
  // the top position has none.
  if (position >= TOP_POSITION) return false;
  const Requirement& needs = PROMOTION[static_cast<std::size_t>(position)];
  return get_experience() >= needs.experience && reputation() >= needs.reputation &&
         get_hosted_activities_count() >= needs.hosted_activities;
}

// Experience and hosted events are not spent: a member promoted at 100 experience needs 200 more
// to reach the 300 of the next step.
void StudentUnionManager::promote() {
  Value* data = record();
  if (!data) return;
  if (!can_promote()) return float_tip("晋升条件不满足");
  (*data)["position"] = get_position() + 1;
  // The position is already raised, so the name shown is the new one.
  float_tip(fmt::sprintf("恭喜晋升为%s！", get_position_name()));
  if (AchievementManager* achievements = game_.achievement_manager()) achievements->on_position_changed();
  changed.emit();
}

void StudentUnionManager::weekly_update() {
  Value* data = record();
  if (!data || !is_joined()) return;
  Global& global = *game_.global();
  const Position& row = position_row();
  global.set_other_attr("reputation", global.other_int("reputation") + row.weekly_reputation);
  (*data)["weekly_work_count"] = 0;
  EventManager* events = game_.event_manager();
  // Pay and the reset of the weekly count come earlier, so they happen even when no event can be
  // pushed.
  if (!events) return;
  const HostingStage stage = events->hosting_stage();
  if (stage == HostingStage::NONE || stage == HostingStage::FINISHED) return;
  // The table holds percentages and the event takes fractions: the first position adds between
  // 0.10 and 0.15 a week.
  events->add_hosting_progress(game_.rng().randf_range(row.progress_min, row.progress_max) / 100.0);
}

// Two works in the term expel the member, three keep the membership. The count is compared before
// it is cleared for the new term, so a second call in a row would see zero and expel.
void StudentUnionManager::check_semester_requirement() {
  Value* data = record();
  if (!data || !is_joined()) return;
  if (get_semester_work_count() < WORKS_PER_TERM) {
    (*data)["joined"] = false;
    (*data)["kicked_out"] = true;
    (*data)["just_kicked"] = true;
  }
  (*data)["semester_work_count"] = 0;
}

void StudentUnionManager::check_kick_notification() {
  Value* data = record();
  if (!data || !get_bool(*data, "just_kicked")) return;
  // The flag is cleared after the message, so later calls stay silent.
  message_box(game_, KICKED_MESSAGE);
  (*data)["just_kicked"] = false;
}

void StudentUnionManager::show_interface() {
  if (TipsManager* tips = game_.tips_manager()) tips->open_named(SCREEN);
}

// Membership is not checked here. The count is stored before the achievements are told, so they
// can read the new value.
void StudentUnionManager::increment_hosted_activities() {
  Value* data = record();
  if (!data) return;
  (*data)["hosted_activities_count"] = get_hosted_activities_count() + 1;
  if (AchievementManager* achievements = game_.achievement_manager()) achievements->on_organize_activity();
  changed.emit();
}

}  // namespace veltrano
