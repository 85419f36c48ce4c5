#pragma once
// `course_item`: a course name on a chip the player presses. A chosen course
// is shown disabled and dimmed to 82 % brightness.
#include <QPushButton>

#include <string>

namespace veltrano::ui {

class CourseItem : public QPushButton {
  Q_OBJECT
 public:
  static constexpr int DIM_PERCENT = 82;

  explicit CourseItem(QWidget* parent = nullptr);

  void show_course(const std::string& coursename);
  const std::string& course_name() const { return course_name_; }
  void set_disabled_style(bool is_disabled);
  bool dimmed() const { return dimmed_; }

 Q_SIGNALS:
  void course_selected(CourseItem* item);

 private:
  std::string course_name_;
  bool dimmed_ = false;
};

}  // namespace veltrano::ui
