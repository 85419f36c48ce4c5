#pragma once
// The run in numbers for its chart: money, mood, health and fatigue as each
// week ended, one point a week, in week order. A week ended again (a restart
// in the middle of a term summary replays its week end) keeps the newer
// values. The save holds five whole numbers a week in one flat list:
// week, money, mood, health, fatigue. The list and its text in JSON are kept
// beside the points and grow with them, so that a save neither builds nor
// writes the whole list again when a week was added.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json_text.h"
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
  void clear() { *this = RunSeries(); }
  const std::vector<WeekPoint>& points() const { return points_; }

  // What the save holds, its text in JSON, and the text's revision: a new
  // one at every change (engine::new_text_revision).
  const Value& saved() const { return saved_; }
  std::string_view saved_json() const { return json_; }
  std::uint64_t revision() const { return revision_; }
  // A stored series, read safely: a value that is not a list gives an empty
  // series, a week whose five numbers are not all finite whole numbers (or
  // whose week is out of range) is dropped, a short tail is dropped; each
  // repair is logged.
  static RunSeries from_saved(const Value& stored, engine::Log& log);

 private:
  // Appends a point's numbers to the list and its text.
  void append_saved(const WeekPoint& point);
  std::vector<WeekPoint> points_;
  Value saved_ = Value::array();
  std::string json_ = "[]";
  std::uint64_t revision_ = engine::new_text_revision();
};

// Records the run's values now as the current week's closing point.
void record_week_end(Global& global);

}  // namespace veltrano
