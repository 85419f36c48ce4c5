/*
 * Shows the attributes as a grid of centred labels over painted plates. One index ties it
 * together: label i, entry i of ALL_ATTRS and plate i belong to each other, and the first
 * BASIC_ATTRS.size() entries count as the basic ones. resizeEvent() places the labels, and
 * paintEvent() reads their geometry to put the plates behind them.
 */
#include "ui/widgets/attribute_grid.h"

#include <QLabel>
#include <QPainter>

#include "game/state/attribute_keys.h"
#include "ui/framework/asset_locator.h"
#include "ui/framework/qt_text.h"
#include "ui/theme/theme.h"

namespace veltrano::ui {

namespace {
constexpr int GAP = 10;
}

AttributeGrid::AttributeGrid(AssetLocator& assets, QWidget* parent) : QWidget(parent), assets_(assets) {
  setObjectName("attrs");
  for (std::size_t i = 0; i < ALL_ATTRS.size(); ++i) {
    auto* box = theme::plain_label(QString(), 24, true, this);
    box->setObjectName("attr");
    box->setAlignment(Qt::AlignCenter);
    boxes_.push_back(box);
  }
}

// Child widgets are painted after their parent, so the labels' text lands on top of the plates.
void AttributeGrid::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setPen(Qt::NoPen);
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    const bool basic = i < BASIC_ATTRS.size();
    const QRect r = boxes_[i]->geometry();
    const QPixmap plate = assets_.pixmap(basic ? "UI/attr_di.png" : "UI/attr_di_1.png");
    if (!plate.isNull()) {
      p.drawPixmap(r, plate);
      continue;
    }
    // Without its plate a box shows its own colour, rounded.
    p.setBrush(basic ? QColor(0xfc, 0xf3, 0xeb) : QColor(0xfa, 0xc4, 0x98));
    p.drawRoundedRect(r, 6, 6);
  }
}

// Changes only the texts; 0 is passed as the fallback value for an attribute.
void AttributeGrid::set_attributes(const Value& attrs) {
  for (std::size_t i = 0; i < ALL_ATTRS.size(); ++i)
    boxes_[i]->setText(QStringLiteral("%1  %2")
                           .arg(qs(std::string(ALL_ATTRS[i].name)))
                           .arg(get_int(attrs, ALL_ATTRS[i].key, 0)));
}

void AttributeGrid::resizeEvent(QResizeEvent*) {
  // Rounds up so a partly filled last row counts: 16 boxes in 4 columns make 4 rows, 17 make 5.
  const int rows = static_cast<int>((boxes_.size() + COLUMNS - 1) / COLUMNS);
  // Only the gaps between boxes are taken off: a width of 430 gives (430 - 30) / 4 = 100, with
  // boxes at 0, 110, 220 and 330.
  const int w = (width() - GAP * (COLUMNS - 1)) / COLUMNS;
  const int h = (height() - GAP * (rows - 1)) / rows;
  for (std::size_t i = 0; i < boxes_.size(); ++i)
    boxes_[i]->setGeometry(static_cast<int>(i % COLUMNS) * (w + GAP), static_cast<int>(i / COLUMNS) * (h + GAP), w, h);
}

}  // namespace veltrano::ui
