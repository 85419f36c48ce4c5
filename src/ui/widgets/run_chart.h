#pragma once
// The chart of a run, in three bands over the same weeks: mood, health and
// fatigue as lines, money as a filled line, and the grade point of each term
// as a bar under its eight weeks, with the terms named below. A faint line
// marks where each term ends. Sizes come from the theme's fonts.
#include <QWidget>

#include "game/state/run_series.h"

namespace veltrano::ui {

class RunChart : public QWidget {
 public:
  static constexpr int WEEKS_PER_TERM = 8;

  explicit RunChart(QWidget* parent);
  void set_picture(RunPicture picture);
  const RunPicture& picture() const { return picture_; }
  // Weeks across: whole terms, up to the last term that has a week or a
  // grade point, at least one.
  int weeks_shown() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  RunPicture picture_;
};

}  // namespace veltrano::ui
