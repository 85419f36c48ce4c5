/*
 * Draws a handful of named values as a filled polygon over a web of rings and spokes. set_axes
 * stores the axes and asks for a repaint; paintEvent then works everything out from the widget's
 * size, the theme's fonts and scale(), and keeps no layout between paints. The title line comes
 * first, then web, shape and names, so later layers lie over earlier ones. With fewer than three
 * axes the title line is all that appears.
 */
#include "ui/widgets/radar_chart.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/theme/theme.h"

namespace veltrano::ui {

namespace {

constexpr int TITLE_PX = 26;
constexpr int LABEL_PX = 22;
constexpr int RINGS = 4;
constexpr long long SMALLEST_SCALE = 100;
constexpr long long SCALE_STEP = 50;
constexpr qreal LABEL_GAP = 8;

// Where a label sits against its spoke's end: beside it, above or below it,
// or centred on it where the spoke is nearly upright or level.
QRectF label_rect(QPointF at, qreal dx, qreal dy, qreal w, qreal h) {
  // dx and dy come from a unit vector, so 0.25 is about 14.5 degrees off upright or level. With
  // five axes spoke 1 has dx 0.95 and dy -0.31: its label starts at the point and sits wholly
  // above it.
  const qreal left = dx > 0.25 ? at.x() : dx < -0.25 ? at.x() - w : at.x() - w / 2;
  const qreal top = dy > 0.25 ? at.y() : dy < -0.25 ? at.y() - h : at.y() - h / 2;
  return QRectF(left, top, w, h);
}

}  // namespace

RadarChart::RadarChart(const QString& title, const QColor& colour, QWidget* parent)
    : QWidget(parent), title_(title), colour_(colour) {}

void RadarChart::set_axes(std::vector<Axis> axes) {
  axes_ = std::move(axes);
  update();
}

long long RadarChart::scale() const {
  long long top = SMALLEST_SCALE;
  for (const Axis& a : axes_) top = std::max(top, a.value);
  // 100 stays 100, while 101 gives (101 + 49) / 50 = 3 steps, so 150. Starting from SMALLEST_SCALE
  // keeps the result above zero even without axes, and paintEvent divides by it.
  return (top + SCALE_STEP - 1) / SCALE_STEP * SCALE_STEP;
}

void RadarChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);

  // The title, and the outer ring's value after it in the caption colour.
  const QFont title_font = theme::font(TITLE_PX, true);
  const QFont label_font = theme::font(LABEL_PX);
  const QFontMetrics title_metrics(title_font);
  const QFontMetrics label_metrics(label_font);
  const QString ring_text = QStringLiteral(" · 外圈%1").arg(scale());
  const int title_w = title_metrics.horizontalAdvance(title_);
  const int ring_w = label_metrics.horizontalAdvance(ring_text);
  const int title_left = (width() - title_w - ring_w) / 2;
  p.setFont(title_font);
  p.setPen(theme::INK);
  p.drawText(QRect(title_left, 0, title_w, title_metrics.height()), Qt::AlignLeft | Qt::AlignVCenter, title_);
  p.setFont(label_font);
  p.setPen(theme::INK_SOFT);
  p.drawText(QRect(title_left + title_w, 0, ring_w, title_metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
             ring_text);

  const int n = static_cast<int>(axes_.size());
  // Two points enclose no area, and leaving here also keeps n = 0 out of the division in
  // direction.
  if (n < 3) return;
  int label_w = 0;
  for (const Axis& a : axes_) label_w = std::max(label_w, label_metrics.horizontalAdvance(a.name));
  const qreal label_h = label_metrics.height();
  const QRectF area(0, title_metrics.height() + 4, width(), height() - title_metrics.height() - 4);
  // The tighter side decides: an area of 400 by 300 with labels 60 by 30 gives min(132, 112) =
  // 112. The floor of 12 keeps the radius positive when the labels need more room than there is.
  const qreal radius = std::max<qreal>(
      12, std::min(area.width() / 2 - label_w - LABEL_GAP, area.height() / 2 - label_h - LABEL_GAP));
  const QPointF centre = area.center();
  auto direction = [n](int i) {
    // Qt's y axis points down, so -90 degrees is the top and growing angles turn clockwise.
    const qreal angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / n;
    return QPointF(std::cos(angle), std::sin(angle));
  };

  // The web: rings and spokes.
  QColor web = theme::INK;
  web.setAlpha(45);
  p.setPen(QPen(web, 1.5));
  p.setBrush(Qt::NoBrush);
  for (int ring = 1; ring <= RINGS; ++ring) {
    QPolygonF polygon;
    for (int i = 0; i < n; ++i) polygon << centre + direction(i) * (radius * ring / RINGS);
    p.drawPolygon(polygon);
  }
  for (int i = 0; i < n; ++i) p.drawLine(centre, centre + direction(i) * radius);

  // The values.
  const qreal full = static_cast<qreal>(scale());
  QPolygonF shape;
  // Negative values are drawn at the centre; 75 on a scale of 150 lies halfway along its spoke.
  for (int i = 0; i < n; ++i)
    shape << centre + direction(i) * (radius * std::clamp<qreal>(axes_[i].value, 0, full) / full);
  QColor fill = colour_;
  fill.setAlpha(95);
  p.setBrush(fill);
  p.setPen(QPen(colour_, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolygon(shape);
  p.setPen(Qt::NoPen);
  p.setBrush(colour_);
  for (const QPointF& corner : shape) p.drawEllipse(corner, 4.5, 4.5);

  // The names at the spokes' ends.
  p.setFont(label_font);
  p.setPen(theme::INK_SOFT);
  for (int i = 0; i < n; ++i) {
    const QPointF d = direction(i);
    const QRectF rect = label_rect(centre + d * (radius + LABEL_GAP), d.x(), d.y(),
                                   label_metrics.horizontalAdvance(axes_[i].name), label_h);
    p.drawText(rect, Qt::AlignCenter, axes_[i].name);
  }
}

}  // namespace veltrano::ui
