#pragma once
// A write that may be requested any number of times and happens once, at
// the next per-frame check. The check is registered for the life of the
// object.
#include "engine/scheduler.h"

#include <functional>

namespace veltrano {

class Game;

class DeferredSave {
 public:
  DeferredSave(Game& game, std::function<void()> write);
  ~DeferredSave();
  DeferredSave(const DeferredSave&) = delete;
  DeferredSave& operator=(const DeferredSave&) = delete;

  void request() { dirty_ = true; }
  // An immediate write makes the pending one unnecessary.
  void cancel() { dirty_ = false; }
  bool pending() const { return dirty_; }

 private:
  engine::Scheduler& scheduler_;
  std::function<void()> write_;
  engine::Scheduler::Id check_;
  bool dirty_ = false;
};

}  // namespace veltrano
