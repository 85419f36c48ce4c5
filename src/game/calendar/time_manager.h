#pragma once
// The calendar of a run (64 weeks: 4 years of 2 terms of 8 weeks), the weekly
// allowance and diet, and the fixed cycle of updates that ends each week.
// Global.current_week is authoritative; this keeps a copy, and every change
// writes both.
#include "engine/signal.h"
#include "engine/value.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace veltrano {

class Game;

// What ends a week, a term and the run involves most areas of the game (the
// courses, the internship, the endings, the other students); the run's flow,
// above the calendar, does it, and the setup gives it to the calendar.
class RunFlow {
 public:
  virtual ~RunFlow() = default;
  // Before every week end; true when the run ended there.
  virtual bool check_dropout_conditions() = 0;
  // After the last week of a term: the term summary, or expulsion.
  virtual void enter_final_summary() = 0;
  // The end of the last term.
  virtual void trigger_game_ending() = 0;
  // The other areas' share of the weekly cycle, run between the club effects
  // and the new week's energy.
  virtual void area_week_steps() = 0;
  // The other areas' share of a new term, once the calendar has started it.
  virtual void area_term_steps() = 0;
};

struct DietEffect {
  std::string_view key;
  int change;
};

class TimeManager {
 public:
  static constexpr int WEEKS_PER_TERM = 8;
  static constexpr int TERMS_PER_YEAR = 2;
  static constexpr int TOTAL_YEARS = 4;
  static constexpr int TOTAL_TERMS = TOTAL_YEARS * TERMS_PER_YEAR;
  static constexpr int TOTAL_WEEKS = TOTAL_TERMS * WEEKS_PER_TERM;

  // Money each diet costs per term.
  static constexpr std::array<std::pair<std::string_view, int>, 3> DIET_COSTS{{
      {"减肥饮食", 600},
      {"均衡饮食", 800},
      {"营养饮食", 1000},
  }};
  // What each diet does to the student every week, applied in this order.
  static constexpr std::array<DietEffect, 2> SLIMMING_EFFECTS{{{"health", -2}, {"tizhi", -2}}};
  static constexpr std::array<DietEffect, 1> BALANCED_EFFECTS{{{"tired", -5}}};
  static constexpr std::array<DietEffect, 3> NUTRITIOUS_EFFECTS{{{"tired", -10}, {"health", 2}, {"tizhi", 2}}};
  static constexpr std::array<std::pair<std::string_view, std::span<const DietEffect>>, 3> DIET_EFFECTS{{
      {"减肥饮食", SLIMMING_EFFECTS},
      {"均衡饮食", BALANCED_EFFECTS},
      {"营养饮食", NUTRITIOUS_EFFECTS},
  }};
  // The effects of a diet; none for an unknown one.
  static std::span<const DietEffect> diet_effects(std::string_view diet);

  explicit TimeManager(Game& game);
  // Start-up: schedules initialize_time_system for the end of the frame.
  void start();

  void initialize_time_system();
  void advance_to_next_week();
  // Finishes one frame later, when the weekly save is requested.
  void perform_weekly_cycle();
  void update_time_display();

  std::string get_semester_name() const;
  std::string get_time_display_text() const;
  bool should_show_weekly_popup() const;
  void check_and_show_weekly_popup();
  void show_weekly_start_popup();
  void mark_weekly_popup_shown();
  std::string generate_weekly_start_message() const;

  void calculate_and_give_allowance();
  // int((family - diet cost) / 8), truncated toward zero; may be negative.
  long long weekly_allowance() const;
  void apply_diet_effects();
  void apply_club_effects();

  void set_diet_mode(const std::string& diet_type);
  const std::string& get_current_diet() const { return current_diet; }
  int get_diet_cost() const;
  static int diet_cost(std::string_view diet);  // 800 for an unknown diet
  std::string get_diet_switch_tip_text(const std::string& diet) const;
  void refresh_main_scene_display();
  bool is_graduation_time() const { return current_week >= TOTAL_WEEKS; }
  bool should_lock_next_week_button() const { return is_graduation_time(); }

  // Term end and end of run, done by the run's flow; without one there is
  // no dropout, no term summary and no ending. The dropout check runs before
  // every week end; a run ends exactly once, on the ending screen.
  void set_run_flow(std::unique_ptr<RunFlow> flow);
  bool check_dropout_conditions();
  void enter_final_summary();
  // Moves to week 1 of the next term; the term summary calls it after it
  // has recorded the term.
  void start_new_semester();
  // The end of the last term; may first ask whether to convert the
  // internship into the job's ending.
  void trigger_game_ending();
  // year, term, week_in_term, total_weeks, is_last_week, is_graduation.
  Value get_current_term_info() const;

  int current_week = 1;
  int current_year = 1;
  int current_term = 1;
  int week_in_term = 1;
  std::string current_diet = "均衡饮食";

  // The main screen, while open, redraws its values and its calendar label
  // on this. Its handler must not call update_time_display again.
  Signal<> display_refresh_requested;
  // The end of the weekly cycle, one frame after the week's updates: the
  // save service writes the week's save on this (argument: the new week).
  Signal<int> week_saved_requested;

 private:
  void show_week_opening_messages();
  void show_fired_message();
  void request_weekly_save();

  Game& game_;
  std::unique_ptr<RunFlow> run_flow_;
  // Deferred calls and frame waits hold a weak copy, so they do nothing once
  // this service is gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace veltrano
