#pragma once
// The canteen's extra meal, a rest in the dorm and treatment at the
// infirmary: each spends or restores resources by fixed ranges and shows
// the result popup.
namespace veltrano {

class CampusContext;

class EverydayActions {
 public:
  explicit EverydayActions(CampusContext& ctx) : ctx_(ctx) {}

  // Once a week, 200 money, no action point; may lift action points to 8.
  void handle_eat_action();
  void handle_rest_action();
  void handle_medical_action();

 private:
  CampusContext& ctx_;
};

}  // namespace veltrano
