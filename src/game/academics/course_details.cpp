/*
 * Builds the list of courses once, in the constructor, and afterwards just cuts pages out of it.
 * show_page turns one slice of courses_ into the text rows that describe() reports, then emits
 * `changed`. Later changes to the run do not reach an open popup.
 */
#include "game/academics/course_details.h"

#include <fmt/printf.h>

#include <algorithm>

#include "game/academics/course_rules.h"
#include "game/academics/transcript.h"
#include "game/core/game.h"
#include "game/data/data_manager.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

// The grade point of the course's most recent result: the newest term
// first, and within a term its courses in order; 0.0 when never examined.
double latest_gpa(const Value& history, const std::string& course) {
  if (!history.is_array()) return 0.0;
  for (auto term = history.rbegin(); term != history.rend(); ++term) {
    const Value& courses = get(*term, "courses");
    if (!courses.is_array()) continue;
    // The first entry with the name decides; an entry without a score counts as 0 points.
    for (const Value& entry : courses)
      if (get_str(entry, "name", "") == course) return transcript::gpa_of(static_cast<double>(get_int(entry, "score", 0)));
  }
  return 0.0;
}

std::vector<std::string> texts_of(const Value& list) {
  std::vector<std::string> out;
  if (!list.is_array()) return out;
  for (const Value& v : list)
    if (v.is_string()) out.push_back(v.get<std::string>());
  return out;
}

}  // namespace

CourseDetails::CourseDetails(Game& game) : game_(game) {
  const DataManager* data = game_.data_manager();
  // Leaving here keeps rows and credit line empty, and with no courses both paging controls stay
  // disabled.
  if (!data || entry_count(data->get_all_courses()) == 0) {
    game_.log().info("课程数据为空");
    return;
  }
  list_courses();
  const Global* global = game_.global();
  credit_line_ = fmt::sprintf("当前学分：%d/%d", global ? global->total_credits : 0, Global::GRADUATION_CREDITS);
  // With no courses there are zero pages, so show_page(0) would do nothing; the placeholder row is
  // set directly.
  if (courses_.empty()) {
    rows_.push_back({NO_COURSES, Look::Placeholder});
    return;
  }
  show_page(0);
}

void CourseDetails::list_courses() {
  const Global* global = game_.global();
  if (!global) return;
  auto listed = [this](const std::string& name) {
    return std::any_of(courses_.begin(), courses_.end(), [&](const Course& c) { return c.name == name; });
  };
  // This term's courses go in first, so a course that was also passed earlier appears once, as not
  // examined.
  for (const std::string& name : selected_courses(*global))
    if (!listed(name)) courses_.push_back({name, false, 0.0});
  for (const std::string& name : texts_of(get(global->course_selection, "passed_courses")))
    if (!listed(name)) courses_.push_back({name, true, latest_gpa(global->transcript_history, name)});
}

int CourseDetails::page_count() const {
  // Rounds up: 14 courses give 27 / 14 = 1 page, 15 give 28 / 14 = 2, and none gives 0.
  return static_cast<int>((courses_.size() + PAGE_SIZE - 1) / PAGE_SIZE);
}

void CourseDetails::show_page(int page) {
  // A page out of range is ignored, leaving rows and page as they were and emitting nothing.
  if (page < 0 || page >= page_count()) return;
  page_ = page;
  rows_.clear();
  const std::size_t first = static_cast<std::size_t>(page) * PAGE_SIZE;
  // The last page may be short: with 15 courses, page 1 runs from 14 to min(28, 15), a single row.
  const std::size_t last = std::min(first + PAGE_SIZE, courses_.size());
  for (std::size_t i = first; i < last; ++i) {
    const Course& c = courses_[i];
    if (c.examined)
      rows_.push_back({fmt::sprintf("%s %.1f", c.name, c.gpa), c.gpa < HIGHLIGHT_BELOW ? Look::Weak : Look::Normal});
    else
      rows_.push_back({fmt::sprintf("%s %s", c.name, NOT_EXAMINED), Look::Normal});
  }
  changed.emit();
}

std::vector<std::string> CourseDetails::controls() const {
  std::vector<std::string> out;
  if (previous_enabled()) out.push_back("previous");
  if (next_enabled()) out.push_back("next");
  out.push_back("close");
  return out;
}

// A paging control at its limit is refused like an unknown name, which matches what controls()
// lists at that moment.
bool CourseDetails::press(const std::string& control) {
  if (control == "previous" && previous_enabled()) {
    show_page(page_ - 1);
    return true;
  }
  if (control == "next" && next_enabled()) {
    show_page(page_ + 1);
    return true;
  }
  if (control == "close") {
    close();
    return true;
  }
  return false;
}

Value CourseDetails::describe() const {
  Value rows = Value::array();
  for (const Row& row : rows_) rows.push_back(row.text);
  // The page is reported counting from 0, while "pages" is a count, so the last of two pages reads
  // 1 of 2.
  return Value{{"page", page_}, {"pages", page_count()}, {"rows", std::move(rows)}, {"credits", credit_line_}};
}

}  // namespace veltrano
