#pragma once
// A simple player of the campus, for the simulator and the tests that play
// whole weeks: it rests when tired, sees the doctor when sick, and otherwise
// goes round the campus's actions, answering every popup they open, until
// the week's action points are spent.
#include <cstddef>

#include "game/autoplay/grid_walk.h"

namespace veltrano {

class Game;
class LocationGrid;

class CampusAutoplay {
 public:
  static constexpr long long TIRED = 60;
  // Money kept back from paid pastimes.
  static constexpr long long RESERVE = 300;

  explicit CampusAutoplay(Game& game) : game_(game) {}

  // Plays the open main screen's week; the number of actions chosen, 0 when
  // no main screen is open.
  int play_week();
  int play_week(LocationGrid& grid);
  const ActionCounts& action_counts() const { return counts_; }

 private:
  struct Choice;
  const Choice& next_choice();

  Game& game_;
  std::size_t round_ = 0;
  ActionCounts counts_;  // where the round of actions goes on, week after week
};

}  // namespace veltrano
