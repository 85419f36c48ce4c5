/*
 * Hosts one widget of fixed size in a graphics scene, scales it to the window and fills the space
 * beside it from the widget's own edges. The constructor builds the scene, stage and proxy; fit()
 * then runs on each resize and show, and drawBackground paints the room that the scaling leaves
 * over. A change in the scene repaints the viewport, so the continued edges keep up with the
 * stage. The first paint posts a private event to the view, which event() turns into
 * firstFramePainted.
 */
#include "ui/widgets/stage_view.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

namespace veltrano::ui {

StageView::StageView(QWidget* parent) : QGraphicsView(parent) {
  auto* scene = new QGraphicsScene(this);
  setScene(scene);
  stage_ = new QWidget;
  stage_->setObjectName("stage");
  stage_->setFixedSize(DESIGN_WIDTH, DESIGN_HEIGHT);
  // The proxy takes over the stage, which has no parent of its own, and the scene belongs to the
  // view, so they are all destroyed together.
  proxy_ = scene->addWidget(stage_);
  scene->setSceneRect(0, 0, DESIGN_WIDTH, DESIGN_HEIGHT);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  setBackgroundBrush(QColor(0x2b, 0x2f, 0x3a));  // under the continued edges, never seen
  setAlignment(Qt::AlignCenter);
  // The room beside the stage follows what the stage shows.
  connect(scene, &QGraphicsScene::changed, this, [this] {
    const QRectF shown = mapToScene(viewport()->rect()).boundingRect();
    // A change on the stage would otherwise repaint just the part that changed and leave the room
    // beside it stale. When the stage covers the whole view there is no room to refresh, and the
    // full repaint is spared.
    if (!QRectF(0, 0, DESIGN_WIDTH, DESIGN_HEIGHT).contains(shown)) viewport()->update();
  });
}

void StageView::drawBackground(QPainter* painter, const QRectF& rect) {
  QGraphicsView::drawBackground(painter, rect);
  constexpr int BAND = 24;     // design pixels of the edge that are continued
  constexpr qreal SEAM = 4;    // the room reaches under the stage, so no gap shows between them
  // Measured in scene coordinates, where the stage keeps its size whatever the window's. A window
  // of 900 by 1280 shows roughly -90 to 810 across, so about 90 design pixels are filled on the
  // left and on the right. The stage is painted after the background and covers the SEAM.
  const QRectF shown = mapToScene(viewport()->rect()).boundingRect();
  const QRectF stage(0, 0, DESIGN_WIDTH, DESIGN_HEIGHT);
  if (shown.top() < stage.top())
    continue_edge(*painter, QRect(0, 0, DESIGN_WIDTH, BAND), QSize(DESIGN_WIDTH / BAND, 1),
                  QRectF(shown.left(), shown.top(), shown.width(), stage.top() - shown.top() + SEAM));
  if (shown.bottom() > stage.bottom())
    continue_edge(*painter, QRect(0, DESIGN_HEIGHT - BAND, DESIGN_WIDTH, BAND), QSize(DESIGN_WIDTH / BAND, 1),
                  QRectF(shown.left(), stage.bottom() - SEAM, shown.width(), shown.bottom() - stage.bottom() + SEAM));
  if (shown.left() < stage.left())
    continue_edge(*painter, QRect(0, 0, BAND, DESIGN_HEIGHT), QSize(1, DESIGN_HEIGHT / BAND),
                  QRectF(shown.left(), shown.top(), stage.left() - shown.left() + SEAM, shown.height()));
  if (shown.right() > stage.right())
    continue_edge(*painter, QRect(DESIGN_WIDTH - BAND, 0, BAND, DESIGN_HEIGHT), QSize(1, DESIGN_HEIGHT / BAND),
                  QRectF(stage.right() - SEAM, shown.top(), shown.right() - stage.right() + SEAM, shown.height()));
}

void StageView::continue_edge(QPainter& painter, const QRect& band, const QSize& averaged, const QRectF& room) {
  // The band shrinks to 30 by 1 pixels at the top and bottom, or 1 by 53 at the sides. Stretching
  // so few pixels smoothly over the room blends them into a soft gradient.
  const QImage edge = stage_->grab(band).toImage().scaled(averaged, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(room, edge);
  painter.restore();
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

namespace {

// A number registered with Qt for this purpose, so event() cannot mistake another registered event
// for it.
const QEvent::Type FIRST_FRAME_OUT = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

void StageView::paintEvent(QPaintEvent* event) {
  QGraphicsView::paintEvent(event);
  if (!painted_) {
    painted_ = true;
    // Delivered once this frame is on screen, ahead of the updates already
    // waiting, so that the signal marks this frame and not a later one.
    QCoreApplication::postEvent(this, new QEvent(FIRST_FRAME_OUT), Qt::HighEventPriority);
  }
}

bool StageView::event(QEvent* event) {
  if (event->type() == FIRST_FRAME_OUT) {
    Q_EMIT firstFramePainted();
    return true;
  }
  return QGraphicsView::event(event);
}

}  // namespace veltrano::ui
