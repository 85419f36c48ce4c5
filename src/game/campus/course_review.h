#pragma once
// Reviewing in the library: lifts the estimated score of one chosen course
// that is still below CourseScores::REVIEW_CAP, never above it (higher
// scores come from class).
namespace veltrano {

class CampusContext;

class CourseReview {
 public:
  explicit CourseReview(CampusContext& ctx) : ctx_(ctx) {}

  void handle_review_event();

 private:
  CampusContext& ctx_;
};

}  // namespace veltrano
