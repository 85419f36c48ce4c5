/*
 * Draws the widget's pixmap scaled, turned and faded about its centre; each setter stores its
 * value and asks for a repaint, and a new rotation also renews the bounding rectangle.
 */
#include "ui/widgets/transform_effect.h"

#include <QPainter>

namespace veltrano::ui {

void TransformEffect::setScale(qreal s) {
  scale_ = s;
  update();
}

void TransformEffect::setOpacity(qreal o) {
  opacity_ = o;
  update();
}

void TransformEffect::setRotation(qreal degrees) {
  rotation_ = degrees;
  updateBoundingRect();
  update();
}

QRectF TransformEffect::boundingRectFor(const QRectF& rect) const {
  // A source of 200 by 100 gets 50 on each side, enough for a scale of 1.5 across its width
  // without a turn.
  const qreal margin = 0.25 * std::max(rect.width(), rect.height());
  return rect.adjusted(-margin, -margin, margin, margin);
}

void TransformEffect::draw(QPainter* painter) {
  if (opacity_ <= 0.0) return;
  QPoint offset;
  const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
  if (pixmap.isNull()) return;
  const QPointF centre = sourceBoundingRect(Qt::LogicalCoordinates).center();
  painter->save();
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->setOpacity(painter->opacity() * opacity_);
  // The calls act on the pixmap in reverse: its centre moves to the origin, is scaled and turned
  // there, and then moves back.
  painter->translate(centre);
  painter->rotate(rotation_);
  painter->scale(scale_, scale_);
  painter->translate(-centre);
  painter->drawPixmap(offset, pixmap);
  painter->restore();
}

}  // namespace veltrano::ui
