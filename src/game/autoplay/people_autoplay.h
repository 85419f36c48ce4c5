#pragma once
// A simple player of the relationships, for the simulator: every week it
// opens the character panel, goes to the students it knows best, dates the
// two it likes most, gives the favourite a gift when money allows, and
// confesses once a student is fond enough (an organiser makes friends but
// stays single), and invites them to the event being prepared. It answers the messages these bring and goes back to the
// main screen.
#include <string>

#include "game/autoplay/play_style.h"

namespace veltrano {

class Game;
class NpcRelationship;

class PeopleAutoplay {
 public:
  static constexpr int DATES_PER_WEEK = 2;
  // Action points kept for the campus.
  static constexpr long long ENERGY_KEPT = 3;
  // Money kept back from gifts.
  static constexpr long long GIFT_RESERVE = 600;

  explicit PeopleAutoplay(Game& game, PlayStyle style = PlayStyle::AllRounder) : game_(game), style_(style) {}

  // The number of relationship actions taken this week.
  int play_week();

  struct Tally {
    int dates = 0, gifts = 0, confessions = 0;
  };
  const Tally& tally() const { return tally_; }

 private:
  int visit(NpcRelationship& list);
  bool wants_guest(const std::string& npc_id) const;
  void read_messages();

  Game& game_;
  PlayStyle style_;
  Tally tally_;
};

}  // namespace veltrano
