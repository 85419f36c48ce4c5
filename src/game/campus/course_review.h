#pragma once
// Reviewing in the library: lifts the estimated score of one chosen course
// that is still below 80, never above 80 (higher scores come from class).
namespace veltrano {

class CampusContext;

class CourseReview {
 public:
  static constexpr long long REVIEW_CEILING = 80;

  explicit CourseReview(CampusContext& ctx) : ctx_(ctx) {}

  // Exactly five courses are chosen for this term.
  bool check_course_selection_for_class() const;
  void handle_review_event();

 private:
  CampusContext& ctx_;
};

}  // namespace veltrano
