/*
 * Declares two popup views that follow the same pattern: a reference to the model, which must
 * outlive the view, and a private refresh() that remakes the chips or rows from it. The widgets
 * belong to their Qt parents; the vectors hold plain pointers to the current set.
 */
#pragma once
// The course popups: the selection of the term's five courses and the class
// screen with one row per chosen course.
#include <vector>

#include "ui/career/desk_popup_view.h"
#include "ui/framework/view_registry.h"

class QLabel;
class QPushButton;

namespace veltrano {
class CourseSelect;
class HaveClass;
}  // namespace veltrano

namespace veltrano::ui {

class ClassItems;
class CourseItem;

void register_course_views(ViewRegistry& views);

class CourseSelectView : public DeskPopupView {
  Q_OBJECT
 public:
  static constexpr int WIDTH = 660, HEIGHT = 1110;
  CourseSelectView(ViewContext& ctx, CourseSelect& model, QWidget* parent);

  // Valid until the next refresh, which replaces the chips; don't keep the pointers across a
  // press.
  const std::vector<CourseItem*>& page_items() const { return page_items_; }
  const std::vector<CourseItem*>& chosen_items() const { return chosen_items_; }
  QPushButton* confirm_button() const { return confirm_; }
  QPushButton* previous_button() const { return previous_; }
  QPushButton* next_button() const { return next_; }
  QLabel* credit_label() const { return credits_; }

 private:
  void refresh();
  // Swaps the chips in `items` for new ones, one per name in the same order, and returns a copy of
  // the new list so the caller can connect them.
  std::vector<CourseItem*> rebuild(std::vector<CourseItem*>& items, QWidget* area, const std::vector<std::string>& names);

  CourseSelect& model_;
  QWidget* page_area_;
  QWidget* chosen_area_;
  std::vector<CourseItem*> page_items_;
  std::vector<CourseItem*> chosen_items_;
  QLabel* page_ = nullptr;
  QLabel* credits_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* confirm_ = nullptr;
};

class HaveClassView : public DeskPopupView {
  Q_OBJECT
 public:
  static constexpr int WIDTH = 660, ROW_HEIGHT = 92, ROW_GAP = 16;
  HaveClassView(ViewContext& ctx, HaveClass& model, QWidget* parent);
  // Top row first, including rows whose course is unknown; replaced on refresh like the chips.
  const std::vector<ClassItems*>& rows() const { return rows_; }

 private:
  void refresh();

  HaveClass& model_;
  std::vector<ClassItems*> rows_;
};

}  // namespace veltrano::ui
