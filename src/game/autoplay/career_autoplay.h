#pragma once
// A simple student for the simulator: before the week's campus round it
// chooses the term's courses at the library computer when none are chosen,
// attends up to four lessons of its weakest courses until it masters them
// all, and from the third year reads its mail, accepts the first offer,
// while it has no job puts its experiences on the resume and applies for
// the jobs it can get, and works once a week at the office building (a
// student whose play style aims elsewhere looks for no job). It plays
// through the location grid and the popups, as a player does.
#include <string>

#include "game/autoplay/grid_walk.h"
#include "game/autoplay/play_style.h"

namespace veltrano {

class Game;
class LocationGrid;

namespace engine {
class PopupModel;
}

class CareerAutoplay {
 public:
  static constexpr int LESSONS_PER_WEEK = 4;

  // What the run did, for the simulator's report.
  struct Tally {
    int terms_chosen = 0;
    int lessons = 0;
    int applications = 0;
    int weeks_employed = 0;
  };

  explicit CareerAutoplay(Game& game, PlayStyle style = PlayStyle::AllRounder) : game_(game), style_(style) {}

  // Plays on the open main screen; nothing without one.
  void play_week();
  void play_week(LocationGrid& grid);
  const Tally& tally() const { return tally_; }
  const ActionCounts& action_counts() const { return counts_; }

 private:
  void choose_courses(LocationGrid& grid);
  void attend_classes(LocationGrid& grid);
  void read_mail();
  void complete_resume();
  void apply_for_jobs();
  void work(LocationGrid& grid);
  // Runs an action of the grid from the top level.
  void act(LocationGrid& grid, std::initializer_list<const char*> path, const char* action);
  // Answers whatever an action left open (results, messages, random events).
  void close_results();
  void close_all();

  Game& game_;
  PlayStyle style_;
  Tally tally_;
  ActionCounts counts_;
};

}  // namespace veltrano
