#pragma once
// What the course screens share: which courses a term offers, what a course
// is worth and says about itself, whether this term's choice is complete,
// and how a mastery score reads.
#include "engine/value.h"

#include <string>
#include <vector>

namespace veltrano {

class Global;

// Every term the student takes exactly this many courses.
inline constexpr std::size_t COURSES_PER_TERM = 5;
inline constexpr const char* NO_COURSES_TIP = "本学期还未选课，请使用电脑选课。";

// Credits as the selection screen counts them: 0 when the record has none.
long long course_credits(const Value& course);
// The floating tip shown when a course is picked, e.g. "高等数学 智商+ 体质- 学分3".
std::string course_tip(const Value& course);
// The attribute line of a class row, e.g. "智商↑ 体质↓"; "智商↑" when nothing is lowered.
std::string course_attr_line(const Value& course);

// Names of the courses the term offers: first offered no later than the
// term of `course_selection`, never taken before, in catalogue order.
std::vector<std::string> offered_courses(const Value& all_courses, const Value& course_selection);
// This term's chosen course names, in the order chosen.
std::vector<std::string> selected_courses(const Global& global);
// True when exactly five courses are chosen this term.
bool check_course_selection_for_class(const Global& global);

// "一窍不通" up to 30, "略知一二" up to 60, "基本掌握" up to 80, else "非常熟练".
std::string get_course_rating(long long score);

}  // namespace veltrano
