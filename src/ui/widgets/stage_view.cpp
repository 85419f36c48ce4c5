#include "ui/widgets/stage_view.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QTimer>

namespace veltrano::ui {

StageView::StageView(QWidget* parent) : QGraphicsView(parent) {
  auto* scene = new QGraphicsScene(this);
  setScene(scene);
  stage_ = new QWidget;
  stage_->setObjectName("stage");
  stage_->setFixedSize(DESIGN_WIDTH, DESIGN_HEIGHT);
  proxy_ = scene->addWidget(stage_);
  scene->setSceneRect(0, 0, DESIGN_WIDTH, DESIGN_HEIGHT);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  setBackgroundBrush(QColor(0x2b, 0x2f, 0x3a));  // quiet letterbox
  setAlignment(Qt::AlignCenter);
}

void StageView::fit() { fitInView(proxy_, Qt::KeepAspectRatio); }

void StageView::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  fit();
}

void StageView::showEvent(QShowEvent* event) {
  QGraphicsView::showEvent(event);
  fit();
}

void StageView::paintEvent(QPaintEvent* event) {
  QGraphicsView::paintEvent(event);
  if (!painted_) {
    painted_ = true;
    QTimer::singleShot(0, this, [this] { Q_EMIT firstFramePainted(); });
  }
}

}  // namespace veltrano::ui
