#pragma once
// How a simulated player reaches an action: from the top of the location
// grid through its places, as the taps of a player go, counting each action
// it chooses (the balance report shows how often each one is used).
#include <initializer_list>
#include <map>
#include <span>
#include <string>

namespace veltrano {

class LocationGrid;

using ActionCounts = std::map<std::string, int, std::less<>>;

// The taps alone, for actions the balance report does not count.
void walk_to(LocationGrid& grid, std::span<const char* const> path, const char* action);
void walk_to_action(LocationGrid& grid, std::span<const char* const> path, const char* action, ActionCounts& counts);

// Adds the counts of `more` to `into`.
void add_counts(ActionCounts& into, const ActionCounts& more);

}  // namespace veltrano
