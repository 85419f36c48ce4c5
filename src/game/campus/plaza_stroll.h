#pragma once
// A stroll on the plaza: half the time a chat with another student (met for
// the first time, or an old acquaintance), otherwise a little rest.
#include <array>
#include <string_view>

namespace veltrano {

class CampusContext;

class PlazaStroll {
 public:
  static constexpr long long MEETING_AFFECTION = 5;
  // Each with the student's name and the affection gained.
  static const std::array<std::string_view, 10> GREETINGS;

  explicit PlazaStroll(CampusContext& ctx) : ctx_(ctx) {}

  void handle_plaza_stroll();

 private:
  void plain_stroll();
  // False when there is nobody to meet.
  bool meet_student();

  CampusContext& ctx_;
};

}  // namespace veltrano
