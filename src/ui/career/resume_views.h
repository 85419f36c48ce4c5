#pragma once
// The resume and the popup that adds an experience to it.
#include <QFrame>

#include <vector>

#include "ui/career/desk_popup_view.h"
#include "ui/framework/view_registry.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace veltrano {
class ComputerResume;
class ExperiencePopup;
}  // namespace veltrano

namespace veltrano::ui {

class AssetLocator;

// `experience_item`: one experience. Read-only it shows an icon before the
// text; otherwise a select button covers the whole tile. It may carry a
// delete button.
class ExperienceItem : public QFrame {
  Q_OBJECT
 public:
  static constexpr int HEIGHT = 92;
  ExperienceItem(AssetLocator& assets, QWidget* parent);
  void set_content(const QString& text);
  void set_readonly(bool readonly);
  void set_show_delete(bool show);
  QLabel* content() const { return text_; }
  QPushButton* select_button() const { return select_; }
  QPushButton* delete_button() const { return delete_; }

 Q_SIGNALS:
  void selected(const QString& text);
  void delete_requested();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* icon_;
  QLabel* text_;
  QPushButton* select_;
  QPushButton* delete_;
};

class ComputerResumeView : public DeskPopupView {
  Q_OBJECT
 public:
  static constexpr int WIDTH = 640, HEIGHT = 1060;
  ComputerResumeView(ViewContext& ctx, ComputerResume& model, QWidget* parent);
  const std::vector<ExperienceItem*>& items() const { return items_; }
  QPushButton* add_button() const { return add_; }
  QLabel* rating() const { return rating_; }
  QLabel* empty_text() const { return empty_; }

 private:
  void refresh();

  ViewContext& ctx_;
  ComputerResume& model_;
  QLabel* name_;
  QLabel* school_;
  QLabel* rating_;
  QVBoxLayout* list_;
  QLabel* empty_;
  QPushButton* add_;
  std::vector<ExperienceItem*> items_;
};

class ExperiencePopupView : public DeskPopupView {
  Q_OBJECT
 public:
  static constexpr int WIDTH = 620, HEIGHT = 900;
  ExperiencePopupView(ViewContext& ctx, ExperiencePopup& model, QWidget* parent);
  const std::vector<ExperienceItem*>& items() const { return items_; }

 private:
  std::vector<ExperienceItem*> items_;
};

}  // namespace veltrano::ui
