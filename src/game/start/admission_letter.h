#pragma once
// The admission letter that closes creation, on the exam screen and on the
// exam introduction (after a skip). Confirming it is the moment the run
// begins: the elite points of the sequence are taken, the attribute talents
// are added, the start of the run is photographed for the summaries and the
// ending, and the main screen opens. It happens once, however often the
// button is pressed before the screen changes.
#include <string>

#include "game/start/university_table.h"

namespace veltrano {

class Game;

class AdmissionLetter {
 public:
  static constexpr const char* TEXT = "\n%s同学：\n\n你以 %d 分数被我校录取，请凭本通知书来我校报到。\n\n%s";

  explicit AdmissionLetter(Game& game) : game_(game) {}

  // Stores the admission in the run and shows the letter.
  void show(long long score, const Admission& admission);
  bool shown() const { return shown_; }
  const std::string& text() const { return text_; }

  // Takes `charge` elite points (never below 0), clears the pending
  // charges, applies the talents, takes the start snapshots, asks for a save
  // when `save` is set and changes to the main screen.
  void confirm(long long charge, bool save);

 private:
  Game& game_;
  bool shown_ = false;
  bool confirmed_ = false;
  std::string text_;
};

}  // namespace veltrano
