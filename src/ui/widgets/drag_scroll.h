#pragma once
// Scrolling a list with the mouse as with a finger: a press anywhere on the
// list, dragged up or down farther than a tap's slop, moves the list with the
// pointer. The cards under the pointer still see the press; a TapCard counts
// a drag as no tap. The wheel scrolls the list as usual.
#include <QObject>
#include <QPointF>

class QAbstractScrollArea;
class QWidget;

namespace veltrano::ui {

class DragScroll : public QObject {
  Q_OBJECT
 public:
  // Watches the area's viewport from the start.
  explicit DragScroll(QAbstractScrollArea* area);
  // Also watches `content` and every widget in it (call again after the
  // content was rebuilt).
  void watch(QWidget* content);
  bool dragging() const { return dragging_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAbstractScrollArea* area_;
  QPointF last_;
  bool pressing_ = false;
  bool dragging_ = false;
};

}  // namespace veltrano::ui
