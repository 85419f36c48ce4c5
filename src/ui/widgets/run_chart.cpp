/*
 * Paints the record of a run as three stacked bands over one shared week axis. set_picture
 * replaces the data and asks for a repaint; paintEvent works out scales, layout and labels from it
 * afresh each time. Weekly points are placed by x_of and drawn by the line helper, while grade
 * points get their place from term_slots, which weeks_shown uses too, so a bar falls within the
 * terms shown. The drawing helpers share one painter and leave its pen and brush changed, so code
 * after a call has to set its own.
 */
#include "ui/widgets/run_chart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "game/state/global.h"
#include "ui/framework/qt_text.h"
#include "ui/theme/theme.h"

namespace veltrano::ui {

namespace {

constexpr int CAPTION_PX = 22;
constexpr int LABEL_PX = 20;
constexpr int BAND_GAP = 8;
constexpr int TERMS = 8;
constexpr double TOP_GPA = 4.0;
constexpr long long SMALLEST_STATE_TOP = 100;

QColor with_alpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

// The least of 1, 1.5, 2, 3, 4, 5, 6, 8 times a power of ten that holds `value`.
long long nice_ceiling(long long value) {
  // With nothing above zero the scale still gets a top of 100, so a band's range is never empty.
  if (value <= 0) return 100;
  // power ends as the largest power of ten below the value, or 1. For 130 it is 100: 100 is too
  // small, so 150 is returned. While power is 1 the division drops the half, so the step 1.5
  // counts as 1 there, and 7 gives 8.
  long long power = 1;
  while (power * 10 < value) power *= 10;
  for (long long tenths : {10, 15, 20, 30, 40, 50, 60, 80, 100})
    if (power * tenths / 10 >= value) return power * tenths / 10;
  return power * 10;
}

// The term each grade point stands under: its own number, or the one after
// the term before it when the name is not one of the eight.
std::vector<int> term_slots(const std::vector<TermGpa>& terms) {
  std::vector<int> slots;
  int last = 0;
  for (const TermGpa& term : terms) {
    // Numbers 2, 0, 5 give slots 2, 3, 5. The clamp holds every slot within 1 to 8, so an unnamed
    // term after the eighth lands in slot 8 again.
    last = std::clamp(term.number > 0 ? term.number : last + 1, 1, TERMS);
    slots.push_back(last);
  }
  return slots;
}

struct Series {
  QString name;
  QColor colour;
  // Pointer to the WeekPoint member to plot, which lets one drawing helper serve all the lines.
  long long WeekPoint::*value;
};

}  // namespace

RunChart::RunChart(QWidget* parent) : QWidget(parent) { setObjectName("run_chart"); }

void RunChart::set_picture(RunPicture picture) {
  picture_ = std::move(picture);
  update();
}

int RunChart::weeks_shown() const {
  // Starting at 1 gives an empty picture one whole term, (1 + 7) / 8 * 8 = 8 weeks, and keeps the
  // result above zero for the divisions in paintEvent. A last week of 9 gives 16.
  int last = 1;
  for (const WeekPoint& p : picture_.weeks) last = std::max(last, p.week);
  // A grade point claims its term up to the last week: one in slot 3 alone stretches the chart to
  // 24 weeks.
  for (int slot : term_slots(picture_.terms)) last = std::max(last, slot * WEEKS_PER_TERM);
  return (last + WEEKS_PER_TERM - 1) / WEEKS_PER_TERM * WEEKS_PER_TERM;
}

void RunChart::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QFont caption_font = theme::font(CAPTION_PX, true);
  const QFont label_font = theme::font(LABEL_PX);
  const QFontMetrics caption_metrics(caption_font);
  const QFontMetrics label_metrics(label_font);
  const qreal label_h = label_metrics.height();
  const std::vector<WeekPoint>& weeks = picture_.weeks;
  const Series state[] = {{QStringLiteral("心情"), theme::MOOD, &WeekPoint::mood},
                          {QStringLiteral("健康"), theme::HEALTH, &WeekPoint::health},
                          {QStringLiteral("疲劳"), theme::FATIGUE, &WeekPoint::fatigue}};
  const QString captions[] = {QStringLiteral("状态"), QStringLiteral("金钱"), QStringLiteral("绩点")};

  // The money bounds both start at 0, so the zero level is part of the band whether the run was
  // only in debt or never was.
  long long state_top = SMALLEST_STATE_TOP, money_top = 0, money_low = 0;
  for (const WeekPoint& w : weeks) {
    state_top = std::max({state_top, w.mood, w.health, w.fatigue});
    money_top = std::max(money_top, w.money);
    money_low = std::min(money_low, w.money);
  }
  state_top = nice_ceiling(state_top);
  money_top = nice_ceiling(money_top);
  // Rounded away from zero by way of its absolute value, so -130 becomes -150. The bound stays at
  // or below zero and money_top is above it, which the line helper relies on when it divides by
  // their distance.
  if (money_low < 0) money_low = -nice_ceiling(-money_low);

  // The legend on top, the three bands under it with their captions on the
  // left, and the terms' names at the bottom.
  int caption_w = 0;
  for (const QString& c : captions) caption_w = std::max(caption_w, caption_metrics.horizontalAdvance(c));
  const qreal left = caption_w + 10, right = width() - 2;
  const qreal legend_h = label_h + 6;
  const qreal names_h = label_h + 4;
  // The three bands share this height 4 : 3 : 3. The floor of 30 keeps them at a positive height
  // when legend and names take up the whole widget.
  const qreal plots_h = std::max<qreal>(30, height() - legend_h - names_h - 2 * BAND_GAP);
  const qreal band_h[] = {plots_h * 4 / 10, plots_h * 3 / 10, plots_h * 3 / 10};
  QRectF plots[3];
  qreal y = legend_h;
  for (int i = 0; i < 3; ++i) {
    plots[i] = QRectF(left, y, right - left, band_h[i]);
    y = plots[i].bottom() + BAND_GAP;
  }
  const int shown = weeks_shown();
  const qreal slot_w = WEEKS_PER_TERM * (right - left) / shown;
  // A week stands in the middle of its column: with 16 weeks across, week 8 lies at 7.5/16 and
  // week 9 at 8.5/16 of the width, so the border between the two terms, at 8/16, runs between
  // them.
  auto x_of = [&](double week) { return left + (week - 0.5) / shown * (right - left); };
  auto slot_left = [&](int slot) { return left + (slot - 1) * slot_w; };

  // A value at a corner of a band, on a patch of paper so a line cannot hide it.
  auto corner_label = [&](const QRectF& plot, bool top, const QString& text) {
    const QRectF patch(plot.left() + 4, top ? plot.top() + 2 : plot.bottom() - label_h - 2,
                       label_metrics.horizontalAdvance(text) + 8, label_h);
    p.setPen(Qt::NoPen);
    p.setBrush(with_alpha(theme::PAPER, 200));
    p.drawRoundedRect(patch, 6, 6);
    p.setFont(label_font);
    p.setPen(theme::INK_SOFT);
    p.drawText(patch, Qt::AlignCenter, text);
  };
  // Joins the weeks in the order they are stored, so they must be in rising order for the line to
  // run from left to right. A gap between weeks is bridged by a straight piece.
  auto line = [&](const QRectF& plot, long long low, long long top, long long WeekPoint::*value, const QColor& colour,
                  bool filled) {
    if (weeks.empty()) return;
    // low falls on the band's bottom and top on its upper edge. With low -150 and top 500, zero
    // lies 150/650 of the height above the bottom.
    auto y_of = [&](long long v) { return plot.bottom() - double(v - low) / double(top - low) * plot.height(); };
    QPainterPath path;
    for (std::size_t i = 0; i < weeks.size(); ++i) {
      const QPointF at(x_of(weeks[i].week), y_of(weeks[i].*value));
      if (i == 0) path.moveTo(at);
      else path.lineTo(at);
    }
    if (filled && weeks.size() > 1) {
      // Works on a copy, so the edges that close the area are not stroked with the line. The area
      // closes along the zero level and not the band's bottom, so debt is filled downwards from
      // zero.
      QPainterPath area = path;
      area.lineTo(x_of(weeks.back().week), y_of(std::max(low, 0LL)));
      area.lineTo(x_of(weeks.front().week), y_of(std::max(low, 0LL)));
      area.closeSubpath();
      p.setPen(Qt::NoPen);
      p.setBrush(with_alpha(theme::GOLD, 110));
      p.drawPath(area);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    // A path of one point has no segment to stroke, so a single week is shown as a dot.
    if (weeks.size() == 1) {
      p.setPen(Qt::NoPen);
      p.setBrush(colour);
      p.drawEllipse(path.currentPosition(), 5, 5);
    }
  };

  // The bands, their captions, and where each term ends.
  for (int i = 0; i < 3; ++i) {
    p.setPen(Qt::NoPen);
    p.setBrush(with_alpha(theme::INK, 12));
    p.drawRoundedRect(plots[i], 8, 8);
    p.setFont(caption_font);
    p.setPen(theme::INK);
    p.drawText(QRectF(0, plots[i].top(), left - 8, plots[i].height()), Qt::AlignRight | Qt::AlignVCenter, captions[i]);
  }
  p.setPen(QPen(with_alpha(theme::INK, 40), 1.5, Qt::DashLine));
  // Starts at slot 2 because the first term begins at the bands' own left edge. With 16 weeks
  // across, one line is drawn, at half the width.
  for (int slot = 2; (slot - 1) * WEEKS_PER_TERM < shown; ++slot)
    p.drawLine(QPointF(slot_left(slot), plots[0].top()), QPointF(slot_left(slot), plots[2].bottom()));

  // The legend of the three state lines, from the right.
  p.setFont(label_font);
  qreal legend_x = right;
  // Goes through the lines backwards while moving left from the edge, so the legend reads in the
  // order of state. Each entry takes its name's width, 24 for the stroke and its gaps, and 16
  // before the next entry.
  for (auto it = std::rbegin(state); it != std::rend(state); ++it) {
    const int w = label_metrics.horizontalAdvance(it->name);
    legend_x -= w;
    const QRectF text(legend_x, 0, w, legend_h);
    p.setPen(theme::INK_SOFT);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, it->name);
    legend_x -= 24;
    p.setPen(QPen(it->colour, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(legend_x + 2, text.center().y()), QPointF(legend_x + 18, text.center().y()));
    legend_x -= 16;
  }

  // Mood, health and fatigue.
  for (const Series& s : state) line(plots[0], 0, state_top, s.value, s.colour, false);
  if (weeks.empty()) {
    p.setFont(label_font);
    p.setPen(theme::INK_SOFT);
    p.drawText(plots[0], Qt::AlignCenter, QStringLiteral("还没有每周的记录"));
  }
  // Has to follow the lines, or they would run across the patch of paper.
  corner_label(plots[0], true, QString::number(state_top));

  // Money.
  line(plots[1], money_low, money_top, &WeekPoint::money, theme::GOLD.darker(135), true);
  corner_label(plots[1], true, QString::number(money_top));
  if (money_low < 0) corner_label(plots[1], false, QString::number(money_low));

  // The grade point of each term: a bar with its value over it.
  const std::vector<int> slots = term_slots(picture_.terms);
  // Keeps room for the number above the tallest bar: at 4.0 the bar fills bar_room and the number
  // still fits under the band's top.
  const qreal bar_room = plots[2].height() - label_h - 4;
  p.setFont(label_font);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // slots[i] belongs to terms[i], as term_slots returns one slot per term in the same order. The
    // clamped grade sets both the height and the printed number, and a grade of 0 still gets a bar
    // 4 pixels high.
    const double gpa = std::clamp(picture_.terms[i].gpa, 0.0, TOP_GPA);
    const qreal bar_w = std::min<qreal>(slot_w * 0.5, 48);
    const qreal h = std::max<qreal>(4, gpa / TOP_GPA * bar_room);
    const QRectF bar(slot_left(slots[i]) + (slot_w - bar_w) / 2, plots[2].bottom() - h, bar_w, h);
    p.setPen(Qt::NoPen);
    p.setBrush(theme::SEA);
    p.drawRoundedRect(bar, 5, 5);
    p.setPen(theme::INK);
    p.drawText(QRectF(slot_left(slots[i]), bar.top() - label_h - 1, slot_w, label_h), Qt::AlignCenter,
               QString::number(gpa, 'f', 1));
  }

  // The terms, named under the bands: "一上" for "大一上" where eight are tight.
  p.setPen(theme::INK_SOFT);
  for (int slot = 1; (slot - 1) * WEEKS_PER_TERM < shown; ++slot) {
    QString name = qs(Global::term_name(slot));
    if (label_metrics.horizontalAdvance(name) > slot_w - 8) name = name.mid(1);
    p.drawText(QRectF(slot_left(slot), plots[2].bottom() + 2, slot_w, names_h), Qt::AlignCenter, name);
  }
}

}  // namespace veltrano::ui
