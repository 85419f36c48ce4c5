#pragma once
// The player hears of a save that could not be written (WriteFailureNotice).
namespace veltrano {

class Game;

// Connects the notice of unsaved progress to every write of the save.
void notify_failed_saves(Game& game);

}  // namespace veltrano
