#pragma once
// The achievement collection, one achievement's details and the notice of
// an unlock. The collection's items sit in a scrolling grid and are claimed
// or opened only by a tap, never at the end of a drag.
#include <QWidget>

#include "ui/framework/popup_view.h"
#include "ui/framework/view_registry.h"
#include "ui/widgets/tap_card.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace veltrano {
class AchievementMenu;
class AchievementPopup;
class AchievementUnlockNotification;
}  // namespace veltrano

namespace veltrano::ui {

class AssetLocator;
class ModelLink;

void register_achievement_views(ViewRegistry& views);

// One achievement of the grid: the common icon, its name and whether it can
// be claimed.
class AchievementItem : public TapCard {
  Q_OBJECT
 public:
  AchievementItem(AssetLocator& assets, const QString& name, bool unlocked, bool claimed, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool unlocked_;
};

class AchievementMenuView : public PopupView {
  Q_OBJECT
 public:
  AchievementMenuView(ViewContext& ctx, AchievementMenu& model, QWidget* parent);
  ~AchievementMenuView() override;
  bool dismiss() override;
  QWidget* grid() const { return grid_; }

 private:
  void rebuild();

  ViewContext& ctx_;
  AchievementMenu& model_;
  QWidget* grid_ = nullptr;
  QLabel* progress_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QPushButton* claim_all_ = nullptr;
  std::unique_ptr<ModelLink> link_;
};

class AchievementPopupView : public PopupView {
  Q_OBJECT
 public:
  AchievementPopupView(ViewContext& ctx, AchievementPopup& model, QWidget* parent);
  bool dismiss() override;

 private:
  AchievementPopup& model_;
};

// Fades in, stays and fades out by itself at the top of the screen, in the
// row its model was given; it lets every press through.
class AchievementNoticeView : public QWidget {
  Q_OBJECT
  Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity)
 public:
  static constexpr int WIDTH = 600, HEIGHT = 112, TOP = 118, GAP = 14;
  AchievementNoticeView(ViewContext& ctx, AchievementUnlockNotification& model, QWidget* parent);
  qreal opacity() const { return opacity_; }
  void setOpacity(qreal value);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  QPixmap icon_;
  qreal opacity_ = 0.0;
};

}  // namespace veltrano::ui
