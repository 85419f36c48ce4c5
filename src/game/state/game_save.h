#pragma once
// The save record in memory: what the save file holds, as three records.
#include "engine/value.h"

namespace veltrano {

struct GameSave {
  Value player_basic_attrs = Value::object();  // the student and what outlasts runs
  Value game_attrs = Value::object();          // the run's progress records
  Value npc_attrs = Value::object();           // the other students
};

}  // namespace veltrano
