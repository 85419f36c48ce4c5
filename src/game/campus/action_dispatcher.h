#pragma once
// Runs a chosen action: refuses it with the reason (sickness, closed this
// week, skill too low, no action point, not enough money) without changing
// anything, lets a random event take its place, or runs it as a generic
// event or through its own handler.
#include <array>
#include <string>
#include <string_view>
#include <vector>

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

  // Rest is handled before any generic event of its name.
  static constexpr std::string_view REST = "休息";
  // The generic event an action of a place runs: the canteen's work has its own.
  static std::string event_name(std::string_view action_name, std::string_view place_name);
  // The actions with a handler of their own, by the name a menu lists. A
  // generic event of the same name runs in their place, but for the
  // ALWAYS_SPECIAL ones (generic_event_groups.h).
  static std::vector<std::string_view> own_action_names();

  void handle_action_event(const std::string& action_name, const std::string& place_name);
  void handle_special_event(const std::string& action_name, const std::string& place_name);

  CourseReview& review() { return review_; }
  Evaluations& evaluations() { return evaluations_; }
  PlazaStroll& stroll() { return stroll_; }

 private:
  struct OwnAction {
    std::string_view name;
    void (*run)(ActionDispatcher& self, const std::string& place_name);
  };
  static const std::array<OwnAction, 15> OWN_ACTIONS;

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
