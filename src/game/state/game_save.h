#pragma once
// The save record: what the files game_save and game_save_backup hold. The
// student's data and every subsystem's record sit in player_basic_attrs, the
// portrait slots, the week and the hosted activity in game_attrs, and the
// other students in npc_attrs.
#include "engine/value.h"

#include <string>

namespace veltrano {

struct GameSave {
  static constexpr const char* VERSION = "1.0.0";

  // The keys of a fresh record with their defaults.
  static Value default_player_basic_attrs();
  static Value default_game_attrs();
  // A fresh record stamped with the time it was created.
  static GameSave fresh(double unix_time);

  // version, timestamp, player_name and current_week of the record.
  Value get_save_info() const;

  Value player_basic_attrs = default_player_basic_attrs();
  Value game_attrs = default_game_attrs();
  Value npc_attrs = Value::object();
  std::string save_version = VERSION;  // written, never checked
  double save_timestamp = 0.0;         // when the run's record was created; later writes keep it
};

}  // namespace veltrano
