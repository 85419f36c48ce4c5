#pragma once
// One tile of the location grid: its background card, the picture of the
// place or action, the name, and the cost icons of an action. A button, so
// it clicks like every other button of the game.
#include <QAbstractButton>
#include <QPixmap>

#include "game/campus/location_tiles.h"

namespace veltrano::ui {

class AssetLocator;

class LocationTileView : public QAbstractButton {
  Q_OBJECT
 public:
  LocationTileView(AssetLocator& assets, const Tile& tile, QWidget* parent);

  const std::string& event_name() const { return name_; }
  // The price shown by the money icon; 0 when the action costs no money.
  long long shown_money() const { return money_; }
  bool shows_energy() const { return energy_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string name_;
  QPixmap background_;
  QPixmap picture_;
  QPixmap money_icon_;
  QPixmap energy_icon_;
  long long money_;
  bool energy_;
};

}  // namespace veltrano::ui
