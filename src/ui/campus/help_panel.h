#pragma once
// The help panel of the main screen: what the three resources mean. A press
// on it hides it.
#include <QWidget>

namespace veltrano::ui {

class HelpPanel : public QWidget {
  Q_OBJECT
 public:
  explicit HelpPanel(QWidget* parent);

 Q_SIGNALS:
  void pressed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace veltrano::ui
