#pragma once
// Puts the live state of a run back from the save record in Global's
// game_data, in a fixed order: the player data, the game data, the students,
// the system data. Every field is type-checked; a missing or wrong one gives
// the run's default or keeps what Global holds (its new-run state).
#include "engine/value.h"

namespace veltrano {

class Game;
class Global;

class SaveRestore {
 public:
  SaveRestore(Game& game, Global& global) : game_(game), global_(global) {}
  void restore();

 private:
  void player_data(const Value& basic);
  void health_and_mood_caps(const Value& basic);
  void achievements(const Value& basic);
  void attributes(const Value& basic);
  void game_data(const Value& game_attrs);
  void students(const Value& npc_attrs);
  // True when the idealist raise was applied now.
  bool system_data(const Value& basic);
  bool idealist_cap(const Value& basic);
  void weekly_tips(const Value& basic);
  void courses(const Value& basic);

  Game& game_;
  Global& global_;
};

}  // namespace veltrano
