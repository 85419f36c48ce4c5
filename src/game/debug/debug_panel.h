#pragma once
// The developer panel: buttons over the main screen that change the run
// directly, to reach late-game states quickly. It is a developer's tool: the
// money, energy and reputation buttons write straight past the usual bounds,
// and the affection button gives every student the same affection. Only a
// developer build has it; a release build has no code that opens it.
#include <string>
#include <vector>

#include "engine/ui_model.h"

namespace veltrano {

class Game;

class DebugPanel : public engine::PopupModel {
 public:
  static constexpr const char* NAME = "debug_panel";
  static constexpr const char* TITLE = "调试面板";
  static constexpr int LAST_TERM_WEEK = 57;  // the first week of the last term
  static constexpr int LAST_SEMESTER = 8;
  static constexpr long long FULL_AFFECTION = 100;
  static constexpr double EVENT_PROGRESS = 0.5;

  explicit DebugPanel(Game& game) : game_(game) {}

  std::string name() const override { return NAME; }
  // money, energy, attributes, affection, courses, event, reputation,
  // last_term, credits, close
  std::vector<std::string> controls() const override;
  // Each button with its caption ("金钱\n+5000"), as the view shows it.
  std::vector<engine::ShownControl> shown_controls() const override;
  std::string text() const override { return TITLE; }
  bool press(const std::string& control) override;

  void add_money();
  void add_energy();
  void add_attributes();
  void max_affection();
  void complete_courses();
  void advance_event();
  void add_reputation();
  void jump_to_last_term();
  void add_credits();

 private:
  // Adds to a resource as it is stored, without its bounds.
  void add_straight(const char* resource, long long amount);
  void tell(const std::string& text);
  // The main screen underneath redraws its bars and values.
  void refresh_main_screen();

  Game& game_;
};

}  // namespace veltrano
