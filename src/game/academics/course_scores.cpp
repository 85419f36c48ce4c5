/*
 * Works directly on the record inside Global and keeps no copy, so changes are visible to the run
 * at once and the Global must outlive this object.
 */
#include "game/academics/course_scores.h"

#include <algorithm>

#include "game/state/global.h"

namespace veltrano {

CourseScores::CourseScores(Global& global) : global_(global) {
  // A damaged record is started afresh rather than read as something else.
  if (!global_.course_estimated_scores.is_object()) global_.course_estimated_scores = Value::object();
}

void CourseScores::list(const std::vector<std::string>& courses) {
  // Existing estimates are left alone, so listing the same courses again does not reset progress.
  for (const std::string& course : courses)
    if (!has(global_.course_estimated_scores, course)) global_.course_estimated_scores[course] = 0;
}

long long CourseScores::score(const std::string& course) const {
  return get_int(global_.course_estimated_scores, course, 0);
}

long long CourseScores::raise(const std::string& course, long long gain, long long cap) {
  // The cap also pulls down a score already above it: 90 raised by 5 with REVIEW_CAP ends at 80.
  // Courses to review should therefore come from review_candidates.
  const long long raised = std::min(cap, score(course) + gain);
  global_.course_estimated_scores[course] = raised;
  return raised;
}

std::vector<std::string> CourseScores::review_candidates(const std::vector<std::string>& courses) const {
  std::vector<std::string> out;
  for (const std::string& course : courses)
    if (score(course) < REVIEW_CAP) out.push_back(course);
  return out;
}

}  // namespace veltrano
