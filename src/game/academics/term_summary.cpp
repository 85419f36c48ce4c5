/*
 * Closes a term in four steps: intro, scores, ranking and attribute growth. The constructor works
 * out the results once, and the steps show these stored values. on_next_pressed only moves forward
 * and does the writing on the way: the scholarship on entering the ranking, the credits on
 * entering the growth step, and the diary note on leaving it. Leaving then either triggers the
 * game's ending or resets the course data for the next term, saves and returns to the main screen.
 * Once left_ is set, further presses are refused.
 */
#include "game/academics/term_summary.h"

#include <fmt/printf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "game/academics/course_rules.h"
#include "game/academics/transcript.h"
#include "game/calendar/time_manager.h"
#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/core/screen_names.h"
#include "game/data/data_manager.h"
#include "game/messages/tips_manager.h"
#include "game/people/npc_manager.h"
#include "game/meta/achievement_manager.h"
#include "game/state/attribute_keys.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

constexpr double MIN_UNIFORM = 0.0001;  // keeps the logarithm finite
constexpr double GPA_MEAN = 3.0;
constexpr double GPA_SPREAD = 0.5;
constexpr double GPA_LOW = 2.4;
constexpr double GPA_HIGH = 3.9;
constexpr double GPA_WITHOUT_SCORES = 3.0;
constexpr double TOP_GPA = 4.0;

// Indexed by place minus one; the length of the array also decides how many places are paid.
constexpr std::array<long long, 3> SCHOLARSHIPS{300, 200, 100};

constexpr std::array<const char*, 10> MADE_UP_SURNAMES{"张", "李", "王", "刘", "陈", "杨", "赵", "黄", "周", "吴"};
constexpr std::array<const char*, 10> MADE_UP_GIVEN_NAMES{"伟", "芳", "娜", "敏", "静", "丽", "强", "磊", "军", "洋"};

// The growth step lists the attributes in this order.
constexpr std::array<std::string_view, 16> GROWTH_ORDER{"zhishang", "qingshang", "tizhi",  "meili",
                                                        "yongqi",   "shenmei",   "ganshou", "pinde",
                                                        "sheji",    "yinyue",    "jisuanji", "guanli",
                                                        "yundong",  "biaoyan",   "xiezuo",  "waiyu"};

// Weeks count from 1, so the subtraction keeps a term's last week inside it: week WEEKS_PER_TERM
// gives 1 and the week after it gives 2.
int term_number(int week) { return (week - 1) / TimeManager::WEEKS_PER_TERM + 1; }

}  // namespace

// --- ranking students and snapshots ----------------------------------------------

namespace ranking_students {

// The Box-Muller transform turns two uniform draws into a normally distributed z, which is scaled
// around 3.0 with a spread of 0.5. z = 1 gives 3.5, z = 2 gives 4.0 and is held at 3.9, z = -2
// gives 2.0 and is lifted to 2.4. A drawn student therefore never reaches TOP_GPA.
double generate_random_gpa(engine::Rng& rng) {
  const double u1 = std::max(rng.randf(), MIN_UNIFORM);
  const double u2 = std::max(rng.randf(), MIN_UNIFORM);
  const double z = std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
  const double gpa = std::clamp(GPA_MEAN + GPA_SPREAD * z, GPA_LOW, GPA_HIGH);
  return std::round(gpa * 10.0) / 10.0;  // halves away from zero
}

Value generate_ranking_student(Game& game, const std::string& gender) {
  DataManager* data = game.data_manager();
  // Without a data manager the name is NPC and a drawn number, which can repeat between students.
  const std::string name =
      data ? data->generate_random_name(gender) : fmt::sprintf("NPC%d", game.rng().randi_range(0, 999));
  return Value{{"name", name}, {"gender", gender}, {"gpa", generate_random_gpa(game.rng())}};
}

// Does nothing once the list holds both halves. A shorter list is replaced as a whole, not topped
// up, and the new one is built aside before it is moved into Global.
void ensure_ranking_students_generated(Game& game) {
  Global* global = game.global();
  if (!global) return;
  if (global->ranking_students.is_array() && global->ranking_students.size() >= 2 * COUNT_PER_GENDER) return;
  Value students = Value::array();
  for (const char* gender : {"male", "female"})
    for (int i = 0; i < COUNT_PER_GENDER; ++i) students.push_back(generate_ranking_student(game, gender));
  global->ranking_students = std::move(students);
}

}  // namespace ranking_students

// Copies the present values as the baseline for later comparison; work_out_changes subtracts the
// attribute snapshot in every term but the first.
void update_last_term_snapshots(Global& global) {
  global.last_term_attrs_snapshot = global.attrs;
  global.last_term_other_attrs_snapshot = global.other_attrs;
  global.last_term_total_credits = global.total_credits;
}

// --- opening -----------------------------------------------------------------------

TermSummary::TermSummary(Game& game) : game_(game) {
  Global* global = game_.global();
  if (global && (!global->ranking_students.is_array() || global->ranking_students.empty())) {
    ranking_students::ensure_ranking_students_generated(game_);
    global->save_game();
  }
  // The scores must come first, since the ranking places the player by player_gpa_. The changes
  // are worked out here, at opening, because add_term_credits later overwrites the snapshot they
  // are measured against.
  work_out_scores();
  work_out_ranking();
  work_out_changes();
}

void TermSummary::work_out_scores() {
  const Global* global = game_.global();
  if (!global) return;
  long long sum = 0;
  // Every selected course counts in the average, but only a score of at least PASS_SCORE brings
  // its credit.
  for (const std::string& course : selected_courses(*global)) {
    const long long score = transcript::estimated_score(*global, course);
    scores_.push_back({course, score});
    sum += score;
    if (score >= transcript::PASS_SCORE) term_credits_ += transcript::course_credit(game_, course);
  }
  // The average score is converted, not the single scores: 90 and 50 go into gpa_of as 70. Without
  // courses the test avoids a division by zero and the grade point is 3.0.
  player_gpa_ = scores_.empty() ? GPA_WITHOUT_SCORES
                                : transcript::gpa_of(static_cast<double>(sum) / static_cast<double>(scores_.size()));
  // Worked out while total_credits still lacks this term. Doing it again after add_term_credits
  // would count the term twice.
  credits_after_term_ = global->total_credits + term_credits_;
}

void TermSummary::work_out_ranking() {
  // The class is the roster, met or not; without one, twenty students drawn
  // for the term. Either way the students are ranked by grade point, keeping
  // their own order among equals.
  if (const NPCManager* npcs = game_.npc_manager()) {
    // The roster is ranked as it is, so no name is moved while sorting.
    std::vector<const NPCData*> roster = npcs->get_all_npcs_sorted();
    // Sorting from high to low is also what the binary search for the player's place below depends
    // on.
    std::stable_sort(roster.begin(), roster.end(), [](const NPCData* a, const NPCData* b) { return a->gpa > b->gpa; });
    ranking_.reserve(roster.size() + 1);
    for (const NPCData* npc : roster) ranking_.push_back({npc->name, npc->gpa, false});
  } else {
    engine::Rng& rng = game_.rng();
    for (int i = 0; i < MADE_UP_STUDENTS; ++i) {
      std::string student = MADE_UP_SURNAMES[rng.pick_index(MADE_UP_SURNAMES.size())];
      student += MADE_UP_GIVEN_NAMES[rng.pick_index(MADE_UP_GIVEN_NAMES.size())];
      ranking_.push_back({student, ranking_students::generate_random_gpa(rng), false});
    }
    std::stable_sort(ranking_.begin(), ranking_.end(),
                     [](const RankingEntry& a, const RankingEntry& b) { return a.gpa > b.gpa; });
  }
  const Global* global = game_.global();
  // The player comes after the students with an equal grade point, except
  // that a perfect grade point always leads the class.
  const auto place = player_gpa_ >= TOP_GPA
                         ? ranking_.begin()
                         : std::upper_bound(ranking_.begin(), ranking_.end(), player_gpa_,
                                            [](double gpa, const RankingEntry& e) { return gpa > e.gpa; });
  // Among 3.8, 3.5, 3.5 and 3.1, a player at 3.5 goes in before the 3.1 and is fourth. At 4.0 the
  // player goes in first, even ahead of classmates who also have 4.0.
  ranking_.insert(place, {global ? global->player_name : "", player_gpa_, true});
}

void TermSummary::work_out_changes() {
  const Global* global = game_.global();
  if (!global) return;
  const bool first_term = global->current_week <= TimeManager::WEEKS_PER_TERM;
  // The first term is measured against the values from the start of the game; later terms use the
  // snapshot taken by the previous summary.
  const Value& baseline = first_term ? global->initial_attrs_snapshot : global->last_term_attrs_snapshot;
  for (std::string_view key : GROWTH_ORDER) {
    // An attribute the student lacks stays at 0 with no change, so the growth step still lists it.
    // One missing only from the baseline counts from 0: a current 12 is then a change of 12.
    AttrChange change{std::string(attr_name_of_key(key)), 0, 0};
    if (has(global->attrs, key)) {
      change.current = get_int(global->attrs, key, 0);
      change.change = change.current - get_int(baseline, key, 0);
    }
    changes_.push_back(std::move(change));
  }
}

// --- what the steps show ------------------------------------------------------------

int TermSummary::player_place() const {
  // work_out_ranking always inserts one player entry, so the search finds it once the constructor
  // is through.
  const auto player = std::find_if(ranking_.begin(), ranking_.end(), [](const RankingEntry& e) { return e.is_player; });
  return static_cast<int>(player - ranking_.begin()) + 1;
}

bool TermSummary::is_graduation() const {
  const Global* global = game_.global();
  return global && global->current_week >= TimeManager::TOTAL_WEEKS;
}

std::string TermSummary::semester_name() const {
  const TimeManager* time = game_.time_manager();
  return time ? time->get_semester_name() : "";
}

std::string TermSummary::button_text() const {
  switch (step_) {
    case Step::Intro: return "查看成绩";
    case Step::Scores: return "查看排名";
    case Step::Ranking: return "查看成长";
    case Step::Growth: return is_graduation() ? "毕业" : "下一学期";
  }
  return "";
}

std::vector<std::string> TermSummary::score_lines() const {
  std::vector<std::string> lines;
  for (const CourseScore& s : scores_) lines.push_back(fmt::sprintf("%s: %d", s.name, s.score));
  return lines;
}

std::vector<TermSummary::Line> TermSummary::ranking_lines() const {
  std::vector<Line> lines;
  // The list is cut to RANKING_LINES, so the player may not be in it; my_rank_text gives the
  // player's place in either case.
  const std::size_t shown = std::min<std::size_t>(RANKING_LINES, ranking_.size());
  for (std::size_t i = 0; i < shown; ++i) {
    const RankingEntry& entry = ranking_[i];
    const std::string place = fmt::sprintf("第%d名", static_cast<int>(i) + 1);
    lines.push_back({entry.is_player ? fmt::sprintf("%s    %s (我)", place, entry.name)
                                     : fmt::sprintf("%s    %s", place, entry.name),
                     entry.is_player});
  }
  return lines;
}

// The place always comes with the size of the class it is counted in.
std::string TermSummary::my_rank_text() const {
  return fmt::sprintf("我的排名    第%d名 / 共%d人", player_place(), static_cast<int>(ranking_.size()));
}

// A value that did not change shows no arrow.
std::string TermSummary::credit_line() const {
  // The first number already includes the second: 20 credits before the term and 6 earned in it
  // read 26↑6.
  if (term_credits_ == 0) return fmt::sprintf("学分 %d", credits_after_term_);
  return fmt::sprintf("学分 %d↑%d", credits_after_term_, term_credits_);
}

std::vector<TermSummary::Line> TermSummary::growth_lines() const {
  std::vector<Line> lines;
  for (const AttrChange& c : changes_) {
    // The arrow carries the sign, so the number after it is absolute: a fall from 15 to 12 reads
    // 12↓3. The line's flag is set for a rise only, not for a fall or a standstill.
    const std::string text = c.change == 0 ? fmt::sprintf("%s：%d", c.name, c.current)
                                           : fmt::sprintf("%s：%d%s%d", c.name, c.current, c.change < 0 ? "↓" : "↑",
                                                          std::llabs(c.change));
    lines.push_back({text, c.change > 0});
  }
  return lines;
}

// --- the buttons ---------------------------------------------------------------------

std::vector<std::string> TermSummary::controls() const {
  if (left_) return {};
  return {"next"};
}

bool TermSummary::press(const std::string& control) {
  if (control != "next" || left_) return false;
  on_next_pressed();
  return true;
}

void TermSummary::on_next_pressed() {
  switch (step_) {
    case Step::Intro:
      step_ = Step::Scores;
      break;
    case Step::Scores:
      step_ = Step::Ranking;
      // The ranking step is announced before the scholarship is paid, so listeners hear of the
      // step before its tip appears. The return keeps changed from being emitted again below.
      changed.emit();
      award_scholarship();
      return;
    case Step::Ranking:
      step_ = Step::Growth;
      // Adding the credits belongs to this transition. As no step leads back, it happens once for
      // each summary.
      add_term_credits();
      break;
    case Step::Growth:
      if (left_) return;
      // Set before any of the work below, so a press that arrives in the middle of it is refused
      // and the term cannot be closed twice.
      left_ = true;
      // The note has to be written before the next semester starts, because semester_name asks the
      // time manager for the current one.
      note_term_result();
      changed.emit();
      if (is_graduation()) {
        if (TimeManager* time = game_.time_manager()) time->trigger_game_ending();
      } else {
        enter_next_semester();
      }
      return;
  }
  changed.emit();
}

// Pays nothing from LAST_TERM on. Second place takes SCHOLARSHIPS[1], which is 200; fourth place
// is past the end of the array and returns before the lookup.
void TermSummary::award_scholarship() {
  Global* global = game_.global();
  if (!global || term_number(global->current_week) >= LAST_TERM) return;
  const int place = player_place();
  if (place < 1 || place > static_cast<int>(SCHOLARSHIPS.size())) return;
  const long long amount = SCHOLARSHIPS[place - 1];
  global->set_other_attr("money", global->other_int("money", 0) + amount);
  if (TipsManager* tips = game_.tips_manager()) tips->show_message(fmt::sprintf("恭喜你获得第%d名奖学金：%d元！", place, amount));
  note_in_diary(game_, DiaryKind::Term, "奖学金", fmt::sprintf("第%d名奖学金%d元", place, amount));
  // The achievements' scholarship hook. Its unlock saves nothing here: until
  // the next term starts the saves hold the week before its end, so a
  // restart replays the summary and pays once.
  if (AchievementManager* achievements = game_.achievement_manager()) {
    SuppressAutoSave no_save(*global);
    achievements->on_scholarship();
  }
}

void TermSummary::note_term_result() {
  const std::string term = semester_name();
  const std::string detail =
      scores_.empty() ? "本学期没有选课"
                      : fmt::sprintf("绩点%.1f，班级第%d名，学分+%d", player_gpa_, player_place(), term_credits_);
  note_in_diary(game_, DiaryKind::Term, term.empty() ? "期末总结" : term + "期末", detail);
}

RunPicture TermSummary::run_picture() const {
  const Global* global = game_.global();
  if (!global) return {};
  RunPicture picture = transcript::run_picture(*global);
  // This screen records the term in the transcript only in enter_next_semester, so until then its
  // grade point is appended here. A term without courses adds no entry, as its 3.0 is just the
  // default.
  if (!scores_.empty()) picture.terms.push_back({semester_name(), Global::term_number(semester_name()), player_gpa_});
  return picture;
}

void TermSummary::add_term_credits() {
  Global* global = game_.global();
  if (!global) return;
  // Raised before the snapshot is taken, so the snapshot's credits include this term.
  global->total_credits += term_credits_;
  update_last_term_snapshots(*global);
}

void TermSummary::enter_next_semester() {
  Global* global = game_.global();
  if (!global) return;
  // The transcript comes first, while the course selection and the estimated scores still belong
  // to the term that ended; both are replaced further down.
  transcript::record_current_semester_transcript(game_);
  update_last_term_snapshots(*global);

  // Copied out before course_selection is rebuilt, which drops the old object. Anything but an
  // array counts as an empty list, and a name already in it is not added again.
  Value passed = get(global->course_selection, "passed_courses");
  if (!passed.is_array()) passed = Value::array();
  for (const CourseScore& course : scores_)
    if (std::find(passed.begin(), passed.end(), Value(course.name)) == passed.end()) passed.push_back(course.name);

  if (TimeManager* time = game_.time_manager())
    time->start_new_semester();
  else
    ++global->current_week;

  // Must follow the week change above, so that term_number gives the term now beginning, held at
  // LAST_TERM. The credits already include the ended term through add_term_credits.
  global->course_selection = Value{{"current_semester", std::min(term_number(global->current_week), LAST_TERM)},
                                   {"selected_courses", Value::array()},
                                   {"total_credits", global->total_credits},
                                   {"passed_courses", std::move(passed)}};
  global->course_estimated_scores = Value::object();
  global->term_date["is_join_activity"] = false;
  // Saved only when the week, the selection and the scores all belong to the new term; an earlier
  // save would hold a mixture of two terms.
  global->manual_save();
  change_screen_at_frame_end(game_, screen_names::MAIN);
}

// --- tools ---------------------------------------------------------------------------

Value TermSummary::describe() const {
  // The step goes out as its enum number. The lines are given as plain text without their
  // highlight flags, and my_rank is present in the ranking step only.
  Value out{{"step", static_cast<int>(step_)}, {"button", button_text()}};
  switch (step_) {
    case Step::Intro: out["text"] = INTRO_TEXT; break;
    case Step::Scores: out["lines"] = score_lines(); break;
    case Step::Ranking: {
      Value lines = Value::array();
      for (const Line& line : ranking_lines()) lines.push_back(line.text);
      out["lines"] = std::move(lines);
      out["my_rank"] = my_rank_text();
      break;
    }
    case Step::Growth: {
      Value lines = Value::array({credit_line()});
      for (const Line& line : growth_lines()) lines.push_back(line.text);
      out["lines"] = std::move(lines);
      break;
    }
  }
  return out;
}

}  // namespace veltrano
