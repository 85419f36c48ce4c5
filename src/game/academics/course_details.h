#pragma once
// The grades view `course_details`, opened from the character panel: every
// course of the run, this term's marked as not yet examined and earlier ones
// with the grade point they earned (weak ones in red), 14 to a page, and the
// credits earned against the credits needed to graduate.
#include <string>
#include <vector>

#include "engine/ui_model.h"

namespace veltrano {

class Game;

class CourseDetails : public engine::PopupModel {
 public:
  static constexpr int PAGE_SIZE = 14;
  // An examined course below this grade point (a score below 80) is shown
  // in red.
  static constexpr double HIGHLIGHT_BELOW = 2.4;
  static constexpr const char* NOT_EXAMINED = "未考试";
  static constexpr const char* NO_COURSES = "暂无课程记录";

  enum class Look { Normal, Weak, Placeholder };
  struct Row {
    std::string text;
    Look look = Look::Normal;
  };

  explicit CourseDetails(Game& game);

  static constexpr const char* NAME = "course_details";
  std::string name() const override { return NAME; }
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;  // "previous", "next", "close"
  Value describe() const override;

  // Shows page p when it exists (0 ≤ p < page count).
  void show_page(int page);
  int page() const { return page_; }
  int page_count() const;
  bool previous_enabled() const { return !courses_.empty() && page_ > 0; }
  bool next_enabled() const { return !courses_.empty() && page_ < page_count() - 1; }
  // The rows of the page; the single placeholder row without any course,
  // none at all without a course catalogue.
  const std::vector<Row>& rows() const { return rows_; }
  // "当前学分：%d/%d", or "" without a course catalogue.
  const std::string& credit_line() const { return credit_line_; }

 private:
  struct Course {
    std::string name;
    bool examined = false;
    double gpa = 0.0;
  };
  void list_courses();

  Game& game_;
  std::vector<Course> courses_;
  std::vector<Row> rows_;
  std::string credit_line_;
  int page_ = 0;
};

}  // namespace veltrano
