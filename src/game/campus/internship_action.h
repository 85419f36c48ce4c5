#pragma once
// A day of work at the office building, for a student who holds a job.
namespace veltrano {

class CampusContext;

class InternshipAction {
 public:
  explicit InternshipAction(CampusContext& ctx) : ctx_(ctx) {}

  void handle_internship_event();

 private:
  CampusContext& ctx_;
};

}  // namespace veltrano
