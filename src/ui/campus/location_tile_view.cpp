#include "ui/campus/location_tile_view.h"

#include <QFontMetricsF>
#include <QPainter>

#include "ui/framework/asset_locator.h"
#include "ui/framework/qt_text.h"
#include "ui/theme/theme.h"

namespace veltrano::ui {

namespace {
constexpr int COST_ICON = 30;
constexpr int NAME_HEIGHT = 40;
}  // namespace

LocationTileView::LocationTileView(AssetLocator& assets, const Tile& tile, QWidget* parent)
    : QAbstractButton(parent),
      name_(tile.name),
      background_(assets.pixmap(tile.background)),
      picture_(assets.pixmap(tile.picture)),
      money_(tile.costs.money),
      energy_(tile.costs.energy) {
  setObjectName(qs(tile.name));
  setText(qs(tile.name));
  setCursor(Qt::PointingHandCursor);
  if (money_) money_icon_ = assets.pixmap("UI/new_ui/cost_money.png");
  if (energy_) energy_icon_ = assets.pixmap("UI/new_ui/cost_energy.png");
}

void LocationTileView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRectF area = rect();
  // A pressed tile sinks a little.
  if (isDown()) p.translate(0, 3);
  if (!background_.isNull()) {
    p.drawPixmap(area, background_, background_.rect());
  } else {
    p.setPen(QPen(theme::INK, 3));
    p.setBrush(theme::PAPER);
    p.drawRoundedRect(area.adjusted(2, 2, -2, -2), 20, 20);
  }

  const qreal side = std::min(area.width() * 0.8, area.height() - NAME_HEIGHT - 34);
  const QRectF picture_box((area.width() - side) / 2, 16, side, side);
  if (!picture_.isNull()) p.drawPixmap(picture_box, picture_, picture_.rect());

  p.setPen(theme::INK);
  const QRectF name_box(6, area.height() - NAME_HEIGHT - 14, area.width() - 12, NAME_HEIGHT);
  p.setFont(theme::fitted_font(text().size() > 4 ? 20 : 24, true, text(), name_box.size()));
  p.drawText(name_box, Qt::AlignCenter, text());

  // The costs of an action sit in the card's top corners: the action point
  // on the right, the money with its amount on the left (on the right when
  // it is the only cost).
  const QRectF left(8, 8, COST_ICON, COST_ICON);
  const QRectF right(area.width() - 8 - COST_ICON, 8, COST_ICON, COST_ICON);
  if (energy_) p.drawPixmap(right, energy_icon_, energy_icon_.rect());
  if (money_ > 0) {
    const QRectF icon = energy_ ? left : right;
    p.drawPixmap(icon, money_icon_, money_icon_.rect());
    // The amount on a small label tucked under the coin.
    const QString amount = QString::number(money_);
    // Kept small enough to leave the picture beneath it in view.
    p.setFont(theme::fitted_font(18, true, amount, QSizeF(area.width() / 2.0, 24)));
    const qreal width = QFontMetricsF(p.font()).horizontalAdvance(amount) + 10;
    const QRectF label(icon.center().x() - width / 2, icon.bottom() - 6, width, QFontMetricsF(p.font()).height());
    p.setPen(Qt::NoPen);
    p.setBrush(theme::PAPER);
    p.drawRoundedRect(label, 8, 8);
    p.setPen(theme::INK);
    p.drawText(label, Qt::AlignCenter, amount);
  }
}

}  // namespace veltrano::ui
