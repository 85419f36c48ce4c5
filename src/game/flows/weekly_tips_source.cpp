/*
 * Turns the state of a run into the list of weekly reminders. The installed source captures the
 * game by reference and reads nothing until the tips service calls it, so each rebuild gathers
 * fresh facts and hands them straight to compile_weekly_tips. An absent event, time or internship
 * manager leaves its fact unset, which keeps the matching reminder out of the list.
 */
#include "game/flows/weekly_tips_source.h"

#include "game/calendar/time_manager.h"
#include "game/career/computer_email.h"
#include "game/core/game.h"
#include "game/events/event_manager.h"
#include "game/messages/tips_manager.h"
#include "game/messages/weekly_tips.h"
#include "game/organisations/school_activity_manager.h"
#include "game/state/global.h"
#include "game/state/life_philosophy.h"

namespace veltrano {

namespace {

std::optional<WeeklyTipFacts::Hosting> hosting_fact(const Game& game) {
  const EventManager* events = game.event_manager();
  if (!events) return std::nullopt;
  switch (events->hosting_stage()) {
    case HostingStage::NONE: return WeeklyTipFacts::Hosting::None;
    case HostingStage::FINISHED: return WeeklyTipFacts::Hosting::Finished;
    // Any stage other than NONE and FINISHED counts as preparing, so a stage added to the enum
    // lands here too.
    default: return WeeklyTipFacts::Hosting::Preparing;
  }
}

std::optional<WeeklyTipFacts::Internship> internship_fact(const Game& game, const Global& global) {
  if (!game.internship_manager()) return std::nullopt;
  WeeklyTipFacts::Internship job;
  job.has_job = global.has_job();
  job.done_this_week = get_int(global.internship_data, "weekly_work_count", 0);
  const Value& requirements = get(get(global.internship_data, "current_job"), "requirements");
  // A job that states no weekly_work asks for 1 a week, while a missing count of work done is
  // taken as 0.
  job.required_per_week = get_int(requirements, "weekly_work", 1);
  return job;
}

// A group opens once the attributes add up to its score: the sum, the same
// for every group, is worked out once.
bool philosophy_ready(const Game& game) {
  const long long total = LifePhilosophyManager::get_total_attributes(game);
  for (std::size_t g = 0; g < LifePhilosophyManager::GROUPS.size(); ++g) {
    const bool open = total >= LifePhilosophyManager::GROUPS[g].unlock_score;
    // One open group without a chosen option is enough, and a total equal to unlock_score already
    // opens a group.
    if (open && LifePhilosophyManager::get_selected_option(game, static_cast<int>(g)).empty()) return true;
  }
  return false;
}

WeeklyTipFacts gather(const Game& game) {
  WeeklyTipFacts facts;
  const Global* global = game.global();
  // The facts keep their defaults without the global state, which the lines below dereference
  // unchecked.
  if (!global) return facts;
  facts.courses_chosen = entry_count(get(global->course_selection, "selected_courses")) > 0;
  facts.union_member = get_bool(global->student_union_data, "joined", false);
  facts.hosting = hosting_fact(game);
  if (SchoolActivityManager::is_activity_week(game) && !SchoolActivityManager::has_participated(game))
    facts.activity_to_join =
        SchoolActivityManager::get_current_activity_type(game) == SchoolActivityManager::CONTEST ? "校园之星" : "一站到底";
  // Reaches 0 when week_in_term equals WEEKS_PER_TERM, and the tips then announce the exam week.
  if (const TimeManager* time = game.time_manager()) facts.weeks_in_term_left = TimeManager::WEEKS_PER_TERM - time->week_in_term;
  facts.internship = internship_fact(game, *global);
  facts.current_week = global->current_week;
  facts.unread_mail = has_unread_mail(*global);
  facts.philosophy_ready = philosophy_ready(game);
  return facts;
}

}  // namespace

void install_weekly_tips(Game& game) {
  if (TipsManager* tips = game.tips_manager())
    tips->set_weekly_tips_source([&game] { return compile_weekly_tips(gather(game)); });
}

}  // namespace veltrano
