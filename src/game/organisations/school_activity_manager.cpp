/*
 * Decides whether the player may enter this term's school activity, opens the matching popup and
 * books the outcome. try_participate checks the week, then the term's flag, then picks contest or
 * quiz by the term's parity. When an activity ends, its reputation goes through
 * apply_reputation_reward, and finish_participation sets the flag that blocks a second entry. All
 * state lives in the Game's services, so every method takes the Game.
 */
#include "game/organisations/school_activity_manager.h"

#include "game/calendar/time_manager.h"
#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/messages/tips_manager.h"
#include "game/meta/achievement_manager.h"
#include "game/state/global.h"

namespace veltrano {

// Without a calendar the week is derived from the running week count, wrapped to
// 1..WEEKS_PER_TERM: the first week after a full term gives 1 again, not 0.
int SchoolActivityManager::week_in_term(const Game& game) {
  if (const TimeManager* time = game.time_manager()) return time->week_in_term;
  const Global* global = game.global();
  const int week = global ? global->current_week : 1;
  return (week - 1) % TimeManager::WEEKS_PER_TERM + 1;
}

// Unlike week_in_term there is no fallback here: without a calendar the answer is false.
bool SchoolActivityManager::is_activity_week(const Game& game) {
  const TimeManager* time = game.time_manager();
  return time && time->week_in_term == ACTIVITY_WEEK;
}

bool SchoolActivityManager::has_participated(const Game& game) {
  const Global* global = game.global();
  return global && get_bool(global->term_date, "is_join_activity");
}

void SchoolActivityManager::set_participated(Game& game, bool value) {
  if (Global* global = game.global()) global->term_date["is_join_activity"] = value;
}

int SchoolActivityManager::get_current_activity_type(const Game& game) {
  const TimeManager* time = game.time_manager();
  if (!time) return CONTEST;
  return time->current_term % 2 == 1 ? CONTEST : QUIZ;
}

void SchoolActivityManager::try_participate(Game& game, const std::string& target) {
  auto refuse = [&](const char* text) {
    if (TipsManager* tips = game.tips_manager()) tips->show_message(text, target);
    else game.log().info(text);
  };
  const int week = week_in_term(game);
  if (week < ACTIVITY_WEEK) return refuse("当前不在活动举办时间，请每学期第 4 周再来参加。");
  if (week > ACTIVITY_WEEK) return refuse("本学期活动已结束，请在第 4 周再来参加。");
  if (has_participated(game)) return refuse("本学期你已经参加过活动，请下学期再来。");
  if (get_current_activity_type(game) == CONTEST) open_campus_star(game);
  else open_one_stop(game);
}

void SchoolActivityManager::open_campus_star(Game& game) {
  // An unregistered popup is skipped silently, and the participation flag stays untouched.
  if (TipsManager* tips = game.tips_manager(); tips && tips->has_popup(CAMPUS_STAR)) tips->open_named(CAMPUS_STAR);
}

void SchoolActivityManager::open_one_stop(Game& game) {
  if (TipsManager* tips = game.tips_manager(); tips && tips->has_popup(ONE_STOP)) tips->open_named(ONE_STOP);
}

// The returned gain is measured, not assumed. Under a cap of 1000, a reward of 100 on 950 would
// report 50; on 1000 the setter changes nothing, so 1100 is written directly and 100 reported.
long long SchoolActivityManager::apply_reputation_reward(Game& game, long long reward) {
  Global* global = game.global();
  if (!global) return 0;
  const long long before = global->other_int("reputation");
  global->set_other_attr("reputation", before + reward);
  const long long after = global->other_int("reputation");
  if (after != before) return after - before;
  global->other_attrs["reputation"] = before + reward;
  return reward;
}

void SchoolActivityManager::finish_participation(Game& game) {
  set_participated(game, true);
  if (AchievementManager* achievements = game.achievement_manager()) achievements->on_campus_activity();
  request_redraw(game);
}

}  // namespace veltrano
