#pragma once
// A player creating a new run through the creation screens, from the main
// menu to the main screen. In a hurry it takes the drawn name and
// attributes, the first deal of talents, the normal family (the poor one
// when that is all the points allow) and sits the exam, answering as the
// random source draws. A varied player also redeals, changes sex or looks,
// picks any family it can afford and sometimes skips the exam; short of the
// points for that, it first watches the ad that earns elite points.
#include <string>

namespace veltrano {

class Game;

class CreationAutoplay {
 public:
  // Longer than any ad may hold its flow.
  static constexpr double AD_WAIT_LIMIT = 240.0;
  static constexpr double AD_WAIT_STEP = 0.25;

  explicit CreationAutoplay(Game& game) : game_(game) {}

  // From the main menu to the main screen; false when a screen refused to go on.
  bool create_hurried();
  bool create_varied();
  // Presses the main menu's new-game button: the appearance editor opens.
  bool open_editor();

 private:
  bool walk(bool varied);
  bool press(const std::string& control);
  bool on(const char* screen) const;
  bool choose_family(bool varied);
  bool sit_exam();
  void watch_elite_points_ad();
  bool chance(int percent);

  Game& game_;
};

}  // namespace veltrano
