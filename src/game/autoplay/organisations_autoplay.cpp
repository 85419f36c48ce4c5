/*
 * Plays one week of campus organisations by walking the grid to a place, pressing controls on the
 * popup that opens and then clearing all that is left open. Each activity first checks the game
 * state for whether it is worth the visit, and mostly judges success by how that state changed,
 * not by what the press returned. The activities draw on the same action points and money, so
 * their order sets who is served first. Only the tally and the year of the last hosted event are
 * kept between weeks.
 */
#include "game/autoplay/organisations_autoplay.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/autoplay/grid_walk.h"
#include "game/autoplay/popup_answerer.h"
#include "game/calendar/time_manager.h"
#include "game/campus/location_grid.h"
#include "game/campus/main_screen.h"
#include "game/core/game.h"
#include "game/events/event_manager.h"
#include "game/events/event_tip.h"
#include "game/messages/tips_manager.h"
#include "game/organisations/campus_star.h"
#include "game/organisations/club_popups.h"
#include "game/organisations/clubs.h"
#include "game/organisations/hosting_screens.h"
#include "game/organisations/one_stop.h"
#include "game/organisations/school_activity_manager.h"
#include "game/organisations/student_union_manager.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

constexpr int WEEKS_PER_YEAR = 16;
constexpr int EVENT_BUDGET = 500;
// The popups close_all() closes directly. Others are left to the general answering of popups.
constexpr std::array<std::string_view, 8> OWN_POPUPS{
    StudentUnionManager::SCREEN, MyClubPopup::NAME,    ClubActivityPopup::NAME, CampusStar::NAME,
    OneStop::NAME,               HostingEventEmpty::NAME, HostingEventSetup::NAME, HostingEventStatus::NAME};

// Weeks count from 1, so week 16 is still year 1 and week 17 opens year 2.
int year_of(int week) { return (week - 1) / WEEKS_PER_YEAR + 1; }

}  // namespace

void OrganisationsAutoplay::play_week() {
  engine::ScreenHost* screens = game_.screen_host();
  auto* main = screens ? dynamic_cast<MainScreen*>(screens->current_model()) : nullptr;
  if (auto* grid = main ? dynamic_cast<LocationGrid*>(main->location_menus()) : nullptr) play_week(*grid);
}

void OrganisationsAutoplay::play_week(LocationGrid& grid) {
  // A sick student keeps the week's points for the doctor.
  if (!game_.global() || game_.global()->is_player_sick()) return;
  // The club comes after the union and tests the action points afresh, so it gets only what the
  // union's works have left.
  school_activity(grid);
  hosting(grid);
  student_union(grid);
  club(grid);
  club_competition(grid);
  grid.show_initial_locations();
}

void OrganisationsAutoplay::student_union(LocationGrid& grid) {
  StudentUnionManager* union_manager = game_.student_union_manager();
  if (!union_manager || union_manager->is_kicked_out() || !joins_union(style_)) return;
  // A member passes whatever can_join() says; only an outsider needs to qualify.
  if (!union_manager->is_joined() && !union_manager->can_join()) return;
  walk_to(grid, std::array{"学校", "学院"}, "学生会");
  engine::PopupModel* office = top_popup_named(game_, StudentUnionManager::SCREEN);
  if (!office) return close_all();
  if (!union_manager->is_joined()) office->press("join");
  const Global& global = *game_.global();
  // Works tire and wear the mood down: a tired or glum student leaves the
  // points to rest, and catches up on the term's three only near its end.
  // An organiser minds only wear, and at the top works only the term's
  // three: more would build management past what its aim wants.
  auto wants_work = [&] {
    // Both tests read live values, so each work done can change the answer for the next. For
    // example, an all-rounder at tiredness 30 and mood 55 isn't fit: it stops in week 5 of the
    // term, but from week 6 goes on until the term's works are done.
    const bool term_short = union_manager->get_semester_work_count() < StudentUnionManager::WORKS_PER_TERM;
    const bool organiser = style_ == PlayStyle::Organiser;
    if (organiser && union_manager->get_position() >= StudentUnionManager::TOP_POSITION) return term_short;
    const bool fit = organiser ? global.other_int("tired") < ORGANISER_TIRED
                               : global.other_int("tired") < FIT_TIRED && global.other_int("feeling") >= FIT_MOOD;
    return fit || (term_short && week_in_term() >= CATCH_UP_WEEK);
  };
  while (union_manager->is_joined() && global.other_int("energy") > 0 &&
         union_manager->get_weekly_work_count() < StudentUnionManager::WORKS_PER_WEEK && wants_work()) {
    const long long works = union_manager->get_weekly_work_count();
    office->press("work");
    // An unchanged count means the work was refused. Without this exit the loop would press the
    // same button for ever.
    if (union_manager->get_weekly_work_count() == works) break;
    ++tally_.union_works;
    // The work's result goes before the next work.
    while (engine::PopupModel* tip = top_popup_named(game_, EventTip::NAME)) tip->close();
  }
  while (union_manager->can_promote()) {
    office->press("promote");
    ++tally_.promotions;
  }
  close_all();
}

void OrganisationsAutoplay::club(LocationGrid& grid) {
  Global& global = *game_.global();
  const Club* joined = find_club(global.joined_club);
  if (!joined) {
    // Takes the first club in the table's order whose skill is high enough, not the one the
    // student is best at.
    const auto eligible = std::find_if(CLUB_CONFIG.begin(), CLUB_CONFIG.end(), [&](const Club& club) {
      return get_int(global.attrs, club.skill, 0) >= CLUB_SKILL_NEEDED;
    });
    if (eligible == CLUB_CONFIG.end() || global.other_int("money") < CLUB_FEE + RESERVE) return;
    walk_to(grid, std::array{"社团"}, "我的社团");
    if (engine::PopupModel* popup = top_popup_named(game_, MyClubPopup::NAME)) popup->press(std::string(eligible->name));
    return close_all();
  }
  if (global.other_int("energy") < SPARE_ENERGY) return;
  walk_to(grid, std::array{"社团"}, "我的社团");
  if (engine::PopupModel* popup = top_popup_named(game_, MyClubPopup::NAME)) {
    const long long energy = global.other_int("energy");
    popup->press("practice");
    // A practice counts only if it cost action points, so a refused one leaves the tally alone.
    if (global.other_int("energy") < energy) ++tally_.practices;
  }
  close_all();
}

// Only when the opponents look weaker, and with money to spare.
void OrganisationsAutoplay::club_competition(LocationGrid& grid) {
  Global& global = *game_.global();
  if (global.other_int("energy") < SPARE_ENERGY || global.other_int("money") < COMPETITION_FEE + RESERVE) return;
  // This flag marks the week's competition as entered. It is read again after the press to see
  // whether the entry went through.
  if (get_bool(global.turn_date, "is_club_activity")) return;
  const ClubCompetition& competition = competition_of_week(global.current_week);
  const double strength = calculate_opponent_strength_range(global.current_week);
  // The label's text is itself the test, so this literal must stay the same as the one
  // strength_label() gives for a weaker opponent.
  if (strength_label(strength, get_int(global.attrs, competition.skill, 0)) != "稍逊一筹") return;
  walk_to(grid, std::array{"社团"}, "社团活动");
  if (engine::PopupModel* popup = top_popup_named(game_, ClubActivityPopup::NAME); popup && popup->press("participate"))
    tally_.competitions += get_bool(global.turn_date, "is_club_activity") ? 1 : 0;
  close_all();
}

void OrganisationsAutoplay::school_activity(LocationGrid& grid) {
  if (!SchoolActivityManager::is_activity_week(game_) || SchoolActivityManager::has_participated(game_)) return;
  walk_to(grid, std::array{"学校", "活动中心"}, "参加活动");
  if (auto* contest = dynamic_cast<CampusStar*>(top_popup_named(game_, CampusStar::NAME))) {
    const Global& global = *game_.global();
    // On a tie the earlier entry of the map wins.
    const auto best = std::max_element(
        CampusStar::SKILL_MAP.begin(), CampusStar::SKILL_MAP.end(), [&](const auto& a, const auto& b) {
          return get_int(global.attrs, a.skill, 0) < get_int(global.attrs, b.skill, 0);
        });
    contest->press(std::string(best->key));
  } else if (auto* quiz = dynamic_cast<OneStop*>(top_popup_named(game_, OneStop::NAME))) {
    quiz->press("start");
    // Some answers right, some wrong: a guess among the options.
    for (std::size_t guard = 0; quiz->panel() == OneStop::Panel::Quiz && guard < OneStop::QUESTIONS; ++guard) {
      const std::size_t options = quiz->option_labels().size();
      // Stops before a random pick among no options.
      if (options == 0) break;
      quiz->on_option_pressed(game_.rng().pick_index(options));
    }
  }
  // The manager's record decides, so opening the popup without taking part adds nothing.
  if (SchoolActivityManager::has_participated(game_)) ++tally_.school_activities;
  close_all();
}

void OrganisationsAutoplay::hosting(LocationGrid& grid) {
  EventManager* events = game_.event_manager();
  if (!events) return;
  if (events->hosting_stage() == HostingStage::FINISHED) {
    walk_to(grid, std::array{"学校", "活动中心"}, "举办活动");
    // The visit itself holds the prepared event; a stage back at NONE shows that it took place.
    // The return below puts off planning the next event to a later week, even for an organiser.
    if (events->hosting_stage() == HostingStage::NONE) ++tally_.events_hosted;
    return close_all();
  }
  if (events->hosting_stage() == HostingStage::NONE && (style_ == PlayStyle::Organiser || !hosted_this_year()))
    plan_event(grid);
}

// An event in the student's best field, at the smallest scale.
void OrganisationsAutoplay::plan_event(LocationGrid& grid) {
  const Global& global = *game_.global();
  // With a budget of 500 and a reserve of 300, planning needs at least 800.
  if (global.other_int("money") < EVENT_BUDGET + RESERVE) return;
  walk_to(grid, std::array{"学校", "活动中心"}, "举办活动");
  if (engine::PopupModel* empty = top_popup_named(game_, HostingEventEmpty::NAME)) empty->press("host");
  if (engine::PopupModel* setup = top_popup_named(game_, HostingEventSetup::NAME)) {
    const auto best = std::max_element(HOSTING_TYPES.begin(), HOSTING_TYPES.end(), [&](const auto& a, const auto& b) {
      return get_int(global.attrs, a.skill, 0) < get_int(global.attrs, b.skill, 0);
    });
    setup->press(std::string(best->name));
    setup->press(std::string(HOSTING_SCALES.front().name));
    // Nothing reads the budget back: the presses are counted from the minimum, so this relies on
    // the popup opening there. It stops at the first step that reaches 500 or more.
    for (int budget = HOSTING_MIN_BUDGET; budget < EVENT_BUDGET; budget += HOSTING_BUDGET_STEP) setup->press("budget+");
    setup->press("confirm");
  }
  const EventManager* events = game_.event_manager();
  // The year is noted only once the event has really started, so a refused plan is tried again
  // next week. The initial 0 matches no year, as years start at 1.
  if (events && events->hosting_stage() != HostingStage::NONE) last_hosting_year_ = year_of(global.current_week);
  close_all();
}

int OrganisationsAutoplay::week_in_term() const {
  // Counts from 1 and starts over each term, so a term's last week gives WEEKS_PER_TERM and not 0.
  return (game_.global()->current_week - 1) % TimeManager::WEEKS_PER_TERM + 1;
}

bool OrganisationsAutoplay::hosted_this_year() const {
  return last_hosting_year_ == year_of(game_.global()->current_week);
}

void OrganisationsAutoplay::close_all() {
  // The organisations' own popups close as their close buttons would; the
  // results and messages they leave are read as every player reads them.
  if (engine::PopupHost* host = game_.popup_host())
    for (const auto& popup : host->open_popups())
      if (std::find(OWN_POPUPS.begin(), OWN_POPUPS.end(), popup->name()) != OWN_POPUPS.end()) popup->close();
  // Runs even without a popup host, and after the closing above, so it also meets messages that
  // closing brought up.
  answer_open_popups(game_);
}

}  // namespace veltrano
