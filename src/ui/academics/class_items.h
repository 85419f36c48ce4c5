#pragma once
// `class_items`: one row of the class screen, a course chip with the
// attribute line and the mastery rating beside it. The row passes on a
// press of its chip only from the frame after it was shown, so the tap that
// opened the screen cannot attend a lesson.
#include <QFrame>

#include <string>

class QLabel;

namespace veltrano::ui {

class CourseItem;

class ClassItems : public QFrame {
  Q_OBJECT
 public:
  explicit ClassItems(QWidget* parent = nullptr);

  void show_course(const std::string& coursename);
  void set_lines(const std::string& attr_line, const std::string& rating);
  const std::string& course_name() const { return course_name_; }
  bool is_class_item() const { return true; }
  CourseItem* course_item() const { return item_; }
  QLabel* attr_label() const { return attrs_; }
  QLabel* rating_label() const { return rating_; }
  bool listening() const { return listening_; }

 Q_SIGNALS:
  void course_selected(ClassItems* row);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::string course_name_;
  CourseItem* item_;
  QLabel* attrs_;
  QLabel* rating_;
  bool listening_ = false;
};

}  // namespace veltrano::ui
