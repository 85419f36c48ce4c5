#pragma once
// A true scale, turn and fade for any widget: the widget is painted into a
// pixmap and drawn through a transform about its centre. Animate the
// properties, then remove the effect so the live widget paints directly.
#include <QGraphicsEffect>

namespace veltrano::ui {

class TransformEffect : public QGraphicsEffect {
  Q_OBJECT
  Q_PROPERTY(qreal scale READ scale WRITE setScale)
  Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity)
  Q_PROPERTY(qreal rotation READ rotation WRITE setRotation)  // degrees

 public:
  explicit TransformEffect(QObject* parent = nullptr) : QGraphicsEffect(parent) {}
  qreal scale() const { return scale_; }
  qreal opacity() const { return opacity_; }
  qreal rotation() const { return rotation_; }
  void setScale(qreal s);
  void setOpacity(qreal o);
  void setRotation(qreal degrees);

 protected:
  // Room around the widget, so an overshoot or a turn is not clipped.
  QRectF boundingRectFor(const QRectF& rect) const override;
  void draw(QPainter* painter) override;

 private:
  qreal scale_ = 1.0;
  qreal opacity_ = 1.0;
  qreal rotation_ = 0.0;
};

}  // namespace veltrano::ui
