/*
 * Scrolls an area by dragging, by listening to the mouse events of its viewport and content
 * without consuming them. A left press records the position, moves beyond the tap slop shift the
 * vertical scroll bar, and the release ends the press. The object is a child of the area and goes
 * with it.
 */
#include "ui/widgets/drag_scroll.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QScrollBar>

#include <cmath>

#include "ui/widgets/tap_card.h"

namespace veltrano::ui {

DragScroll::DragScroll(QAbstractScrollArea* area) : QObject(area), area_(area) {
  area_->viewport()->installEventFilter(this);
}

// Covers the widgets that exist now. `content` must lie inside the viewport, since positions are
// mapped up to it.
void DragScroll::watch(QWidget* content) {
  content->installEventFilter(this);
  for (QWidget* child : content->findChildren<QWidget*>()) child->installEventFilter(this);
}

bool DragScroll::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
    return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  // Measured on the viewport, which stays put while the content moves.
  const QPointF at = widget->mapTo(area_->viewport(), mouse->position());
  if (type == QEvent::MouseButtonPress) {
    if (mouse->button() != Qt::LeftButton) return false;
    pressing_ = true;
    dragging_ = false;
    // Until a drag starts this stays the press point, so slow moves add up towards the slop.
    last_ = at;
  } else if (type == QEvent::MouseMove) {
    if (!pressing_) return false;
    if (!dragging_ && std::hypot(at.x() - last_.x(), at.y() - last_.y()) <= TapCard::TAP_SLOP) return false;
    dragging_ = true;
    QScrollBar* bar = area_->verticalScrollBar();
    // Subtracted so the content follows the pointer: moving down by 12 lowers the bar's value by
    // 12.
    bar->setValue(bar->value() - static_cast<int>(std::lround(at.y() - last_.y())));
    last_ = at;
  } else if (mouse->button() == Qt::LeftButton) {
    // dragging_ stays as it is until the next left press, so it can still be asked after the
    // release.
    pressing_ = false;
  }
  return false;  // the card under the pointer still decides whether it was a tap
}

}  // namespace veltrano::ui
