/*
 * Declares a job tile that reports a press as a signal, and the popup that stacks such tiles and
 * answers the signal by calling the model; the tile itself knows nothing of the model.
 */
#pragma once
// The job list: one tile per offer.
#include <QFrame>

#include <vector>

#include "ui/career/desk_popup_view.h"
#include "ui/framework/view_registry.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace veltrano {
class ComputerInternship;
}

namespace veltrano::ui {

// `internship_job_item`: position, daily wage, the school and attribute
// requirements, and the apply button.
class InternshipJobItem : public QFrame {
  Q_OBJECT
 public:
  static constexpr int HEIGHT = 206;
  InternshipJobItem(const QString& position, const QString& wage, const QStringList& requirements,
                    const QString& button, bool can_apply, QWidget* parent);
  QPushButton* button() const { return button_; }
  QLabel* requirements() const { return requirements_; }

 Q_SIGNALS:
  void apply_pressed();

 private:
  QLabel* requirements_;
  QPushButton* button_;
};

class ComputerInternshipView : public DeskPopupView {
  Q_OBJECT
 public:
  static constexpr int WIDTH = 660, HEIGHT = 1160;
  ComputerInternshipView(ViewContext& ctx, ComputerInternship& model, QWidget* parent);
  const std::vector<InternshipJobItem*>& items() const { return items_; }

 private:
  void refresh();

  ComputerInternship& model_;
  QVBoxLayout* list_;
  // One entry for each tile in list_, in model order. refresh replaces them all, so a pointer
  // taken from items() should not be kept across a change of the model.
  std::vector<InternshipJobItem*> items_;
};

}  // namespace veltrano::ui
