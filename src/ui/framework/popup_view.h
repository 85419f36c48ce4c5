#pragma once
// Base of every popup view: a full-stage layer that dims the screen beneath
// and takes every press (popups are modal), with a panel in it. Esc and
// Enter reach the topmost popup through dismiss() and confirm().
#include <QWidget>

#include <functional>

class QAbstractAnimation;

namespace veltrano::ui {

// How a popup comes in. The defaults are the entrance every popup shares:
// the dimming fades in over 0.12 s while the panel fades in over 0.14 s and
// grows from 86 % to full size over 0.22 s with a slight overshoot.
struct Entrance {
  int dim_ms = 120;
  int fade_ms = 140;
  int grow_ms = 220;
  qreal start_scale = 0.86;
  bool overshoot = true;
};

class PopupView : public QWidget {
  Q_OBJECT
  Q_PROPERTY(qreal dim READ dim WRITE setDim)

 public:
  explicit PopupView(QWidget* parent);

  // Esc: does what the popup's close button would; false when it has none
  // or when closing would be a choice that costs or changes something.
  virtual bool dismiss() { return false; }
  // Enter: presses a confirm that only acknowledges (a message's close, the
  // next page); false for any button that costs or changes something.
  virtual bool confirm() { return false; }

  qreal dim() const { return dim_; }
  void setDim(qreal d);

 protected:
  // Plays the entrance on the panel; `then` runs when it is over.
  QAbstractAnimation* play_entrance(QWidget* panel, std::function<void()> then = {}, const Entrance& entrance = {});
  // A press that reached the layer (outside any button); `on_panel` tells
  // whether it fell on the panel.
  virtual void on_pressed(bool on_panel) {}
  // The panel the press test uses.
  void set_panel(QWidget* panel) { panel_ = panel; }

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  qreal dim_ = 1.0;
  QWidget* panel_ = nullptr;
};

// Fades a widget in with an opacity effect that is removed afterwards.
QAbstractAnimation* fade_in(QWidget* widget, int ms);

}  // namespace veltrano::ui
