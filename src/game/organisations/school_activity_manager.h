#pragma once
// The school-wide activity of week 4 of every term: the skill contest
// "校园之星" in a year's first term, the quiz "一站到底" in its second. Each
// may be entered once a term, for free. Rules without state of their own:
// the one flag lives in Global.term_date and is not stored with the run.
#include <string>

namespace veltrano {

class Game;

class SchoolActivityManager {
 public:
  static constexpr int ACTIVITY_WEEK = 4;
  static constexpr int CONTEST = 1;
  static constexpr int QUIZ = 2;
  static constexpr const char* CAMPUS_STAR = "CampusStar";
  static constexpr const char* ONE_STOP = "OneStop";

  static bool is_activity_week(const Game& game);
  static bool has_participated(const Game& game);
  static void set_participated(Game& game, bool value);
  // The contest in odd terms of a year (and without a calendar), the quiz
  // in even ones.
  static int get_current_activity_type(const Game& game);
  // The entry checks, answered by messages on `target`; then the activity
  // opens on top of the current screen.
  static void try_participate(Game& game, const std::string& target);
  static void open_campus_star(Game& game);
  static void open_one_stop(Game& game);

  // Adds a reputation reward through the setter; where the setter leaves
  // reputation unchanged (at its cap) the reward is written straight in.
  // Returns the gain to report.
  static long long apply_reputation_reward(Game& game, long long reward);
  // After the result: the flag is set and the main screen redrawn.
  static void finish_participation(Game& game);

 private:
  static int week_in_term(const Game& game);
};

}  // namespace veltrano
