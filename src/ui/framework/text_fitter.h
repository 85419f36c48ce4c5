#pragma once
// Keeps every label's and button's text inside the room its view gave it,
// whatever the player's text size. Just before a text is painted: a text
// that would be clipped wraps onto more lines when its room is tall enough
// for them, and otherwise gets a smaller font, never below the size its
// view asked for at 100 %. Views keep their layouts; large text reflows in
// them instead of running out of its box.
#include <QObject>

class QWidget;

namespace veltrano::ui {

class TextFitter : public QObject {
  Q_OBJECT
 public:
  // Watches every widget of the application while it lives.
  explicit TextFitter(QObject* parent = nullptr);

  // Fits one label or button now; others are left alone.
  static void fit(QWidget* widget);
  // Whether a label's or button's text fits its room in its present font.
  static bool fits(const QWidget* widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace veltrano::ui
