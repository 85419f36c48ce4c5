#pragma once
// A run's history for the charts: every term before the one of `week` in the
// transcript with its grade point, and every week up to `week` in the weekly
// series, with money that grows and dips and moods that come and go.
#include <cmath>

#include "game/state/global.h"

namespace veltrano::testing_history {

inline void fill_run_history(Global& g, int week) {
  constexpr double GPAS[] = {3.0, 2.0, 3.0, 4.0, 1.0, 3.0, 4.0, 3.0};
  g.transcript_history = Value::array();
  for (int term = 1; term <= (week - 1) / 8 && term <= 8; ++term)
    g.transcript_history.push_back(
        Value{{"semester", Global::term_name(term)}, {"courses", Value::array()}, {"gpa", GPAS[term - 1]}});
  for (int w = 1; w <= week; ++w) {
    const long long money = 900 + 55 * w - (w % 6 == 0 ? 500 : 0);
    const long long mood = 70 + static_cast<long long>(18 * std::sin(w / 3.0));
    const long long health = 95 - (w % 9) * 4;
    const long long fatigue = 15 + (w * 13) % 45;
    g.run_series.record({w, money, mood, health, fatigue});
  }
}

}  // namespace veltrano::testing_history
