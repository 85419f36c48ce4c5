#pragma once
// The location grid on the main screen: the tiles of the menu shown, five
// to a row. Each new menu appears with a staggered fade and growth of its
// tiles; a tile press goes to the grid model.
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

#include "ui/framework/model_link.h"
#include "ui/framework/view_registry.h"

class QAbstractAnimation;

namespace veltrano {
class LocationGrid;
}

namespace veltrano::ui {

class LocationTileView;

void register_location_views(ViewRegistry& views);

class LocationGridView : public QWidget {
  Q_OBJECT
 public:
  static constexpr int COLUMNS = 5;
  static constexpr int GAP = 12;
  // Each tile fades in over 0.1 s and grows from 93 % over 0.12 s, tile i
  // starting 0.02 s × i late.
  static constexpr qreal START_SCALE = 0.93;
  static constexpr int FADE_MS = 100;
  static constexpr int GROW_MS = 120;
  static constexpr int STAGGER_MS = 20;

  LocationGridView(ViewContext& ctx, LocationGrid& model, QWidget* parent);
  ~LocationGridView() override;

  const std::vector<LocationTileView*>& tiles() const { return tiles_; }
  // From a new menu until its tiles have fully appeared.
  bool animating() const { return appearing_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void rebuild();
  void place_tiles();
  void prepare_appear();
  void play_appear();
  void stop_appear();

  ViewContext& ctx_;
  LocationGrid& model_;
  std::vector<LocationTileView*> tiles_;
  int generation_ = -1;
  bool appearing_ = false;
  QPointer<QAbstractAnimation> appear_;
  std::unique_ptr<ModelLink> link_;
};

}  // namespace veltrano::ui
