#pragma once
// The grades view: a panel with the page of courses (weak results in red),
// the credit line, the two page arrows and the close button.
#include <memory>
#include <vector>

#include "ui/framework/model_link.h"
#include "ui/framework/popup_view.h"
#include "ui/framework/view_registry.h"

class QLabel;
class QPushButton;

namespace veltrano {
class CourseDetails;
}

namespace veltrano::ui {

void register_course_details_view(ViewRegistry& views);

class CourseDetailsView : public PopupView {
  Q_OBJECT
 public:
  CourseDetailsView(ViewContext& ctx, CourseDetails& model, QWidget* parent);
  bool dismiss() override;
  // The labels of the page's rows, top first.
  const std::vector<QLabel*>& rows() const { return rows_; }

 private:
  void refresh();

  CourseDetails& model_;
  QWidget* list_ = nullptr;
  std::vector<QLabel*> rows_;
  QLabel* credits_ = nullptr;
  QLabel* page_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
  std::unique_ptr<ModelLink> link_;
};

}  // namespace veltrano::ui
