#pragma once
// The numbers of a run held to what the rules can produce. A run read from a
// damaged or hand-edited save, or set up by a tool, must not come back with
// −1e15 credits or in week 9999, and must not be saved that way again.
namespace veltrano {

class Game;
class Global;

namespace run_bounds {

// Every course of the catalogue passed once.
long long most_credits(const Game& game);
// Holds each bounded value of the live run within its range and makes the
// term match the week.
void apply(Game& game, Global& global);

}  // namespace run_bounds
}  // namespace veltrano
