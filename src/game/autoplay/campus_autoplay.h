#pragma once
// A simple player of the campus, for the simulator and the tests that play
// whole weeks: it rests when tired, sees the doctor when sick, and otherwise
// goes round the campus's actions, answering every popup they open, until
// the week's action points are spent. The round is the play style's: every
// action for the all-rounder, those that build what its aim asks for the
// others.
#include <cstddef>

#include "game/autoplay/grid_walk.h"
#include "game/autoplay/play_style.h"

namespace veltrano {

class Game;
class LocationGrid;

class CampusAutoplay {
 public:
  static constexpr long long TIRED = 60;
  // Money kept back from paid pastimes.
  static constexpr long long RESERVE = 300;

  explicit CampusAutoplay(Game& game, PlayStyle style = PlayStyle::AllRounder) : game_(game), style_(style) {}

  // Plays the open main screen's week; the number of actions chosen, 0 when
  // no main screen is open.
  int play_week();
  int play_week(LocationGrid& grid);
  const ActionCounts& action_counts() const { return counts_; }

 // One action of a round, reached through the menus on its path.
  struct Choice;

 private:
  const Choice& next_choice();

  Game& game_;
  PlayStyle style_;
  std::size_t round_ = 0;
  ActionCounts counts_;  // where the round of actions goes on, week after week
};

}  // namespace veltrano
