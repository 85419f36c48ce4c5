/*
 * Keeps one point a week in three forms: the sorted points, a flat list of their numbers, and that
 * list's JSON text. Both a week that just ended and the stored weeks read by from_saved() go
 * through record(), which keeps the three in step. A point later than the others is appended to
 * each form; any other makes the list and text be built again from the points.
 */
#include "game/state/run_series.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/log.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

// A finite whole number (a real is cut toward zero); false for anything else.
bool read_whole(const Value& v, long long& out) {
  if (v.is_number_unsigned()) {
    if (v.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
      return false;
    out = static_cast<long long>(v.get<unsigned long long>());
    return true;
  }
  if (v.is_number_integer()) {
    out = v.get<long long>();
    return true;
  }
  if (v.is_number_float()) {
    const double d = v.get<double>();
    // The bound lies just under 2^63, about 9.223e18, because casting a real beyond the range of
    // long long is undefined.
    if (!std::isfinite(d) || std::fabs(d) > 9.2e18) return false;
    out = static_cast<long long>(std::trunc(d));
    return true;
  }
  return false;
}

}  // namespace

void RunSeries::record(const WeekPoint& point) {
  if (point.week < 1 || point.week > Global::LAST_WEEK) return;
  // Finds the first point not before the new week. With weeks 1, 2 and 4 held, week 3 is inserted
  // before 4, week 4 replaces its point, and week 5 finds the end and is only appended.
  const auto at = std::lower_bound(points_.begin(), points_.end(), point.week,
                                   [](const WeekPoint& p, int week) { return p.week < week; });
  revision_ = engine::new_text_revision();
  if (at == points_.end()) {
    points_.push_back(point);
    append_saved(point);
    return;
  }
  // A week ended again, or one that comes before others: written again.
  if (at->week == point.week) *at = point;
  else points_.insert(at, point);
  saved_ = Value::array();
  json_ = "[]";
  for (const WeekPoint& p : points_) append_saved(p);
}

void RunSeries::append_saved(const WeekPoint& point) {
  // The comma depends on saved_ being non-empty, so the list and the text must be reset together,
  // as record() does.
  json_.pop_back();  // the closing bracket
  for (const long long n : {static_cast<long long>(point.week), point.money, point.mood, point.health, point.fatigue}) {
    if (!saved_.empty()) json_ += ',';
    saved_.push_back(n);
    engine::append_json(json_, saved_.back());
  }
  json_ += ']';
}

RunSeries RunSeries::from_saved(const Value& stored, engine::Log& log) {
  RunSeries series;
  if (stored.is_null()) return series;  // a save from before the series
  if (!stored.is_array()) {
    log.info("周数据无效，已清空");
    return series;
  }
  // The division leaves out a short tail: 12 numbers give 2 weeks, and the last 2 numbers are not
  // read.
  const std::size_t weeks = stored.size() / NUMBERS_PER_WEEK;
  if (stored.size() % NUMBERS_PER_WEEK != 0) log.info("周数据末尾不完整，已丢弃");
  int dropped = 0;
  for (std::size_t w = 0; w < weeks; ++w) {
    std::array<long long, NUMBERS_PER_WEEK> n{};
    bool whole = true;
    for (int i = 0; i < NUMBERS_PER_WEEK && whole; ++i) whole = read_whole(stored[w * NUMBERS_PER_WEEK + i], n[i]);
    // The week is checked while still a long long, so the cast to int below cannot turn a huge
    // number into a valid week.
    if (!whole || n[0] < 1 || n[0] > Global::LAST_WEEK) {
      ++dropped;
      continue;
    }
    // Stored weeks may be out of order or repeated: record() sorts them in, and the later of two
    // equal weeks wins.
    series.record(WeekPoint{static_cast<int>(n[0]), n[1], n[2], n[3], n[4]});
  }
  if (dropped > 0) log.infof("周数据中有%d周无效，已丢弃", dropped);
  return series;
}

void record_week_end(Global& global) {
  global.run_series.record(WeekPoint{global.current_week, global.other_int("money"), global.other_int("feeling"),
                                     global.other_int("health"), global.other_int("tired")});
}

}  // namespace veltrano
