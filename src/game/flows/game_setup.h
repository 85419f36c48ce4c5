#pragma once
// The standard set of services of a running game, created in a fixed order
// (the catalogue first, loaded at once), and their start-up work, which each
// service defers to the end of the first frame.
namespace veltrano {

class Game;

void install_standard_services(Game& game);
// Every area's screen and popup models (install_standard_services calls it).
void register_models(Game& game);
void start_services(Game& game);
// Reads the catalogue tables and the portrait folders that loading the stored
// run or making a new one reads first, so that a thread can read them beside
// the window's own start. What they hold is the same whenever they are read.
void read_ahead_first_run(Game& game);

}  // namespace veltrano
