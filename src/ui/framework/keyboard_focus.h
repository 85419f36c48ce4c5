#pragma once
// Keyboard play on the desktop. Tab and Shift+Tab step through the controls
// of the topmost layer (the top popup, or the screen when none is open) in
// reading order; the arrow keys move to the nearest control in their
// direction; Enter or Space presses the control in focus. A ring drawn over
// the stage shows where the focus is. Controls are the widgets that take
// keyboard focus (buttons, tiles, cards, text fields) and can be seen and
// reached: not hidden, not disabled, not covered by another part of the
// layer.
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <vector>

class QWidget;

namespace veltrano::ui {

class FocusRing;

class KeyboardFocus : public QObject {
  Q_OBJECT
 public:
  // `layer` names the widget whose controls the keys move over right now.
  KeyboardFocus(QWidget* stage, std::function<QWidget*()> layer);
  ~KeyboardFocus() override;

  // Tab, Backtab and the arrow keys move the focus (true when taken).
  bool move(int key);
  // Presses the control in focus; false when the focus is not on the
  // current layer (then Enter keeps its popup meaning).
  bool press();
  // The control in focus on the current layer, or null.
  QWidget* current() const;
  // The controls of the current layer in reading order.
  std::vector<QWidget*> controls() const;

 private:
  void focus(QWidget* control);
  void follow();

  QWidget* stage_;
  std::function<QWidget*()> layer_;
  QPointer<QWidget> current_;
  QPointer<QWidget> current_layer_;
  FocusRing* ring_;
  QTimer follow_timer_;
};

}  // namespace veltrano::ui
