/*
 * Reads course records and the run's course_selection without changing either. Lists of names pass
 * through names_in, so a missing or malformed list behaves as an empty one. The catalogue and the
 * selection refer to a course by its name, which is what offered_courses matches on.
 */
#include "game/academics/course_rules.h"

#include <algorithm>

#include "game/state/global.h"

namespace veltrano {

namespace {

std::vector<std::string> names_in(const Value& list) {
  std::vector<std::string> out;
  if (!list.is_array()) return out;
  out.reserve(list.size());
  // Entries that are not texts are dropped, so the result can be shorter than the list.
  for (const Value& entry : list)
    if (entry.is_string()) out.push_back(entry.get_ref<const std::string&>());
  return out;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

long long course_credits(const Value& course) { return get_int(course, "credits", 0); }

std::string course_tip(const Value& course) {
  std::string tip = get_str(course, "course_name");
  const std::string raised = get_str(course, "increase_attr_type");
  const std::string lowered = get_str(course, "decrease_attr_type");
  if (!raised.empty()) tip += " " + raised + "+";
  if (!lowered.empty()) tip += " " + lowered + "-";
  // Credits are added only when positive; a course worth nothing gets no credit part at all.
  if (const long long credits = course_credits(course); credits > 0) tip += " 学分" + std::to_string(credits);
  return tip;
}

// A side the course does not change is left out, so a course that only
// raises 智商 reads "智商↑" rather than ending in a bare arrow.
std::string course_attr_line(const Value& course) {
  const std::string raised = get_str(course, "increase_attr_type");
  const std::string lowered = get_str(course, "decrease_attr_type");
  std::string line = raised.empty() ? "" : raised + "↑";
  if (!lowered.empty()) line += (line.empty() ? "" : " ") + lowered + "↓";
  return line;
}

std::vector<std::string> offered_courses(const Value& all_courses, const Value& course_selection) {
  std::vector<std::string> offered;
  if (!all_courses.is_array()) return offered;
  // A selection without a term counts as the first, and so does a course without "appear_semester"
  // below, which makes such a course available from the start.
  const long long term = get_int(course_selection, "current_semester", 1);
  const std::vector<std::string> taken = names_in(get(course_selection, "passed_courses"));
  for (const Value& course : all_courses) {
    // Only the names offered are copied.
    const Value& name = get(course, "course_name");
    if (!name.is_string()) continue;
    const std::string& shown = name.get_ref<const std::string&>();
    // In term 2, a course first appearing in term 3 is skipped, while one from term 1 is still
    // offered unless its name is among the passed courses.
    if (shown.empty() || get_int(course, "appear_semester", 1) > term || contains(taken, shown)) continue;
    offered.push_back(shown);
  }
  return offered;
}

std::vector<std::string> selected_courses(const Global& global) {
  return names_in(get(global.course_selection, "selected_courses"));
}

bool check_course_selection_for_class(const Global& global) {
  const Value& selected = get(global.course_selection, "selected_courses");
  // Before anything is chosen the member may be missing; get then yields a null, which is no
  // array, and the choice counts as incomplete.
  return selected.is_array() && selected.size() == COURSES_PER_TERM;
}

std::string get_course_rating(long long score) {
  // Each bound belongs to the lower rating: 30 gets the first text and 31 the second. Negative
  // scores fall into the first as well.
  if (score <= 30) return "一窍不通";
  if (score <= 60) return "略知一二";
  if (score <= 80) return "基本掌握";
  return "非常熟练";
}

}  // namespace veltrano
