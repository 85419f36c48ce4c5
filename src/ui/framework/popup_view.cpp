/*
 * Fades and scales a popup's panel in while the layer behind it darkens, and sorts presses by
 * whether they hit the panel. play_entrance() animates the dim property, so its steps repaint
 * through setDim(), while a temporary effect on the panel carries opacity and scale. When the
 * group ends, that effect is removed before the caller's callback runs.
 */
#include "ui/framework/popup_view.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPointer>
#include <QPropertyAnimation>

#include "ui/theme/theme.h"
#include "ui/widgets/transform_effect.h"

namespace veltrano::ui {

PopupView::PopupView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_NoSystemBackground);
  if (parent) setGeometry(parent->rect());
}

void PopupView::setDim(qreal d) {
  dim_ = d;
  update();
}

void PopupView::paintEvent(QPaintEvent*) {
  if (dim_ <= 0.0) return;
  QPainter p(this);
  QColor c = theme::DIM;
  c.setAlphaF(c.alphaF() * dim_);
  p.fillRect(rect(), c);
}

void PopupView::mousePressEvent(QMouseEvent* event) {
  event->accept();  // nothing beneath a popup gets the press
  if (event->button() != Qt::LeftButton) return;
  // geometry() is in the coordinates of the panel's parent, so the test holds for a panel that is
  // a direct child of this layer. With no panel set, a left press counts as off the panel.
  const bool on_panel = panel_ && panel_->geometry().contains(event->position().toPoint());
  on_pressed(on_panel);
}

QAbstractAnimation* PopupView::play_entrance(QWidget* panel, std::function<void()> then, const Entrance& entrance) {
  auto* effect = new TransformEffect(panel);
  effect->setScale(entrance.start_scale);
  effect->setOpacity(0.0);
  panel->setGraphicsEffect(effect);
  setDim(0.0);

  auto* group = new QParallelAnimationGroup(this);
  auto* dim = new QPropertyAnimation(this, "dim");
  dim->setDuration(entrance.dim_ms);
  dim->setStartValue(0.0);
  dim->setEndValue(1.0);
  auto* fade = new QPropertyAnimation(effect, "opacity");
  fade->setDuration(entrance.fade_ms);
  fade->setStartValue(0.0);
  fade->setEndValue(1.0);
  auto* grow = new QPropertyAnimation(effect, "scale");
  grow->setDuration(entrance.grow_ms);
  grow->setStartValue(entrance.start_scale);
  grow->setEndValue(1.0);
  // OutBack passes its end by about a tenth of the range: from 0.86 that peaks near 1.014 before
  // settling at 1.0.
  grow->setEasingCurve(entrance.overshoot ? QEasingCurve::OutBack : QEasingCurve::OutSine);
  group->addAnimation(dim);
  group->addAnimation(fade);
  group->addAnimation(grow);
  QPointer<QWidget> guard(panel);
  QObject::connect(group, &QAbstractAnimation::finished, this, [guard, then = std::move(then)] {
    if (guard) guard->setGraphicsEffect(nullptr);  // the live panel paints itself again
    if (then) then();
  });
  // The group deletes itself once stopped, so the returned pointer must not be used after that.
  group->start(QAbstractAnimation::DeleteWhenStopped);
  return group;
}

QAbstractAnimation* fade_in(QWidget* widget, int ms) {
  auto* effect = new QGraphicsOpacityEffect(widget);
  effect->setOpacity(0.0);
  widget->setGraphicsEffect(effect);
  // Handed back unstarted: until the caller starts it, the widget stays fully transparent.
  auto* anim = new QPropertyAnimation(effect, "opacity", widget);
  anim->setDuration(ms);
  anim->setStartValue(0.0);
  anim->setEndValue(1.0);
  QPointer<QWidget> guard(widget);
  QObject::connect(anim, &QAbstractAnimation::finished, widget, [guard] {
    if (guard) guard->setGraphicsEffect(nullptr);
  });
  return anim;
}

}  // namespace veltrano::ui
