#include "ui/widgets/tap_card.h"

#include <QMouseEvent>

#include <cmath>

namespace veltrano::ui {

// Positions are taken on the stage, so a finger that scrolls the grid counts
// as moving even though the card moves with it.
QPointF TapCard::on_stage(const QMouseEvent* event) const { return mapTo(window(), event->position()); }

bool TapCard::beyond_slop(const QMouseEvent* event) const {
  const QPointF moved = on_stage(event) - press_at_;
  return std::hypot(moved.x(), moved.y()) > TAP_SLOP;
}

void TapCard::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  press_at_ = on_stage(event);
  pressing_ = true;
}

void TapCard::mouseMoveEvent(QMouseEvent* event) {
  if (pressing_ && beyond_slop(event)) pressing_ = false;
}

void TapCard::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressing_) return;
  pressing_ = false;
  if (!beyond_slop(event)) Q_EMIT tapped();
}

}  // namespace veltrano::ui
