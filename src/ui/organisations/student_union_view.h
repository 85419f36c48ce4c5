/*
 * Declares the view that swaps three panels on one card according to the model's state. The
 * builders create the widgets once, and `refresh()` afterwards only updates and toggles them. The
 * getters return the live widgets, including those on hidden panels.
 */
#pragma once
// The union's office: the joining, member or expelled panel of the model,
// redrawn whenever the union changes.
#include <QWidget>

#include "ui/career/desk_popup_view.h"
#include "ui/framework/view_registry.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace veltrano {
class StudentUnionOffice;
}

namespace veltrano::ui {

class StudentUnionView : public DeskPopupView {
  Q_OBJECT
 public:
  static constexpr int WIDTH = 640, HEIGHT = 940;
  StudentUnionView(ViewContext& ctx, StudentUnionOffice& model, QWidget* parent);

  QWidget* joining_panel() const { return joining_; }
  QWidget* member_panel() const { return member_; }
  QWidget* expelled_panel() const { return expelled_; }
  QLabel* condition() const { return condition_; }
  QLabel* work_count() const { return work_count_; }
  QProgressBar* experience_bar() const { return bar_; }
  QLabel* experience_label() const { return bar_label_; }
  QLabel* bonus() const { return bonus_; }
  QLabel* promotion() const { return promotion_; }
  QPushButton* join_button() const { return join_; }
  QPushButton* work_button() const { return work_; }
  QPushButton* promote_button() const { return promote_; }

 private:
  // The builders fill the pointers below, which have no initial values, so all three must run
  // before `refresh()`.
  void build_joining();
  void build_member();
  void build_expelled();
  void refresh();

  // Click handlers and redraws use this reference, so the model must outlive the view.
  StudentUnionOffice& model_;
  // The buttons and the progress bar are children of these panels, so hiding a panel hides them
  // too.
  QWidget* joining_;
  QWidget* member_;
  QWidget* expelled_;
  QLabel* condition_;
  QLabel* work_count_;
  QProgressBar* bar_;
  QLabel* bar_label_;
  QLabel* bonus_;
  QLabel* promotion_;
  QPushButton* join_;
  QPushButton* work_;
  QPushButton* promote_;
};

}  // namespace veltrano::ui
