#pragma once
// A radar chart of a few attributes: one spoke per attribute, clockwise from
// the top, four rings, and the values as a filled shape in one colour. The
// outer ring is the largest value rounded up to a step of 50 (at least 100),
// named under the title. Labels are sized from the theme's font, so a larger
// text size shrinks the web instead of clipping the names.
#include <QColor>
#include <QString>
#include <QWidget>

#include <vector>

namespace veltrano::ui {

class RadarChart : public QWidget {
 public:
  struct Axis {
    QString name;
    long long value = 0;
  };

  RadarChart(const QString& title, const QColor& colour, QWidget* parent);
  void set_axes(std::vector<Axis> axes);
  const std::vector<Axis>& axes() const { return axes_; }
  // The value of the outer ring.
  long long scale() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString title_;
  QColor colour_;
  std::vector<Axis> axes_;
};

}  // namespace veltrano::ui
