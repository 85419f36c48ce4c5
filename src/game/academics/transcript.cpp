/*
 * Keeps the transcript history in the global state and reads it back. Recording a term joins the
 * selected courses with their estimated scores and catalogue credits, and stores the grade point
 * beside them. The readers work on the plain history value alone and pass over terms without the
 * shape they need. Writer and readers meet only in the member names, so renaming one means
 * changing both sides.
 */
#include "game/academics/transcript.h"

#include "game/academics/course_rules.h"
#include "game/calendar/time_manager.h"
#include "game/core/game.h"
#include "game/data/data_manager.h"
#include "game/state/global.h"

namespace veltrano::transcript {

// The average is compared unrounded: 89.5 misses the first step and gives 3.0.
double gpa_of(double average) {
  if (average >= 90) return 4.0;
  if (average >= 80) return 3.0;
  if (average >= 70) return 2.0;
  if (average >= 60) return 1.0;
  return 0.0;
}

long long course_credit(const Game& game, const std::string& course_name) {
  const DataManager* data = game.data_manager();
  if (!data) return DEFAULT_CREDIT;
  const Value& course = data->get_course_by_name(course_name);
  // Presence decides, not the value: a `credits` of 0 is returned as 0, and `credit` is not looked
  // at.
  if (has(course, "credits")) return get_int(course, "credits", DEFAULT_CREDIT);
  if (has(course, "credit")) return get_int(course, "credit", DEFAULT_CREDIT);
  return DEFAULT_CREDIT;
}

namespace {

// The records are built member by member: a braced list builds a small
// array for each member before the record itself.
Value course_record(const std::string& name, long long score, long long credit) {
  Value record = Value::object();
  record.get_ref<Value::object_t&>().reserve(3);
  append_member(record, "name", name);
  append_member(record, "score", score);
  append_member(record, "credit", credit);
  return record;
}

Value term_record(std::string semester, Value courses, double gpa) {
  Value record = Value::object();
  record.get_ref<Value::object_t&>().reserve(3);
  append_member(record, "semester", std::move(semester));
  append_member(record, "courses", std::move(courses));
  append_member(record, "gpa", gpa);
  return record;
}

}  // namespace

long long estimated_score(const Global& global, const std::string& course_name) {
  return get_int(global.course_estimated_scores, course_name, 0);
}

void record_current_semester_transcript(Game& game) {
  Global* global = game.global();
  if (!global) return;
  const std::vector<std::string> courses = selected_courses(*global);
  // Also keeps the average below from dividing by zero.
  if (courses.empty()) return;

  Value entries = Value::array();
  entries.get_ref<Value::array_t&>().reserve(courses.size());
  long long sum = 0;
  for (const std::string& name : courses) {
    const long long score = estimated_score(*global, name);
    sum += score;
    // Call once per term: each call raises this count and appends another entry.
    if (score < PASS_SCORE) ++global->failed_courses_count;
    entries.push_back(course_record(name, score, course_credit(game, name)));
  }
  const TimeManager* time = game.time_manager();
  // Credits do not weigh in. Scores 95, 70 and 55 sum to 220, average 73.3 and give 2.0, with one
  // failed course.
  const double average = static_cast<double>(sum) / static_cast<double>(courses.size());
  if (!global->transcript_history.is_array()) global->transcript_history = Value::array();
  global->transcript_history.push_back(
      term_record(time ? time->get_semester_name() : "未知学期", std::move(entries), gpa_of(average)));
}

// Averages over courses, not terms: 90 and 90 in one term and 60 in the next make 240 / 3 = 80, so
// 3.0, where the mean of the terms' 4.0 and 1.0 would be 2.5.
Totals totals(const Value& history) {
  Totals out;
  if (!history.is_array()) return out;
  long long sum = 0;
  for (const Value& term : history) {
    const Value& courses = get(term, "courses");
    if (!courses.is_array()) continue;
    for (const Value& course : courses) {
      const long long score = get_int(course, "score", 0);
      sum += score;
      ++out.courses;
      if (score >= PASS_SCORE) ++out.passed;
    }
  }
  if (out.courses > 0) out.gpa = gpa_of(static_cast<double>(sum) / out.courses);
  return out;
}

std::vector<TermGpa> term_gpas(const Value& history) {
  std::vector<TermGpa> out;
  if (!history.is_array()) return out;
  for (const Value& term : history)
    if (const Value& gpa = get(term, "gpa"); is_number(gpa)) {
      // A term without a numeric gpa is left out, so the result can be shorter than the history.
      const std::string name = get_str(term, "semester");
      out.push_back({name, Global::term_number(name), to_real(gpa)});
    }
  return out;
}

RunPicture run_picture(const Global& global) {
  return RunPicture{term_gpas(global.transcript_history), global.run_series.points()};
}

}  // namespace veltrano::transcript
