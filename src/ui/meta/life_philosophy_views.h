#pragma once
// The life-philosophy view of the character panel, with its eight option
// items in four rows, and the details of one option with the button that
// chooses it.
#include <QWidget>

#include <memory>

#include "ui/framework/popup_view.h"
#include "ui/framework/view_registry.h"
#include "ui/widgets/tap_card.h"

class QLabel;
class QPushButton;

namespace veltrano {
class LifePhilosophyView;
class LifePhilosophyDetailPopup;
}  // namespace veltrano

namespace veltrano::ui {

class ModelLink;

void register_life_philosophy_views(ViewRegistry& views);

// An option: its picture and name, dimmed while its group is closed and
// more when the other option of its group was chosen.
class PhilosophyItem : public TapCard {
  Q_OBJECT
 public:
  PhilosophyItem(const QPixmap& icon, const QString& name, qreal strength, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap icon_;
  QString name_;
  qreal strength_;
};

class LifePhilosophyPanelView : public PopupView {
  Q_OBJECT
 public:
  LifePhilosophyPanelView(ViewContext& ctx, LifePhilosophyView& model, QWidget* parent);
  ~LifePhilosophyPanelView() override;
  bool dismiss() override;

 private:
  void rebuild();

  ViewContext& ctx_;
  LifePhilosophyView& model_;
  QLabel* total_ = nullptr;
  QWidget* rows_ = nullptr;
  std::unique_ptr<ModelLink> link_;
};

class LifePhilosophyDetailView : public PopupView {
  Q_OBJECT
 public:
  LifePhilosophyDetailView(ViewContext& ctx, LifePhilosophyDetailPopup& model, QWidget* parent);
  bool dismiss() override;
  bool confirm() override;

 private:
  LifePhilosophyDetailPopup& model_;
};

}  // namespace veltrano::ui
