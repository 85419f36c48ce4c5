#pragma once
// The run in numbers for its chart: money, mood, health and fatigue as each
// week ended, one point a week, in week order. A week ended again (a restart
// in the middle of a term summary replays its week end) keeps the newer
// values. The save holds five whole numbers a week in one flat list:
// week, money, mood, health, fatigue.
#include <string>
#include <vector>

#include "engine/value.h"

namespace veltrano {

class Global;

namespace engine {
class Log;
}

struct WeekPoint {
  int week = 0;
  long long money = 0;
  long long mood = 0;
  long long health = 0;
  long long fatigue = 0;
};

// One term's grade point, for the chart of the run.
struct TermGpa {
  std::string term;  // "大一上"
  int number = 0;    // 1..8 from 大一上 to 大四下; 0 for a term of no known name
  double gpa = 0.0;
};

// What the run's chart draws.
struct RunPicture {
  std::vector<TermGpa> terms;
  std::vector<WeekPoint> weeks;
};

class RunSeries {
 public:
  static constexpr int NUMBERS_PER_WEEK = 5;

  // The point of a week in 1..Global::LAST_WEEK; other weeks are ignored.
  void record(const WeekPoint& point);
  void clear() { points_.clear(); }
  const std::vector<WeekPoint>& points() const { return points_; }

  Value to_saved() const;
  // A stored series, read safely: a value that is not a list gives an empty
  // series, a week whose five numbers are not all finite whole numbers (or
  // whose week is out of range) is dropped, a short tail is dropped; each
  // repair is logged.
  static RunSeries from_saved(const Value& stored, engine::Log& log);

 private:
  std::vector<WeekPoint> points_;
};

// Records the run's values now as the current week's closing point.
void record_week_end(Global& global);

}  // namespace veltrano
