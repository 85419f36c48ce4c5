#pragma once
// The stage: every screen is laid out at the design size 720×1280 inside one
// widget, shown through a graphics view that scales it uniformly to the
// window and keeps its proportions. Every size in the views is a design
// pixel; taps map back to design coordinates by themselves. On a window of
// other proportions the room beside the stage continues the screen's own
// background, softened, instead of showing bare bars.
#include <QGraphicsView>

class QGraphicsProxyWidget;

namespace veltrano::ui {

class StageView : public QGraphicsView {
  Q_OBJECT
 public:
  static constexpr int DESIGN_WIDTH = 720;
  static constexpr int DESIGN_HEIGHT = 1280;

  explicit StageView(QWidget* parent = nullptr);
  // The design-size widget every screen and popup is a child of.
  QWidget* stage() const { return stage_; }

 Q_SIGNALS:
  // Once, when the first frame the view painted is on screen.
  void firstFramePainted();

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void drawBackground(QPainter* painter, const QRectF& rect) override;

 private:
  void fit();
  // The stage's outermost band on one side, averaged down to a few soft
  // colours, stretched over `room`.
  void continue_edge(QPainter& painter, const QRect& band, const QSize& averaged, const QRectF& room);
  QWidget* stage_;
  QGraphicsProxyWidget* proxy_;
  bool painted_ = false;
};

}  // namespace veltrano::ui
