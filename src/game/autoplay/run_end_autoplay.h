#pragma once
// A simple player of term ends and of the end of a run, for the simulator
// and the tests that play whole runs: it reads the term summary to its last
// button, takes the internship's job when it is offered (a question answered
// yes) unless it has a soul mate to build a life with, and follows the
// ending screen back to the main menu.
#include <string>

namespace veltrano {

class Game;

class RunEndAutoplay {
 public:
  explicit RunEndAutoplay(Game& game) : game_(game) {}

  // One step on the open screen when it is the term summary or the ending
  // screen: answers what is open on it and presses its button when there is
  // one. True while such a screen is open; the ending screen needs time
  // between steps to tell its story.
  bool step();
  // The ending the run reached, "" before.
  const std::string& ending() const { return ending_; }

 private:
  // No to the internship's job for a player with a soul mate: the ending
  // is judged, and may be one shared with the partner.
  void stay_with_partner();

  Game& game_;
  std::string ending_;
};

}  // namespace veltrano
