#pragma once
// A whole run played by the simple players, for the simulator and the tests
// that play runs to their end: a new game from the main menu, then every
// week the career player (courses, classes, internship), the people player
// (dates, gifts, confessions), the meta player (achievements, shop, life
// philosophy) and the campus player spend the action points and the main
// screen's button ends the week;
// every term summary and the ending screen are read through by the run-end
// player, which takes the run back to the main menu. The run's play style is
// drawn from the game's random source before anything else, and every player
// follows it. Frames are ticked here, as a headless host needs.
#include <functional>
#include <string>

#include "game/autoplay/campus_autoplay.h"
#include "game/autoplay/career_autoplay.h"
#include "game/autoplay/meta_autoplay.h"
#include "game/autoplay/organisations_autoplay.h"
#include "game/autoplay/people_autoplay.h"
#include "game/autoplay/play_style.h"
#include "game/autoplay/run_end_autoplay.h"

namespace veltrano {

class Game;

class WholeRunAutoplay {
 public:
  struct Result {
    int weeks_played = 0;
    std::string ending;  // "" when the run did not end within the weeks allowed
  };

  explicit WholeRunAutoplay(Game& game);

  // Plays at most `max_weeks` week ends.
  Result play(int max_weeks);
  const CareerAutoplay::Tally& career_tally() const { return career_.tally(); }
  // Every action the players chose, by name.
  ActionCounts action_counts() const;
  // Called after each week's end (argument: the weeks played so far).
  void on_week_end(std::function<void(int)> observer) { week_observer_ = std::move(observer); }
  const OrganisationsAutoplay::Tally& organisations_tally() const { return organisations_.tally(); }
  const PeopleAutoplay::Tally& people_tally() const { return people_.tally(); }
  PlayStyle style() const { return style_; }

 private:
  void start_new_game();
  void end_week();
  void read_term_end();
  void frames(int n);

  Game& game_;
  PlayStyle style_;
  CareerAutoplay career_;
  OrganisationsAutoplay organisations_;
  PeopleAutoplay people_;
  CampusAutoplay campus_;
  MetaAutoplay meta_;
  RunEndAutoplay run_end_;
  std::function<void(int)> week_observer_;
};

}  // namespace veltrano
