/*
 * Carries a lesson from a pressed row to the result popup. The constructor fixes the term's
 * courses and their catalogue entries, and build_rows pairs the two by index into the rows that
 * controls, press and text read. A press goes through on_course_pressed, which makes the checks
 * and takes the price, then execute_course_event, which draws one grade that sizes the attribute
 * changes and the score gain. Fatigue and mood follow with ranges of their own. The results go
 * into Global, so refresh_rating has to come after the lesson to show the new score.
 */
#include "game/academics/have_class_screen.h"

#include <algorithm>

#include "game/academics/class_attribute_change.h"
#include "game/academics/course_rules.h"
#include "game/academics/course_scores.h"
#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/data/data_manager.h"
#include "game/events/action_prices.h"
#include "game/events/event_tip.h"
#include "game/events/random_event_manager.h"
#include "game/meta/achievement_manager.h"
#include "game/state/attribute_keys.h"
#include "game/state/global.h"
#include "game/state/life_philosophy.h"

namespace veltrano {

namespace {

constexpr std::string_view COURSE = "course:";

struct Range {
  long long lo, hi;
};

// What one lesson gives, by grade.
struct LessonAmounts {
  std::string_view grade;
  // Both raised and lowered are positive sizes; process_attribute_changes puts the minus sign on
  // the second.
  Range raised, lowered, score;
  std::string_view text;
};
constexpr LessonAmounts LESSONS[] = {
    {"好", {6, 8}, {1, 3}, {20, 30}, "你全程专心听讲并积极回答问题，对知识点的理解比上课前深入了许多。"},
    {"中", {3, 5}, {1, 3}, {15, 20}, "你基本跟上了老师的节奏，记下了主要内容，不过还有一些细节有待消化。"},
    {"坏", {1, 2}, {1, 3}, {10, 15}, "你上课时精神不太集中，经常走神，很多重点内容都没有完全听明白。"},
};
constexpr std::size_t LESSON_CHANGES = 4;
constexpr Range FATIGUE_GAIN{5, 8};
constexpr Range MOOD_LOSS{3, 5};
constexpr double STEP_BY_STEP_FACTOR = 1.2;
// Without a configured bound, fatigue tops out at 100 and mood bottoms out at
// 0; a student without a mood value starts from 50.
constexpr long long DEFAULT_TIRED_MAX = 100;
constexpr long long DEFAULT_FEELING_MIN = 0;
constexpr long long MOOD_WITHOUT_VALUE = 50;

// A grade that matches no row gets the 坏 amounts, so a caller always has a row to work with. Index
// 2 must keep pointing at the fallback when rows are added or moved.
const LessonAmounts& lesson_for(const std::string& grade) {
  for (const LessonAmounts& l : LESSONS)
    if (l.grade == grade) return l;
  return LESSONS[2];
}

long long draw(Game& game, Range r) { return game.rng().randi_range(r.lo, r.hi); }

long long catalogue_bound(const Game& game, const char* key, const char* bound, long long dflt) {
  const DataManager* data = game.data_manager();
  return data ? get_int(get(data->attributes_data, key), bound, dflt) : dflt;
}

}  // namespace

// A refused opening returns before courses_ is filled, so rows_ stays empty and close is the only
// control left. The two limits are read before that check and are not read again.
HaveClass::HaveClass(Game& game, std::string mode)
    : game_(game),
      mode_(std::move(mode)),
      tired_max_(catalogue_bound(game, "tired", "max_value", DEFAULT_TIRED_MAX)),
      feeling_min_(catalogue_bound(game, "feeling", "min_value", DEFAULT_FEELING_MIN)) {
  const Global* global = game_.global();
  if (!global || !check_course_selection_for_class(*global)) {
    float_tip(game_, NO_COURSES_TIP);
    return;
  }
  courses_ = selected_courses(*global);
  if (const DataManager* data = game_.data_manager()) {
    entries_.reserve(courses_.size());
    for (const std::string& course : courses_) {
      const Value& config = data->get_course_by_name(course);
      // The entry keeps a pointer to this catalogue object, not a copy, so the object must stay in
      // place while the screen is open. The order counts too: entries_[i] belongs to courses_[i].
      entries_.push_back(entry_of(config));
    }
  }
  build_rows();
}

HaveClass::CourseEntry HaveClass::entry_of(const Value& config) {
  if (config.empty()) return {&config, "", "", ""};
  return {&config, course_attr_line(config), get_str(config, "increase_attr_type"),
          get_str(config, "decrease_attr_type")};
}

// Returns a reference into entries_ or to unlisted_. The latter is overwritten by the next call
// for a course outside the list, so it must not be held across calls. The data manager is used
// unchecked here because execute_course_event tests it first.
const HaveClass::CourseEntry& HaveClass::entry_for(const std::string& course_name) {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (courses_[i] == course_name) return entries_[i];
  unlisted_ = entry_of(game_.data_manager()->get_course_by_name(course_name));
  return unlisted_;
}

void HaveClass::build_rows() {
  Global* global = game_.global();
  rows_.clear();
  // The entries were looked up when the screen opened, with the catalogue.
  if (!global || !game_.data_manager() || entries_.size() != courses_.size()) return;
  CourseScores scores(*global);
  scores.list(courses_);
  rows_.reserve(courses_.size());
  for (std::size_t i = 0; i < courses_.size(); ++i) {
    const std::string& course = courses_[i];
    // A course with an empty entry still takes a row, which keeps rows_ as long as courses_; known
    // = false then hides it from controls, press and text.
    if (entries_[i].config->empty()) {
      game_.log().errorf("课程不存在: %s", course);
      rows_.push_back({course, "", "", false});
      continue;
    }
    rows_.push_back({course, entries_[i].attr_line, get_course_rating(scores.score(course)), true});
  }
  changed.emit();
}

void HaveClass::on_course_pressed(const std::string& course_name) {
  Global* global = game_.global();
  if (!global) return;
  const auto row = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.course_name == course_name; });
  if (row == rows_.end() || !row->known) return;
  // An index stays usable if rows_ is refilled during the lesson, whereas the iterator would be
  // invalidated.
  const std::size_t row_index = static_cast<std::size_t>(row - rows_.begin());
  const ActionPrice lesson = action_price("上课");
  if (global->other_int("energy", 0) < lesson.energy) {
    float_tip(game_, NO_ENERGY_TIP);
    return;
  }
  // A triggered event takes the place of the lesson: no grade is drawn here and the lesson's price
  // is not taken. The rows are then built again from the scores as they stand after it.
  if (RandomEventManager* events = game_.random_event_manager(); events && events->try_trigger_event("上课")) {
    build_rows();
    request_redraw(game_);
    return;
  }
  // A student too ill to follow the lesson is sent away before the action
  // point is taken: a refusal costs nothing.
  if (global->other_int("health", 100) < SICK_HEALTH) {
    // With the limit at 50, a health of 49 is refused and 50 attends; a student without a health
    // value counts as 100.
    float_tip(game_, SICK_TIP);
    return;
  }
  global->put_other_attr("energy", global->other_int("energy", 0) - lesson.energy);
  execute_course_event(course_name);
  refresh_rating(rows_[row_index]);
}

// A lesson raises only its own course's score: the other rows stay as they are.
void HaveClass::refresh_rating(Row& row) {
  row.rating = get_course_rating(CourseScores(*game_.global()).score(row.course_name));
  changed.emit();
}

// The grade is drawn once and handed on, so the attribute changes, the score gain and the popup
// text agree. The values are all written before the popup and the achievement check, which
// therefore meet the finished lesson.
void HaveClass::execute_course_event(const std::string& course_name) {
  Global* global = game_.global();
  const DataManager* data = game_.data_manager();
  if (!global || !data) return;
  const std::string grade = global->calculate_event_result_with_state();
  const CourseEntry& course = entry_for(course_name);
  Value changes = process_attribute_changes(course.raised, course.lowered, grade);
  update_estimated_score(course_name, grade);
  changes[FATIGUE] = add_fatigue();
  changes[MOOD] = -lower_mood();
  show_action_result(game_, "上课：" + course_name, std::string(lesson_for(grade).text), grade, changes);
  request_redraw(game_);
  if (AchievementManager* achievements = game_.achievement_manager()) achievements->on_stat_changed();
}

// Both sizes are drawn up front, even for an empty name, so the number of draws doesn't depend on
// the course. The record holds the drawn amounts with their signs: a raise of 4 and a lowering of
// 2 come back as 4 and -2.
Value HaveClass::process_attribute_changes(const std::string& raise_name, const std::string& lower_name,
                                           const std::string& event_result) {
  const LessonAmounts& lesson = lesson_for(event_result);
  const long long raised = draw(game_, lesson.raised);
  const long long lowered = draw(game_, lesson.lowered);
  Value changes = Value::object();
  // The two attributes, then fatigue and mood: the record grows once.
  changes.get_ref<Value::object_t&>().reserve(LESSON_CHANGES);
  if (!raise_name.empty()) {
    apply_attribute_change(raise_name, raised);
    changes[raise_name] = raised;
  }
  if (!lower_name.empty()) {
    apply_attribute_change(lower_name, -lowered);
    changes[lower_name] = -lowered;
  }
  // Runs after both changes, so the check works on the attributes as this lesson leaves them.
  LifePhilosophyManager::check_broad_interests_trigger(game_);
  return changes;
}

void HaveClass::apply_attribute_change(const std::string& attr_name, long long value) {
  const Global* global = game_.global();
  const std::string key(attr_key_of_name(attr_name));
  if (!global || key.empty() || !has(global->attrs, key)) return;
  add_to_attribute(game_, key, value);
}

long long HaveClass::update_estimated_score(const std::string& course_name, const std::string& event_result) {
  Global* global = game_.global();
  long long gain = draw(game_, lesson_for(event_result).score);
  // The product is cut to a whole number, not rounded: a draw of 17 becomes 20.4 and counts as 20.
  // The multiplied gain is what raise receives along with the cap.
  if (LifePhilosophyManager::is_active(game_, "step_by_step")) gain = static_cast<long long>(gain * STEP_BY_STEP_FACTOR);
  if (!global) return 0;
  return CourseScores(*global).raise(course_name, gain, CourseScores::CLASS_CAP);
}

// Fatigue and mood are written directly with the lesson's own limits, not
// through the resource setter.
long long HaveClass::add_fatigue() {
  Global& global = *game_.global();
  const long long gain = draw(game_, FATIGUE_GAIN);
  const Value* tired = member(global.other_attrs, "tired");
  // A value of 97 and a gain of 6 make 103, stored as 100 under the default limit, while the
  // caller still gets 6 for the popup. A student without the value starts from the gain alone.
  global.other_attrs["tired"] = tired ? std::min(to_int(*tired) + gain, tired_max_) : gain;
  return gain;
}

long long HaveClass::lower_mood() {
  Global& global = *game_.global();
  const long long loss = draw(game_, MOOD_LOSS);
  const Value* feeling = member(global.other_attrs, "feeling");
  // A value of 2 and a loss of 4 stop at feeling_min_, 0 by default; with no value yet, the same
  // loss stores 46. The loss is returned as a positive number and execute_course_event negates it.
  global.other_attrs["feeling"] = feeling ? std::max(to_int(*feeling) - loss, feeling_min_)
                                          : std::max<long long>(MOOD_WITHOUT_VALUE - loss, 0);
  return loss;
}

std::vector<std::string> HaveClass::controls() const {
  std::vector<std::string> out;
  for (const Row& row : rows_)
    if (row.known) out.push_back(std::string(COURSE) + row.course_name);
  out.push_back("close");
  return out;
}

bool HaveClass::press(const std::string& control) {
  if (is_closed()) return false;
  if (control == "close") {
    close();
    return true;
  }
  if (!control.starts_with(COURSE)) return false;
  const std::string course = control.substr(COURSE.size());
  // Past this check the answer is true even if on_course_pressed refuses with a tip: true means
  // that the control exists, not that a lesson took place.
  if (std::none_of(rows_.begin(), rows_.end(), [&](const Row& r) { return r.known && r.course_name == course; }))
    return false;
  on_course_pressed(course);
  return true;
}

std::vector<engine::ShownControl> HaveClass::shown_controls() const {
  std::vector<engine::ShownControl> out;
  for (const Row& row : rows_)
    if (row.known) out.push_back({std::string(COURSE) + row.course_name, row.course_name});
  out.push_back({"close", engine::CLOSE_LABEL});
  return out;
}

std::string HaveClass::text() const {
  std::string out = TITLE;
  for (const Row& row : rows_)
    if (row.known) out += "\n" + row.course_name + " " + row.attr_line + " " + row.rating;
  return out;
}

Value HaveClass::describe() const {
  Value rows = Value::array();
  // Unlike text, this keeps the rows with known = false; they appear with an empty attribute line
  // and rating.
  for (const Row& row : rows_)
    rows.push_back(Value{{"course", row.course_name}, {"attrs", row.attr_line}, {"rating", row.rating}});
  return Value{{"kind", name()}, {"mode", mode_}, {"rows", rows}};
}

}  // namespace veltrano
