#pragma once
// The app is closed, or sent to the background on a phone: a run in play is
// written at once, so nothing of it is lost. Nothing is written outside a
// run (menu, creation of a new run) or on the ending screen, where the ending
// is already stored and the run's elite reward waits for the transcript's
// confirm.
namespace veltrano {

class Game;

// True when the run was written.
bool save_on_leaving(Game& game);

}  // namespace veltrano
