/*
 * Turns the player's mood into class weights, settles the class with one random roll, then picks
 * an event of it with a second draw.
 */
#include "game/state/dating_draw.h"

#include <algorithm>

#include "game/core/game.h"
#include "game/data/data_manager.h"
#include "game/state/global.h"

namespace veltrano {

const Value& draw_dating_event(Game& game) {
  const DataManager* data = game.data_manager();
  if (!data) return empty_object();
  double mood = 50.0;
  if (const Global* global = game.global()) mood = to_real(get(global->other_attrs, "feeling"), 50.0);
  // Mood 50 makes good 0.5 and bad 0.15, leaving medium 0.35; mood 100 makes 0.7, 0 and 0.3.
  const double good = std::min(mood, 70.0) / 100.0;
  const double bad = std::max(0.0, (100.0 - mood) / 100.0 * 0.3);
  const double r = game.rng().randf();
  const char* type = r < good ? "good" : r > 1.0 - bad ? "bad" : "medium";

  const Value& list = get(data->dating_events, type);
  if (!list.is_array() || list.empty()) return empty_object();
  return list[game.rng().pick_index(list.size())];
}

}  // namespace veltrano
