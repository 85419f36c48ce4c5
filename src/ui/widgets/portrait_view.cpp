/*
 * Draws a student as pictures stacked from the body outwards and emits a signal when pressed.
 * set_portrait() turns the sex and outfit into a list of picture paths, and paintEvent() loads and
 * draws them in that order, falling back to a painted silhouette.
 */
#include "ui/widgets/portrait_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "game/data/game_data.h"
#include "ui/framework/asset_locator.h"
#include "ui/theme/theme.h"

namespace veltrano::ui {

// Any `sex` other than the one compared here counts as male. Without `data` the built-in picture
// lists are used.
std::vector<std::string> portrait_layers(const GameData* data, const std::string& sex, const Value& outfits) {
  const bool female = sex == "女";
  const std::string prefix = female ? "g" : "b";
  const std::string gender = female ? "female" : "male";
  std::vector<std::string> out{"LIHUI/" + prefix + "_body.png"};
  for (const char* part : PORTRAIT_LAYERS) {
    const std::vector<std::string> list =
        data ? data->picture_list(gender, part) : GameData::builtin_picture_list(prefix + "_" + part);
    if (list.empty()) continue;
    // An index out of range falls back to the first picture: with three in the list, both -2 and 5
    // give entry 0. A part with an empty list is left out.
    const long long index = std::max<long long>(0, get_int(outfits, part, 0));
    out.push_back(index < static_cast<long long>(list.size()) ? list[index] : list.front());
  }
  return out;
}

PortraitView::PortraitView(AssetLocator& assets, const GameData* data, QWidget* parent)
    : QWidget(parent), assets_(assets), data_(data) {
  setCursor(Qt::PointingHandCursor);
}

void PortraitView::set_portrait(const std::string& sex, const Value& outfits) {
  female_ = sex == "女";
  layers_ = portrait_layers(data_, sex, outfits);
  // The object name follows the sex, so it can change during the view's life.
  setObjectName(female_ ? "g_body" : "b_body");
  update();
}

void PortraitView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  bool drew = false;
  for (const std::string& layer : layers_) {
    const QPixmap pm = assets_.pixmap(layer);
    if (pm.isNull()) continue;
    // Fitted to the view, centred and standing on its bottom edge: a 300 by 600 picture in a 200
    // by 300 view becomes 150 by 300 at x 25. Each layer is fitted by itself, so layers line up
    // only if their pictures share the same proportions.
    const QSize size = pm.size().scaled(this->size(), Qt::KeepAspectRatio);
    const QRect target((width() - size.width()) / 2, height() - size.height(), size.width(), size.height());
    p.drawPixmap(target, pm);
    drew = true;
  }
  // One loaded layer is enough to skip the silhouette.
  if (drew) return;
  // No pictures: a gentle silhouette in the student's colour.
  const QColor tone = female_ ? QColor(0xf4, 0xa6, 0xb8) : QColor(0x8f, 0xb8, 0xe8);
  p.setPen(Qt::NoPen);
  p.setBrush(tone.lighter(115));
  const qreal w = width(), h = height();
  p.drawEllipse(QPointF(w / 2, h * 0.28), w * 0.2, w * 0.2);
  QPainterPath body;
  body.moveTo(w * 0.18, h);
  body.cubicTo(w * 0.18, h * 0.55, w * 0.82, h * 0.55, w * 0.82, h);
  body.closeSubpath();
  p.setBrush(tone);
  p.drawPath(body);
}

void PortraitView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Q_EMIT pressed();
  // Accepted for any button, so the press does not travel on to the parent widget.
  event->accept();
}

}  // namespace veltrano::ui
