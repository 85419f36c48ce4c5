#pragma once
// The estimated scores of this term's courses (Global.course_estimated_scores):
// how well the student masters each course, read as the exam score at the
// term end. Attending class lifts a score up to 100, reviewing up to 80.
#include <string>
#include <vector>

namespace veltrano {

class Global;

class CourseScores {
 public:
  static constexpr long long CLASS_CAP = 100;
  static constexpr long long REVIEW_CAP = 80;

  explicit CourseScores(Global& global);

  // Every listed course without an estimate gets the estimate 0.
  void list(const std::vector<std::string>& courses);
  long long score(const std::string& course) const;
  // Adds the gain, keeps the score at most `cap`, and returns the new score.
  long long raise(const std::string& course, long long gain, long long cap);
  // The listed courses that reviewing can still improve, in the order given.
  std::vector<std::string> review_candidates(const std::vector<std::string>& courses) const;

 private:
  Global& global_;
};

}  // namespace veltrano
