/*
 * Walks the location grid by pressing place names in order and then the action, optionally keeping
 * a tally by action name.
 */
#include "game/autoplay/grid_walk.h"

#include "game/campus/location_grid.h"

namespace veltrano {

void walk_to(LocationGrid& grid, std::span<const char* const> path, const char* action) {
  grid.show_initial_locations();
  for (const char* step : path) grid.press(step);
  grid.press(action);
}

void walk_to_action(LocationGrid& grid, std::span<const char* const> path, const char* action, ActionCounts& counts) {
  walk_to(grid, path, action);
  // Counts the choice even if the grid refused it.
  ++counts[action];
}

void add_counts(ActionCounts& into, const ActionCounts& more) {
  for (const auto& [name, n] : more) into[name] += n;
}

}  // namespace veltrano
