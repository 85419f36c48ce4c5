#pragma once
// Runs a chosen action: refuses it with the reason (sickness, closed this
// week, skill too low, no action point, not enough money) without changing
// anything, lets a random event take its place, or runs it as a generic
// event or through its own handler.
#include <string>

#include "game/campus/course_review.h"
#include "game/campus/evaluations.h"
#include "game/campus/everyday_actions.h"
#include "game/campus/hosting_entry.h"
#include "game/campus/internship_action.h"
#include "game/campus/library_reading.h"
#include "game/campus/plaza_stroll.h"

namespace veltrano {

class CampusContext;

class ActionDispatcher {
 public:
  explicit ActionDispatcher(CampusContext& ctx);

  void handle_action_event(const std::string& action_name, const std::string& place_name);
  void handle_special_event(const std::string& action_name, const std::string& place_name);

  CourseReview& review() { return review_; }
  Evaluations& evaluations() { return evaluations_; }
  PlazaStroll& stroll() { return stroll_; }

 private:
  // True when the action is refused before it costs anything.
  bool refused_before_costs(const std::string& internal_name);
  int week_in_term() const;

  CampusContext& ctx_;
  EverydayActions everyday_;
  LibraryReading library_;
  CourseReview review_;
  Evaluations evaluations_;
  PlazaStroll stroll_;
  InternshipAction internship_;
  HostingEntry hosting_;
};

}  // namespace veltrano
