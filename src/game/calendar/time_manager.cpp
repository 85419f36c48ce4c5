/*
 * Keeps the calendar of a run and applies what each new week brings. The absolute week number is
 * the source: year, term and week in term are derived from it, and it is copied to Global whenever
 * it moves. advance_to_next_week either runs the weekly cycle or, in a term's last week, hands
 * over to the run flow's summary; start_new_semester then moves the calendar into the next term.
 * Both paths pay the allowance, check sickness, refill energy and clear the turn data before a
 * save is made, so a rule for every week has to be added to both.
 */
#include "game/calendar/time_manager.h"

#include <fmt/printf.h>

#include <algorithm>
#include <vector>

#include "game/core/game.h"
#include "game/core/screen_names.h"
#include "game/data/data_manager.h"
#include "game/events/event_manager.h"
#include "game/messages/tips_manager.h"
#include "game/meta/achievement_manager.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

constexpr const char* DEFAULT_DIET = "均衡饮食";
// Charged for a diet name that DIET_COSTS does not list.
constexpr int UNKNOWN_DIET_COST = 800;
constexpr int WEEKS_PER_YEAR = TimeManager::WEEKS_PER_TERM * TimeManager::TERMS_PER_YEAR;
constexpr int WEEK_START_ENERGY = 7;
constexpr int TERM_START_ENERGY = 7;

// Indexed by year - 1, so it needs an entry for every year that year_in_range accepts; the term
// names below follow the same rule.
constexpr const char* YEAR_NAMES[] = {"大一", "大二", "大三", "大四"};
constexpr const char* TERM_SHORT_NAMES[] = {"上", "下"};
constexpr const char* TERM_LONG_NAMES[] = {"上学期", "下学期"};

constexpr const char* SICK_REMINDER = "你目前处于生病状态，请尽快前往医务室治疗。";
constexpr const char* LAST_SICK_WEEK_WARNING = "再病一周就要因病退学了，快去医务室！";
constexpr const char* FIRED_MESSAGE =
    "由于你连续3周未完成至少1次实习任务，已被公司辞退。\n当前没有实习工作，请通过电脑重新投递简历。";

bool year_in_range(int year) { return year >= 1 && year <= TimeManager::TOTAL_YEARS; }
bool term_in_range(int term) { return term >= 1 && term <= TimeManager::TERMS_PER_YEAR; }

// Week 5 gives "week_5_popup_shown". Marking, testing and erasing the flag all build the key here,
// so they cannot drift apart.
std::string popup_flag_key(int week) { return fmt::format("week_{}_popup_shown", week); }

// The catalogue's record of an attribute, or null when it has none (or there
// is no catalogue): a missing record means the attribute has no bounds.
const Value* attribute_record(const Game& game, const std::string& key) {
  const DataManager* data = game.data_manager();
  if (!data) return nullptr;
  const Value& record = get(data->attributes_data, key);
  return record.is_object() ? &record : nullptr;
}

// A key without a display name comes back unchanged as a view of the caller's text, so the result
// must not outlive the argument.
std::string_view effect_display_name(std::string_view key) {
  if (key == "health") return "健康";
  if (key == "tired") return "疲劳";
  if (key == "tizhi") return "体质";
  return key;
}

}  // namespace

// An unknown diet gives an empty span, so loops over its effects simply do nothing.
std::span<const DietEffect> TimeManager::diet_effects(std::string_view diet) {
  for (const auto& [name, effects] : DIET_EFFECTS)
    if (name == diet) return effects;
  return {};
}

int TimeManager::diet_cost(std::string_view diet) {
  for (const auto& [name, cost] : DIET_COSTS)
    if (name == diet) return cost;
  return UNKNOWN_DIET_COST;
}

TimeManager::TimeManager(Game& game) : game_(game) {}

void TimeManager::start() {
  // The weak pointer no longer locks once the manager is gone, which keeps the deferred call from
  // using a dead object.
  std::weak_ptr<int> alive = alive_;
  game_.scheduler().defer([this, alive] {
    if (alive.lock()) initialize_time_system();
  });
}

// --- calendar ----------------------------------------------------------------

void TimeManager::initialize_time_system() {
  Global* global = game_.global();
  // A stored week of 0 or less means no run is loaded yet: try again next frame.
  if (!global || global->current_week <= 0) {
    start();
    return;
  }

  // The week must be copied before update_time_display, which derives the other calendar fields
  // from it.
  current_week = global->current_week;
  current_diet = global->diet_mode.empty() ? DEFAULT_DIET : global->diet_mode;
  update_time_display();

  // The first week of a run starts with one allowance and one diet effect,
  // just as every later week does through the weekly cycle.
  if (current_week == 1 && !get_bool(global->ui_tips_shown, "first_week_allowance_given")) {
    // The flag set below is kept in Global, so initialising again during week 1 does not pay the
    // allowance or apply the diet twice.
    calculate_and_give_allowance();
    global->ui_tips_shown["first_week_allowance_given"] = true;
    apply_diet_effects();
    refresh_main_scene_display();
    if (TipsManager* tips = game_.tips_manager()) tips->refresh_weekly_tips();
  }

  if (game_.current_screen() == screen_names::MAIN && should_show_weekly_popup()) {
    show_weekly_start_popup();
    mark_weekly_popup_shown();
  }
}

void TimeManager::advance_to_next_week() {
  // Decided before anything else runs, so the hold on saves and the choice of summary or weekly
  // cycle rest on the same answer.
  const bool term_ends = week_in_term >= WEEKS_PER_TERM;
  if (Global* global = game_.global()) record_week_end(*global);
  // Until the next term starts, a restart comes back to this week's end.
  if (Global* global = game_.global(); global && term_ends) global->hold_saves_at_week_end();
  // Dropping out comes before both other paths: when it happens there is neither a summary nor a
  // new week.
  if (check_dropout_conditions()) return;
  // The week number stays as it is during the summary; start_new_semester is what raises it.
  if (term_ends) {
    enter_final_summary();
    return;
  }
  perform_weekly_cycle();
}

// The counters move first because the steps after them read the new week. Adding one to
// week_in_term is enough here, as advance_to_next_week sends the last week of a term elsewhere,
// and the opening message uses it before update_time_display derives it again.
void TimeManager::perform_weekly_cycle() {
  Global* global = game_.global();

  ++current_week;
  ++week_in_term;
  if (global) global->current_week = current_week;

  calculate_and_give_allowance();
  // The diet is applied before the sickness check, so the check sees this week's changes to the
  // attributes.
  apply_diet_effects();
  if (global) global->apply_weekly_sickness_check();
  apply_club_effects();
  if (run_flow_) run_flow_->area_week_steps();
  // Energy is set rather than added to, so unspent points do not carry over into the new week.
  if (global) global->set_other_attr("energy", WEEK_START_ENERGY);
  if (TipsManager* tips = game_.tips_manager()) tips->refresh_weekly_tips();
  refresh_main_scene_display();
  if (global) {
    global->reset_turn_data();
    // Only the current week's opening flag is kept.
    if (global->ui_tips_shown.is_object()) global->ui_tips_shown.erase(popup_flag_key(current_week - 1));
  }
  show_week_opening_messages();
  show_fired_message();
  // The opening was shown just above; the mark stops check_and_show_weekly_popup from repeating it
  // this week.
  mark_weekly_popup_shown();
  update_time_display();

  // The save waits one frame so that everything above has settled.
  std::weak_ptr<int> alive = alive_;
  game_.scheduler().next_frame([this, alive] {
    if (alive.lock()) request_weekly_save();
  });
}

void TimeManager::update_time_display() {
  // Weeks count from 1, so one is taken off before dividing and added back after. Week
  // WEEKS_PER_TERM is thus still the last week of the first term, and the week after it is week 1
  // of the next. Without the shift a term's last week would come out as week 0 of the following
  // term.
  const int w = current_week;
  current_year = (w - 1) / WEEKS_PER_YEAR + 1;
  current_term = ((w - 1) % WEEKS_PER_YEAR) / WEEKS_PER_TERM + 1;
  week_in_term = (w - 1) % WEEKS_PER_TERM + 1;
  display_refresh_requested.emit();
}

std::string TimeManager::get_semester_name() const {
  if (!year_in_range(current_year) || !term_in_range(current_term)) return "未知";
  // Year 1, term 2 gives "大一下".
  return std::string(YEAR_NAMES[current_year - 1]) + TERM_SHORT_NAMES[current_term - 1];
}

std::string TimeManager::get_time_display_text() const {
  if (!year_in_range(current_year) || !term_in_range(current_term)) return "未知时间";
  return fmt::sprintf("%s 第%d周", get_semester_name(), week_in_term);
}

void TimeManager::refresh_main_scene_display() { display_refresh_requested.emit(); }

// --- the week's opening message ------------------------------------------------

bool TimeManager::should_show_weekly_popup() const {
  // Week 1 opens with the main screen's own first tips instead.
  if (current_week == 1) return false;
  const Global* global = game_.global();
  if (!global) return false;
  return !get_bool(global->ui_tips_shown, popup_flag_key(current_week));
}

void TimeManager::check_and_show_weekly_popup() {
  if (!should_show_weekly_popup()) return;
  show_weekly_start_popup();
  mark_weekly_popup_shown();
}

void TimeManager::show_weekly_start_popup() {
  const std::string message = generate_weekly_start_message();
  if (TipsManager* tips = game_.tips_manager())
    tips->show_message(message);
  else
    game_.log().info(message);
}

void TimeManager::mark_weekly_popup_shown() {
  if (Global* global = game_.global()) global->ui_tips_shown[popup_flag_key(current_week)] = true;
}

std::string TimeManager::generate_weekly_start_message() const {
  // Year and term fall back separately, so the sentence stays whole even when one of them is out
  // of range.
  const char* year = year_in_range(current_year) ? YEAR_NAMES[current_year - 1] : "未知年级";
  const char* term = term_in_range(current_term) ? TERM_LONG_NAMES[current_term - 1] : "未知学期";
  return fmt::format("当前{}{}，第{}周，去除饮食开支，获得零花钱{}元，身体状态根据饮食方式发生了细微变化", year, term,
                     week_in_term, weekly_allowance());
}

// --- allowance, diet, club ------------------------------------------------------

long long TimeManager::weekly_allowance() const {
  // The family's money for the term, less the term's diet cost, is shared over its weeks. A family
  // amount of 800 with a diet costing 800 gives 0; a diet that costs far more than the family
  // gives makes the result negative, and the weekly payment then lowers the money.
  const Global* global = game_.global();
  if (!global) return 0;
  // Whole-number division truncates toward zero, as the rule asks.
  return (global->family - diet_cost(current_diet)) / WEEKS_PER_TERM;
}

void TimeManager::calculate_and_give_allowance() {
  Global* global = game_.global();
  if (!global) return;
  // The resource setter keeps money within the catalogue's bounds.
  global->set_other_attr("money", global->other_int("money", 0) + weekly_allowance());
  refresh_main_scene_display();
}

void TimeManager::apply_diet_effects() {
  Global* global = game_.global();
  if (!global) return;
  // A key is looked up among the resources first and then among the attributes; one found in
  // neither is skipped. Resources go through their setter, while attributes are written directly
  // and so are bounded here.
  for (const DietEffect& effect : diet_effects(current_diet)) {
    const std::string key(effect.key);
    if (has(global->other_attrs, key)) {
      global->set_other_attr(key, global->other_int(key, 0) + effect.change);
    } else if (has(global->attrs, key)) {
      long long value = get_int(global->attrs, key, 0) + effect.change;
      if (const Value* record = attribute_record(game_, key)) {
        // A record without its own bounds uses 5 and 999: a value of 6 with a change of -3 becomes
        // 3 and is raised to 5. Without a record the sum is stored as it is.
        const long long lo = get_int(*record, "min_value", 5);
        const long long hi = get_int(*record, "max_value", 999);
        value = std::max(lo, std::min(value, hi));
      }
      global->attrs[key] = value;
    }
  }
  // Told once, after all the effects are in, so achievements are judged on the final values.
  if (AchievementManager* achievements = game_.achievement_manager()) achievements->on_stat_changed();
}

void TimeManager::apply_club_effects() {
  Global* global = game_.global();
  if (!global || global->joined_club.empty()) return;
  // The gain, 5 to 10 inclusive, is drawn before the club is matched. A club with no skill here
  // therefore still uses up a random number, and moving the draw would shift every later one in
  // the run.
  const long long gain = game_.rng().randi_range(5, 10);
  const std::string& club = global->joined_club;
  std::string skill;
  if (club == "动漫社")
    skill = "sheji";
  else if (club == "音乐社")
    skill = "yinyue";
  else if (club == "篮球社")
    skill = "yundong";
  else
    return;
  long long value = get_int(global->attrs, skill, 0) + gain;
  // The gain is positive, so only the upper bound matters: 995 plus 8 is 1003, stored as 999 when
  // the record gives no maximum.
  if (const Value* record = attribute_record(game_, skill)) value = std::min(value, get_int(*record, "max_value", 999));
  global->attrs[skill] = value;
}

// An unknown name changes nothing. A known one is stored here and in Global, and its cost and
// effects count from the next time they are applied.
void TimeManager::set_diet_mode(const std::string& diet_type) {
  for (const auto& [name, cost] : DIET_COSTS) {
    if (name != diet_type) continue;
    current_diet = diet_type;
    if (Global* global = game_.global()) global->diet_mode = diet_type;
    return;
  }
}

int TimeManager::get_diet_cost() const { return diet_cost(current_diet); }

std::string TimeManager::get_diet_switch_tip_text(const std::string& diet) const {
  bool known = false;
  // A diet counts as known when it has a cost, even if it has no effects; the shorter text below
  // covers that case.
  for (const auto& [name, cost] : DIET_COSTS) known = known || name == diet;
  if (!known) return "";

  std::string effects;
  for (const DietEffect& effect : diet_effects(diet)) {
    if (!effects.empty()) effects += "，";
    // The plus flag prints the sign of gains too, so a health change of 2 reads "健康+2".
    effects += fmt::sprintf("%s%+d", effect_display_name(effect.key), effect.change);
  }
  if (effects.empty()) return fmt::sprintf("已切换为「%s」。学期饮食支出%d元（影响每周零花钱）。", diet, diet_cost(diet));
  return fmt::sprintf("已切换为「%s」。学期饮食支出%d元（影响每周零花钱）。每周属性影响：%s。", diet, diet_cost(diet),
                      effects);
}

// --- week ends, term ends and the end of the run ---------------------------------

void TimeManager::set_run_flow(std::unique_ptr<RunFlow> flow) { run_flow_ = std::move(flow); }

// Without a run flow nobody drops out, and the week end goes on.
bool TimeManager::check_dropout_conditions() { return run_flow_ && run_flow_->check_dropout_conditions(); }

void TimeManager::enter_final_summary() {
  if (run_flow_) run_flow_->enter_final_summary();
}

void TimeManager::trigger_game_ending() {
  if (run_flow_) run_flow_->trigger_game_ending();
}

// The term-change counterpart of perform_weekly_cycle. It applies no diet or club effects and
// shows no opening message, and it saves at once instead of waiting a frame.
void TimeManager::start_new_semester() {
  Global* global = game_.global();
  // The summary is over: from here on the saves hold the new term.
  if (global) global->release_held_save();
  ++current_week;
  if (global) global->current_week = current_week;
  // Deriving the fields again turns the week after a term's last into week 1 of the next term, and
  // of the next year when needed.
  update_time_display();
  calculate_and_give_allowance();
  if (!global) return;

  global->apply_weekly_sickness_check();
  if (global->ui_tips_shown.is_object()) global->ui_tips_shown.erase(popup_flag_key(current_week - 1));
  global->set_other_attr("energy", TERM_START_ENERGY);
  // Either condition is enough: feeling 91 earns the 2 health whatever the tiredness, while
  // feeling 90 with tired 10 earns nothing. It follows the sickness check, so the bonus cannot
  // influence this week's result.
  if (global->other_int("feeling", 100) > 90 || global->other_int("tired", 0) < 10)
    global->set_other_attr("health", global->other_int("health", 100) + 2);
  global->reset_turn_data();
  // The new term starts with fresh weekly limits: union works and
  // internship applications count from zero again (the term change skips
  // the weekly updates that would otherwise reset them).
  if (global->student_union_data.is_object()) global->student_union_data["weekly_work_count"] = 0;
  if (global->internship_data.is_object()) global->internship_data["weekly_apply_count"] = 0;
  if (EventManager* events = game_.event_manager()) events->reset_hosting_invite_weekly();
  if (run_flow_) run_flow_->area_term_steps();
  // Kept last so that the save holds the refilled energy and the cleared counters.
  global->weekly_save(current_week);
}

Value TimeManager::get_current_term_info() const {
  return Value{{"year", current_year},
               {"term", current_term},
               {"week_in_term", week_in_term},
               {"total_weeks", TOTAL_WEEKS},
               {"is_last_week", week_in_term >= WEEKS_PER_TERM},
               {"is_graduation", is_graduation_time()}};
}

// --- the week's closing messages and save -----------------------------------------

void TimeManager::show_week_opening_messages() {
  // The list order is the reading order: opening, health note, sickness reminder. The last warning
  // floats separately, so it does not wait for the sequence to be read.
  std::vector<std::string> messages{generate_weekly_start_message()};
  Global* global = game_.global();
  // Why health changed at the week end, in one line after the opening.
  if (global) {
    if (std::string note = global->take_health_note(); !note.empty()) messages.push_back(std::move(note));
  }
  const bool sick = global && global->is_player_sick();
  if (sick) messages.emplace_back(SICK_REMINDER);
  // One more sick week end and the student drops out: say so while there is time.
  const bool last_sick_week =
      sick && global->consecutive_sickness_weeks == Global::SICK_WEEK_ENDS_TO_DROP_OUT - 1;
  if (TipsManager* tips = game_.tips_manager()) {
    tips->show_sequence(messages);
    if (last_sick_week) tips->show_float(LAST_SICK_WEEK_WARNING);
    return;
  }
  for (const std::string& message : messages) game_.log().info(message);
  if (last_sick_week) game_.log().info(LAST_SICK_WEEK_WARNING);
}

void TimeManager::show_fired_message() {
  Global* global = game_.global();
  if (!global || !get_bool(global->internship_data, "show_fired_popup")) return;
  if (TipsManager* tips = game_.tips_manager())
    tips->show_message(FIRED_MESSAGE);
  else
    game_.log().info(FIRED_MESSAGE);
  // Cleared once shown, so one dismissal is announced a single time.
  global->internship_data["show_fired_popup"] = false;
}

void TimeManager::request_weekly_save() {
  // Without a save service listening, the request is only logged.
  if (week_saved_requested.size() == 0) game_.log().infof("第%d周存档", current_week);
  week_saved_requested.emit(current_week);
}

}  // namespace veltrano
