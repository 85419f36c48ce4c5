#pragma once
// A card in a scrolling grid that counts a press as a tap only when the
// release lies near it: a finger that scrolls the grid farther than
// TAP_SLOP taps nothing.
#include <QPointF>
#include <QWidget>

class QMouseEvent;

namespace veltrano::ui {

class TapCard : public QWidget {
  Q_OBJECT
 public:
  static constexpr int TAP_SLOP = 24;
  // Reached by the keyboard like a button.
  explicit TapCard(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }

 Q_SIGNALS:
  void tapped();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPointF on_stage(const QMouseEvent* event) const;
  bool beyond_slop(const QMouseEvent* event) const;

  QPointF press_at_;
  bool pressing_ = false;
};

}  // namespace veltrano::ui
