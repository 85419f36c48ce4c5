#pragma once
// The run's flow: how a week, a term and the run end, across the areas of
// the game. The calendar keeps the week's own order and calls this flow for
// the dropout checks, the term summary, the ending and the other areas'
// weekly steps.
#include "engine/value.h"
#include "game/calendar/time_manager.h"

#include <memory>
#include <string>

namespace veltrano {

class Game;
class Global;

class GameRunFlow : public RunFlow {
 public:
  static constexpr const char* CONVERSION_QUESTION =
      "你在该岗位的实习表现优秀，满足转正条件。\n是否选择实习转正，直接获得该岗位对应结局？";

  explicit GameRunFlow(Game& game) : game_(game) {}

  // Week ends and term ends (term_end.cpp).
  bool check_dropout_conditions() override;
  void enter_final_summary() override;
  void trigger_game_ending() override;
  // The rank argument is not used: the ending's own rank is kept.
  void trigger_dropout_ending(const std::string& trigger_reason, int rank, const std::string& description);

  // The weekly steps of other services, in this order (weekly_steps.cpp).
  void area_week_steps() override;
  // The other areas' share of a term's start (weekly_steps.cpp).
  void area_term_steps() override;

 private:
  // Each step does nothing while its service is missing.
  void student_union_week();
  void internship_week();
  void students_week();
  void hosting_week();

  // A player who declined the internship's conversion is judged as if the
  // job gave no ending.
  Value judged_ending(bool conversion_declined = false);
  Value conversion_ending();
  void finish_run(const Value& ending);
  // Stores the ending, unlocks it, writes the save and opens the ending screen.
  void store_ending(Global& global, const Value& ending);
  void show_ending_screen();

  Game& game_;
  // Answers to a popup hold a weak copy, so they do nothing once the flow
  // (and the calendar that owns it) is gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// Gives the game's calendar this flow; does nothing without a calendar.
void install_run_flow(Game& game);

}  // namespace veltrano
