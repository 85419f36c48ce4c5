#pragma once
// The ending gallery and the details of one ending. The gallery's cards sit
// in a scrolling grid; a card opens its ending only on a tap, never at the
// end of a drag, so scrolling through the grid opens nothing. The grid
// scrolls by a finger, a mouse drag and the wheel.
#include <QWidget>

#include <memory>

#include "ui/framework/model_link.h"
#include "ui/framework/popup_view.h"
#include "ui/framework/view_registry.h"
#include "ui/widgets/tap_card.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace veltrano {
class EndingGalleryPopup;
class EndingDetailPopup;
}  // namespace veltrano

namespace veltrano::ui {

class AssetLocator;
class DragScroll;

void register_ending_gallery_views(ViewRegistry& views);

// The ending's icon: in colour once reached, darkened before.
QPixmap ending_icon(AssetLocator& assets, bool reached, int size);

// One card of the gallery: icon and name.
class EndingCard : public TapCard {
  Q_OBJECT
 public:
  EndingCard(AssetLocator& assets, const QString& name, bool reached, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool reached_;
};

class EndingGalleryView : public PopupView {
  Q_OBJECT
 public:
  EndingGalleryView(ViewContext& ctx, EndingGalleryPopup& model, QWidget* parent);
  bool dismiss() override;
  QWidget* grid() const { return grid_; }

 private:
  void build_grid();

  ViewContext& ctx_;
  EndingGalleryPopup& model_;
  QWidget* grid_ = nullptr;
  DragScroll* drag_ = nullptr;
  QLabel* progress_ = nullptr;
  QProgressBar* bar_ = nullptr;
};

class EndingDetailView : public PopupView {
  Q_OBJECT
 public:
  EndingDetailView(ViewContext& ctx, EndingDetailPopup& model, QWidget* parent);
  bool dismiss() override;

 private:
  void refresh();

  ViewContext& ctx_;
  EndingDetailPopup& model_;
  QLabel* icon_ = nullptr;
  QLabel* name_ = nullptr;
  QWidget* conditions_ = nullptr;
  QLabel* hidden_ = nullptr;
  QPushButton* ad_ = nullptr;
  std::unique_ptr<ModelLink> link_;
};

}  // namespace veltrano::ui
