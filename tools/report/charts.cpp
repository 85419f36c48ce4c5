/*
 * Turns plain labels and numbers into SVG text with Qt Charts. Each drawing method starts from a
 * common styled chart, fills its series, hangs the axes on them, and hands the finished chart to
 * one export step, which renders it through a graphics scene and trims the markup for use inside a
 * page. The renderer holds the QApplication that Qt needs before a chart is made, so it has to
 * outlive the drawing.
 */
#include "charts.h"

#include <QApplication>
#include <QBuffer>
#include <QFont>
#include <QGraphicsScene>
#include <QPainter>
#include <QSvgGenerator>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <memory>

namespace veltrano::cli::report {

namespace {

// The game's own palette, so the report looks like it belongs to the game.
const QColor INK(0x4a, 0x3b, 0x52);
const QColor PAPER(0xff, 0xfb, 0xf4);
const QColor SERIES[] = {QColor(0xf0, 0x7b, 0x6c), QColor(0x5b, 0xa8, 0xc9), QColor(0x7c, 0xc0, 0x8a),
                         QColor(0xe8, 0xb0, 0x4a), QColor(0x9b, 0x7f, 0xc9)};

QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

std::unique_ptr<QChart> new_chart(const std::string& title) {
  auto chart = std::make_unique<QChart>();
  chart->setTitle(qs(title));
  QFont font("Noto Sans CJK SC");
  font.setPixelSize(13);
  chart->setFont(font);
  // setFont above took a copy, so enlarging and emboldening the same object from here on changes
  // only the title.
  font.setPixelSize(17);
  font.setBold(true);
  chart->setTitleFont(font);
  chart->setTitleBrush(INK);
  chart->setBackgroundBrush(PAPER);
  chart->setBackgroundRoundness(12);
  // The chart is rendered once, right after it is built; an animated series could be caught part
  // way to its final shape.
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->legend()->setLabelColor(INK);
  return chart;
}

std::string to_svg(std::unique_ptr<QChart> chart, int width, int height) {
  QGraphicsScene scene;
  // The unique_ptr lets go before the scene takes over; otherwise both would delete the chart.
  QChart* raw = chart.release();
  scene.addItem(raw);  // the scene owns the chart from here
  raw->resize(width, height);
  scene.setSceneRect(0, 0, width, height);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(width, height));
  svg.setViewBox(QRect(0, 0, width, height));
  {
    // The enclosing block ends the painter before the buffer is read: QSvgGenerator writes its
    // document when painting ends, so reading earlier would give incomplete markup.
    QPainter painter(&svg);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(0, 0, width, height), QRectF(0, 0, width, height));
  }
  const QByteArray bytes = buffer.data();
  std::string text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  // Drop the XML prologue: the SVG goes inline into the page, sized in
  // pixels (the generator gives millimetres).
  if (const auto start = text.find("<svg"); start != std::string::npos) text.erase(0, start);
  // Finds the end of the line that holds the height, so the replacement below swaps only the width
  // and height and keeps the view box after them. If no height is found, both searches give npos
  // and the text stays as it is.
  const auto size_end = text.find("\n", text.find("height=\""));
  if (text.rfind("<svg", 0) == 0 && size_end != std::string::npos)
    text.replace(0, size_end, "<svg width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\"");
  return text;
}

void style_axis(QAbstractAxis* axis) {
  QFont font("Noto Sans CJK SC");
  font.setPixelSize(12);
  axis->setLabelsFont(font);
  axis->setTitleFont(font);
  axis->setLabelsColor(INK);
  axis->setTruncateLabels(false);
  axis->setGridLineColor(QColor(0xe6, 0xdc, 0xd0));
}

}  // namespace

// QApplication keeps references to argc and argv, so they must live as long as it does. Members
// are built in declaration order and destroyed in reverse, hence app comes last.
struct ChartRenderer::App {
  int argc = 1;
  char name[16] = "veltrano-cli";
  char* argv[2] = {name, nullptr};
  QApplication app{argc, argv};
};

ChartRenderer::ChartRenderer() {
  // Charts are pictures in a file: no window, no display needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The platform plugin is picked while QApplication is being built, so the variable has to be set
  // before this line. A non-empty value from the environment is kept.
  app_ = new App;
}

ChartRenderer::~ChartRenderer() { delete app_; }

std::string ChartRenderer::bars(const std::string& title, const std::vector<Bar>& bars, const std::string& unit) {
  auto chart = new_chart(title);
  // The plain pointers need no delete: the series takes the set, and the chart takes the series
  // and the axes as they are added.
  auto* set = new QBarSet(qs(unit));
  set->setColor(SERIES[0]);
  set->setBorderColor(SERIES[0]);
  QStringList labels;
  // Starting at 1 gives the value axis some width even when the list is empty or holds only zeros.
  double top = 1;
  // Qt draws the first category at the bottom: reverse, so the list reads top down.
  for (auto it = bars.rbegin(); it != bars.rend(); ++it) {
    *set << it->value;
    labels << qs(it->label);
    top = std::max(top, it->value);
  }
  auto* series = new QHorizontalBarSeries;
  series->append(set);
  series->setLabelsVisible(true);
  series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
  chart->addSeries(series);
  auto* names = new QBarCategoryAxis;
  names->append(labels);
  auto* values = new QValueAxis;
  // The extra 12 percent leaves room for the labels past the bar ends; applyNiceNumbers then moves
  // the range to round ticks.
  values->setRange(0, top * 1.12);
  values->applyNiceNumbers();
  values->setLabelFormat("%d");
  style_axis(names);
  style_axis(values);
  chart->addAxis(names, Qt::AlignLeft);
  chart->addAxis(values, Qt::AlignBottom);
  // A series can attach only to axes that are already in its chart, so this follows both addAxis
  // calls.
  series->attachAxis(names);
  series->attachAxis(values);
  chart->legend()->hide();
  // Thirty pixels a bar over a base of 90, but at least 220: four bars come to 210 and get 220,
  // thirty get 990.
  const int height = std::max(220, 90 + 30 * static_cast<int>(bars.size()));
  return to_svg(std::move(chart), 900, height);
}

std::string ChartRenderer::histogram(const std::string& title, const std::vector<Bar>& bins, const std::string& axis) {
  auto chart = new_chart(title);
  auto* set = new QBarSet(qs(axis));
  set->setColor(SERIES[1]);
  set->setBorderColor(SERIES[1]);
  QStringList labels;
  double top = 1;
  // No reversal here, unlike in bars(): vertical categories run left to right in the order given.
  for (const Bar& bin : bins) {
    *set << bin.value;
    labels << qs(bin.label);
    top = std::max(top, bin.value);
  }
  auto* series = new QBarSeries;
  series->append(set);
  series->setBarWidth(0.9);
  chart->addSeries(series);
  auto* ranges = new QBarCategoryAxis;
  ranges->append(labels);
  ranges->setTitleText(qs(axis));
  auto* counts = new QValueAxis;
  counts->setRange(0, top * 1.1);
  counts->applyNiceNumbers();
  counts->setLabelFormat("%d");
  counts->setTitleText(QStringLiteral("局数"));
  style_axis(ranges);
  style_axis(counts);
  chart->addAxis(ranges, Qt::AlignBottom);
  chart->addAxis(counts, Qt::AlignLeft);
  series->attachAxis(ranges);
  series->attachAxis(counts);
  chart->legend()->hide();
  ranges->setLabelsAngle(-45);
  return to_svg(std::move(chart), 440, 320);
}

// Each band's spread must have at least as many entries as its mean, since both are read with the
// same index.
std::string ChartRenderer::weekly(const std::string& title, const std::vector<Band>& bands) {
  auto chart = new_chart(title);
  auto* weeks = new QValueAxis;
  auto* values = new QValueAxis;
  // Zero stays in view: low moves below it only when a band's lower edge does.
  double low = 0, high = 1;
  std::size_t count = 0;
  for (const Band& band : bands) {
    count = std::max(count, band.mean.size());
    for (std::size_t i = 0; i < band.mean.size(); ++i) {
      low = std::min(low, band.mean[i] - band.spread[i]);
      high = std::max(high, band.mean[i] + band.spread[i]);
    }
  }
  for (std::size_t b = 0; b < bands.size(); ++b) {
    const Band& band = bands[b];
    // Colours repeat from the sixth band on.
    const QColor colour = SERIES[b % std::size(SERIES)];
    auto* upper = new QLineSeries;
    auto* lower = new QLineSeries;
    auto* mean = new QLineSeries;
    for (std::size_t i = 0; i < band.mean.size(); ++i) {
      const double week = static_cast<double>(i + 1);
      upper->append(week, band.mean[i] + band.spread[i]);
      lower->append(week, band.mean[i] - band.spread[i]);
      mean->append(week, band.mean[i]);
    }
    auto* area = new QAreaSeries(upper, lower);
    QColor fill = colour;
    fill.setAlpha(50);
    area->setBrush(fill);
    area->setPen(Qt::NoPen);
    mean->setName(qs(band.name));
    mean->setPen(QPen(colour, 2.5));
    chart->addSeries(area);
    chart->addSeries(mean);
    // The legend has markers only for series already in the chart, so this follows addSeries.
    // Hiding the area's marker leaves one entry per band, that of its mean line.
    chart->legend()->markers(area).first()->setVisible(false);
  }
  // The upper end is at least 2, so that no weeks or a single week still gives a range with some
  // width.
  weeks->setRange(1, static_cast<double>(std::max<std::size_t>(count, 2)));
  weeks->setTickCount(9);
  weeks->setLabelFormat("%d");
  weeks->setTitleText(QStringLiteral("周"));
  values->setRange(low, high * 1.05);
  values->applyNiceNumbers();
  values->setLabelFormat("%d");
  style_axis(weeks);
  style_axis(values);
  chart->addAxis(weeks, Qt::AlignBottom);
  chart->addAxis(values, Qt::AlignLeft);
  for (QAbstractSeries* s : chart->series()) {
    s->attachAxis(weeks);
    s->attachAxis(values);
  }
  chart->legend()->setAlignment(Qt::AlignTop);
  return to_svg(std::move(chart), 900, 340);
}

}  // namespace veltrano::cli::report
