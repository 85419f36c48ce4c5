/*
 * Plays the study and career side of a week through the popups a player would use. Courses are
 * chosen first when there are none, then lessons are taken, and then the computer's mail, resume
 * and job list lead up to a turn of work. Each step looks up the popup it needs by name and skips
 * its part when that is not there, so a refused step does not stop the week. The tally is kept
 * from results seen in the game's state or returned by a press.
 */
#include "game/autoplay/career_autoplay.h"

#include <algorithm>
#include <vector>

#include "game/academics/course_rules.h"
#include "game/academics/course_scores.h"
#include "game/academics/course_select.h"
#include "game/academics/have_class_screen.h"
#include "game/autoplay/popup_answerer.h"
#include "game/campus/location_grid.h"
#include "game/career/computer_desk.h"
#include "game/career/computer_email.h"
#include "game/career/email_detail_popup.h"
#include "game/career/experience_popup.h"
#include "game/career/computer_internship.h"
#include "game/career/computer_resume.h"
#include "game/career/internship_manager.h"
#include "game/core/game.h"
#include "game/data/data_manager.h"
#include "game/events/event_tip.h"
#include "game/messages/tips_manager.h"
#include "game/state/attribute_keys.h"
#include "game/state/global.h"

namespace veltrano {

void CareerAutoplay::play_week() {
  engine::ScreenHost* screens = game_.screen_host();
  auto* main = screens ? dynamic_cast<MainScreen*>(screens->current_model()) : nullptr;
  if (auto* grid = main ? dynamic_cast<LocationGrid*>(main->location_menus()) : nullptr) play_week(*grid);
}

void CareerAutoplay::play_week(LocationGrid& grid) {
  const Global* global = game_.global();
  InternshipManager* market = game_.internship_manager();
  if (!global) return;
  if (selected_courses(*global).empty()) choose_courses(grid);
  // Lessons come before work, so they have the first claim on the week's energy.
  attend_classes(grid);
  if (market && market->is_unlocked() && seeks_internships(style_)) {
    act(grid, {"学校", "图书馆"}, "电脑");
    if (auto* desk = top_popup_named(game_, ComputerDesk::NAME)) {
      desk->press("app:邮件");
      read_mail();
      // Asked after the mail has been read, because an offer accepted there makes the resume and
      // new applications needless this week.
      if (!market->has_job()) {
        desk->press("app:简历");
        complete_resume();
        desk->press("app:找实习");
        apply_for_jobs();
      }
    }
    // The desk and its apps must be gone before the grid is walked again for work.
    close_all();
    if (market->has_job()) work(grid);
    // Asked afresh after the work, so a job that ended during it does not count as a week
    // employed.
    if (market->has_job()) ++tally_.weeks_employed;
  }
  grid.show_initial_locations();
}

// The five courses on offer that suit the play style best, the richest
// first among equals, in the order offered.
void CareerAutoplay::choose_courses(LocationGrid& grid) {
  act(grid, {"学校", "图书馆"}, "电脑");
  if (auto* desk = top_popup_named(game_, ComputerDesk::NAME)) desk->press("app:选课");
  auto* select = dynamic_cast<CourseSelect*>(top_popup_named(game_, CourseSelect::NAME));
  const DataManager* data = game_.data_manager();
  if (select && data) {
    // Each course is ranked once, by its appeal to the style, then its credits.
    struct Ranked {
      // A pair compares its first member before its second, so appeal 2 with 1 credit ranks above
      // appeal 1 with 4 credits.
      std::pair<int, long long> rank;
      std::string name;
    };
    std::vector<Ranked> offered;
    for (const std::string& name : select->offered()) {
      const Value& course = data->get_course_by_name(name);
      const int appeal = course_appeal(style_, attr_key_of_name(get_str(course, "increase_attr_type")),
                                       attr_key_of_name(get_str(course, "decrease_attr_type")));
      offered.push_back({{appeal, course_credits(course)}, name});
    }
    // The comparison is reversed to put the highest rank first, and the stable sort keeps equal
    // ranks in the order offered.
    std::stable_sort(offered.begin(), offered.end(), [](const Ranked& a, const Ranked& b) { return a.rank > b.rank; });
    // The minimum matters: resizing a shorter list up to the full number would append courses
    // without a name.
    offered.resize(std::min(offered.size(), COURSES_PER_TERM));
    for (const Ranked& course : offered) select->on_course_selected(course.name);
    select->press("confirm");
    // Judged by the state after confirming, so a selection the game did not accept is not counted
    // as a term chosen.
    if (check_course_selection_for_class(*game_.global())) ++tally_.terms_chosen;
  }
  close_all();
}

void CareerAutoplay::attend_classes(LocationGrid& grid) {
  Global& global = *game_.global();
  // Still needed after choose_courses, which may have ended without a valid selection.
  if (!check_course_selection_for_class(global)) return;
  act(grid, {"学校", "学院"}, "上课");
  const auto courses = selected_courses(global);  // a lesson changes scores, not the courses
  for (int lesson = 0; lesson < LESSONS_PER_WEEK; ++lesson) {
    // Looked up anew for each lesson, so the loop ends once the class screen is no longer there.
    auto* screen = top_popup_named(game_, HaveClass::NAME);
    if (!screen || global.other_int("energy") < 1) break;
    // The weakest course, the first of equals, each score read once.
    const CourseScores scores(global);
    const std::string* weakest = nullptr;
    long long lowest = 0;
    for (const std::string& course : courses) {
      const long long score = scores.score(course);
      // The strict comparison keeps the first of equals: scores of 40, 30 and 30 pick the second
      // course.
      if (!weakest || score < lowest) {
        weakest = &course;
        lowest = score;
      }
    }
    // The lowest score stands for all of them: once it reaches the cap, no course is below it. The
    // null test covers an empty course list.
    if (!weakest || lowest >= CourseScores::CLASS_CAP) break;  // every course mastered
    const long long energy = global.other_int("energy");
    screen->press("course:" + *weakest);
    // A lesson counts only if it used energy and left its result on show. This must come before
    // close_results, which dismisses the very popup tested here.
    if (global.other_int("energy") < energy && top_popup_named(game_, EventTip::NAME)) ++tally_.lessons;
    close_results();
  }
  close_all();
}

// Accepts the first offer while unemployed.
void CareerAutoplay::read_mail() {
  auto* mailbox = dynamic_cast<ComputerEmail*>(top_popup_named(game_, ComputerEmail::NAME));
  InternshipManager* market = game_.internship_manager();
  // A student with a job leaves the offers unanswered.
  if (!mailbox || !market || market->has_job()) return;
  for (std::size_t i = 0; i < mailbox->items().size(); ++i) {
    if (!mailbox->items()[i].offer) continue;
    mailbox->on_email_selected(i);
    if (auto* offer = top_popup_named(game_, EmailDetailPopup::NAME)) offer->press("accept");
    // One offer is tried per visit, whether or not it could be accepted. Leaving here also means
    // the list is not walked on after the acceptance may have changed it.
    break;
  }
}

// Every experience on offer goes on the resume while there is room.
void CareerAutoplay::complete_resume() {
  auto* resume = dynamic_cast<ComputerResume*>(top_popup_named(game_, ComputerResume::NAME));
  if (!resume) return;
  while (resume->add_visible()) {
    resume->press("add");
    auto* picker = top_popup_named(game_, ExperiencePopup::NAME);
    // A missing picker or a failed pick must end the loop, since the add button could stay visible
    // and the loop would go round for ever.
    if (!picker || !picker->press("pick:0")) break;
  }
  // A picker left behind by a failed pick is closed so that it does not stay over the desk.
  if (auto* picker = top_popup_named(game_, ExperiencePopup::NAME)) picker->close();
}

// The jobs the student would get first, in a random order so that runs try
// different careers, then those asking the least of the resume.
void CareerAutoplay::apply_for_jobs() {
  auto* list = dynamic_cast<ComputerInternship*>(top_popup_named(game_, ComputerInternship::NAME));
  InternshipManager* market = game_.internship_manager();
  if (!list || !market) return;
  // Positions are sorted instead of the tiles, because the apply button is addressed by the tile's
  // place in the list.
  std::vector<std::size_t> order(list->tiles().size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  game_.rng().shuffle(order);
  auto rank = [&](std::size_t i) {
    const Value& job = list->tiles()[i].job;
    const bool would_get = market->check_application_success(job);
    // False sorts before true, so jobs the student would get all rank (false, 0) and stay in
    // shuffled order. The others follow by requirement: (true, 40) comes before (true, 70).
    return std::make_pair(!would_get, would_get ? 0 : get_int(job, "resume_req", 0));
  };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return rank(a) < rank(b); });
  for (std::size_t i : order) {
    // Read again before each press, so applications made earlier count against the weekly limit
    // too.
    if (get_int(game_.global()->internship_data, "weekly_apply_count") >= InternshipManager::WEEKLY_APPLY_LIMIT) break;
    if (list->press("apply:" + std::to_string(i))) ++tally_.applications;
  }
}

void CareerAutoplay::work(LocationGrid& grid) {
  // With no energy left the walk to the office is spared.
  if (game_.global()->other_int("energy") < 1) return;
  act(grid, {"办公楼"}, "实习");
  close_results();
}

void CareerAutoplay::act(LocationGrid& grid, std::initializer_list<const char*> path, const char* action) {
  walk_to_action(grid, std::span(path.begin(), path.size()), action, counts_);
}

void CareerAutoplay::close_results() {
  // The desk stays open under the results its apps show.
  answer_open_popups(game_, [](const engine::PopupModel& popup) {
    const std::string name = popup.name();
    return name == EventTip::NAME || name == SimpleMessage::NAME || name == PopTips::NAME;
  });
}

// Results are answered first, then whatever is still open is closed without an answer, except a
// FloatTip, which is left alone.
void CareerAutoplay::close_all() {
  close_results();
  if (engine::PopupHost* host = game_.popup_host())
    for (const auto& popup : host->open_popups())
      if (popup->name() != FloatTip::NAME) popup->close();
}

}  // namespace veltrano
