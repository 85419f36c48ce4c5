#pragma once
// The activity centre's "举办活动": the way into hosting a campus event.
namespace veltrano {

class CampusContext;

class HostingEntry {
 public:
  explicit HostingEntry(CampusContext& ctx) : ctx_(ctx) {}

  void handle_hosting_event_action();

 private:
  CampusContext& ctx_;
};

}  // namespace veltrano
