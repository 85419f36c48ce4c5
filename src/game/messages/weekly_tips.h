#pragma once
// This week's reminders, compiled from what the run looks like now. The
// facts are gathered by the game from each area that has them; an area whose
// service is missing leaves its fact empty and its reminder out.
#include <optional>
#include <string>
#include <vector>

namespace veltrano {

struct WeeklyTipFacts {
  enum class Hosting { None, Preparing, Finished };
  struct Internship {
    bool has_job = false;
    long long done_this_week = 0;
    long long required_per_week = 1;
  };

  bool courses_chosen = true;
  bool union_member = false;
  std::optional<Hosting> hosting;  // empty without the event service
  // The school-wide activity of this week the player has not yet joined
  // ("校园之星" or "一站到底"); empty when there is none.
  std::optional<std::string> activity_to_join;
  std::optional<int> weeks_in_term_left;  // empty without the calendar
  std::optional<Internship> internship;   // empty without the internship service
  int current_week = 1;
  bool unread_mail = false;
  bool philosophy_ready = false;
};

std::vector<std::string> compile_weekly_tips(const WeeklyTipFacts& facts);

}  // namespace veltrano
