#pragma once
// Hearing what others say, once a week on the plaza: five anonymous remarks
// about the player's best skill, fame, partner, studies and prospects.
#include "engine/value.h"

#include <string>
#include <vector>

namespace veltrano {

class CampusContext;

class Evaluations {
 public:
  explicit Evaluations(CampusContext& ctx) : ctx_(ctx) {}

  void handle_evaluation_event();
  std::vector<std::string> generate_evaluations() const;
  // The average estimated score of this term's courses as a grade point.
  double calculate_current_gpa() const;
  std::string predict_future_job() const;
  static std::string get_ending_preview_category(const Value& ending);
  void show_evaluation_popup(std::vector<std::string> evaluations, std::size_t index);

 private:
  std::string partner_remark() const;

  CampusContext& ctx_;
};

}  // namespace veltrano
