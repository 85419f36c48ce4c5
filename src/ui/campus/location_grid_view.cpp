/*
 * Shows the tiles of the grid model and swaps the whole set when the model's generation number
 * changes. A rebuild drops the old tiles, creates and places new ones, makes them transparent, and
 * starts their entrance one frame later. The generation stored here ties these steps together: it
 * filters out model changes that keep the menu and cancels an entrance whose menu is already gone.
 * Every path that ends an entrance goes through stop_appear, which also removes the effects.
 */
#include "ui/campus/location_grid_view.h"

#include <QEasingCurve>
#include <QParallelAnimationGroup>
#include <QPauseAnimation>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QTimer>

#include "game/campus/location_grid.h"
#include "ui/campus/location_tile_view.h"
#include "ui/widgets/transform_effect.h"

namespace veltrano::ui {

void register_location_views(ViewRegistry& views) { views.add_view<LocationGrid, LocationGridView>(LocationGrid::NAME); }

LocationGridView::LocationGridView(ViewContext& ctx, LocationGrid& model, QWidget* parent)
    : QWidget(parent), ctx_(ctx), model_(model) {
  setObjectName("location_grid");
  link_ = std::make_unique<ModelLink>(model_, [this] {
    if (model_.generation() != generation_) rebuild();
  });
  rebuild();
}

// Stops the entrance while the members its finished handler uses still exist.
LocationGridView::~LocationGridView() { stop_appear(); }

void LocationGridView::rebuild() {
  stop_appear();
  generation_ = model_.generation();
  // The pressed tile may still be inside its own click: old tiles go later.
  for (LocationTileView* tile : tiles_) {
    tile->hide();
    tile->deleteLater();
  }
  tiles_.clear();
  for (const Tile& tile : model_.tiles()) {
    auto* view = new LocationTileView(ctx_.assets, tile, this);
    // The click handler keeps its own copy of the name, because the loop's tile reference does not
    // last until the click.
    const std::string name = tile.name;
    connect(view, &QAbstractButton::clicked, this, [this, name] { model_.press(name); });
    tiles_.push_back(view);
  }
  place_tiles();
  // The effects go on before the tiles are shown, otherwise they would flash at full opacity until
  // the entrance starts.
  prepare_appear();
  for (LocationTileView* tile : tiles_) tile->show();
  // The tiles start to appear one frame after the menu changed.
  QTimer::singleShot(16, this, [this, generation = generation_] {
    // A second rebuild within the 16 ms leaves this timer with an old generation, so it does
    // nothing.
    if (generation == generation_) play_appear();
  });
}

void LocationGridView::place_tiles() {
  // Rounds up to whole rows: 11 tiles give (11 + 4) / 5 = 3. The minimum of two keeps a menu of
  // five or fewer from stretching over the full height.
  const int rows = std::max(2, (static_cast<int>(tiles_.size()) + COLUMNS - 1) / COLUMNS);
  const int width = (this->width() - (COLUMNS - 1) * GAP) / COLUMNS;
  const int height = (this->height() - (rows - 1) * GAP) / rows;
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    const int row = static_cast<int>(i) / COLUMNS, column = static_cast<int>(i) % COLUMNS;
    tiles_[i]->setGeometry(column * (width + GAP), row * (height + GAP), width, height);
  }
}

void LocationGridView::resizeEvent(QResizeEvent*) { place_tiles(); }

void LocationGridView::prepare_appear() {
  appearing_ = true;
  for (LocationTileView* tile : tiles_) {
    auto* effect = new TransformEffect(tile);
    effect->setOpacity(0.0);
    effect->setScale(START_SCALE);
    tile->setGraphicsEffect(effect);
  }
}

void LocationGridView::play_appear() {
  auto* all = new QParallelAnimationGroup(this);
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    auto* effect = qobject_cast<TransformEffect*>(tiles_[i]->graphicsEffect());
    if (!effect) continue;
    auto* tile = new QSequentialAnimationGroup(all);
    // The pause sets the stagger: tile 9 waits 180 ms and, with the 120 ms growth as the longer
    // part, is done at 300 ms.
    tile->addPause(STAGGER_MS * static_cast<int>(i));
    auto* together = new QParallelAnimationGroup(tile);
    auto* fade = new QPropertyAnimation(effect, "opacity", together);
    fade->setDuration(FADE_MS);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setEasingCurve(QEasingCurve::OutSine);
    auto* grow = new QPropertyAnimation(effect, "scale", together);
    grow->setDuration(GROW_MS);
    grow->setStartValue(START_SCALE);
    grow->setEndValue(1.0);
    grow->setEasingCurve(QEasingCurve::OutBack);
    tile->addAnimation(together);
  }
  connect(all, &QAbstractAnimation::finished, this, [this] { stop_appear(); });
  appear_ = all;
  all->start(QAbstractAnimation::DeleteWhenStopped);
}

// Disconnecting comes before stopping, so that a finished signal cannot call back in here. The
// animation must stop before the effects go, because setting a null effect deletes the object it
// animates. rebuild calls this while tiles_ still holds the old tiles.
void LocationGridView::stop_appear() {
  if (appear_) {
    appear_->disconnect(this);
    appear_->stop();
  }
  appearing_ = false;
  // The live tiles paint themselves again.
  for (LocationTileView* tile : tiles_) tile->setGraphicsEffect(nullptr);
}

}  // namespace veltrano::ui
