#pragma once
// The student union: a ladder of five positions that a student with enough
// reputation may join. A member works up to three times a week for
// experience; experience, reputation and hosted campus events open
// promotions; every week the union pays reputation by position and pushes
// the campus event being prepared. A term with fewer than three works ends
// the membership for good. The state is Global.student_union_data.
#include "engine/signal.h"
#include "engine/value.h"

#include <array>
#include <string>

namespace veltrano {

class Game;

class StudentUnionManager {
 public:
  struct Position {
    const char* name;
    int weekly_reputation;
    int progress_min, progress_max;  // weekly push on the hosted event, in percent
    int experience_max;              // the experience bar's maximum
  };
  static constexpr std::array<Position, 5> POSITIONS{{
      {"成员", 10, 10, 15, 100},
      {"副部长", 20, 15, 20, 300},
      {"部长", 50, 20, 25, 500},
      {"副主席", 100, 25, 30, 1000},
      {"主席", 120, 30, 35, 1000},
  }};
  static constexpr int TOP_POSITION = static_cast<int>(POSITIONS.size()) - 1;

  // What a promotion from each position below the top needs.
  struct Requirement {
    int experience, reputation, hosted_activities;
  };
  static constexpr std::array<Requirement, 4> PROMOTION{{
      {100, 500, 0},
      {300, 1000, 1},
      {500, 2000, 2},
      {1000, 3000, 3},
  }};

  static constexpr int JOIN_REPUTATION = 300;
  static constexpr int WORKS_PER_WEEK = 3;
  static constexpr int WORKS_PER_TERM = 3;
  static constexpr const char* WORK_EVENT = "student_union_work";
  static constexpr const char* SCREEN = "StudentUnion";
  static constexpr const char* KICKED_MESSAGE = "由于上学期学生会工作不足3次，你已被学生会开除！";

  // Counts every hosted event the event service grades above D.
  explicit StudentUnionManager(Game& game);
  ~StudentUnionManager();
  StudentUnionManager(const StudentUnionManager&) = delete;
  StudentUnionManager& operator=(const StudentUnionManager&) = delete;

  bool is_joined() const;
  bool is_kicked_out() const;
  // 0..4; a stored position outside the table reads as the first.
  int get_position() const;
  std::string get_position_name() const;
  long long get_experience() const;
  long long get_semester_work_count() const;
  long long get_weekly_work_count() const;
  long long get_hosted_activities_count() const;
  const Position& position_row() const { return POSITIONS[static_cast<std::size_t>(get_position())]; }

  bool can_join() const;
  void join();
  void work();
  bool can_promote() const;
  void promote();
  // The weekly pay and the push on the hosted event; members only.
  void weekly_update();
  // At a term's start: a member who worked fewer than three times last term
  // is expelled.
  void check_semester_requirement();
  // The expulsion notice, once, on the current screen.
  void check_kick_notification();
  void show_interface();
  void increment_hosted_activities();

  // The office redraws on this after a join, a work or a promotion.
  Signal<> changed;

 private:
  // The record in Global, or null without a run.
  Value* record();
  const Value& read() const;
  long long reputation() const;
  void float_tip(const std::string& text);

  Game& game_;
  std::size_t held_connection_ = 0;
};

}  // namespace veltrano
