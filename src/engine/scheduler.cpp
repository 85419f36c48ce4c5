/*
 * Runs queued callbacks on a clock that moves only by the dt given to tick. Due timers, waits and
 * deferred calls are moved to a local list before they run, so a callback may queue more without
 * disturbing the loop. A call deferred by an earlier phase still runs in the same frame.
 */
#include "engine/scheduler.h"

#include <algorithm>

namespace veltrano::engine {

void Scheduler::defer(Fn fn) { deferred_.push_back(std::move(fn)); }

void Scheduler::next_frame(Fn fn) { waiting_.push_back(std::move(fn)); }

Scheduler::Id Scheduler::after(double seconds, Fn fn) {
  const Id id = next_id_++;
  timers_.push_back({id, now_ + std::max(0.0, seconds), timer_order_++, std::move(fn)});
  return id;
}

void Scheduler::cancel(Id timer) {
  std::erase_if(timers_, [timer](const Timer& t) { return t.id == timer; });
}

Scheduler::Id Scheduler::each_frame(Fn fn) {
  const Id id = next_id_++;
  checks_.push_back({id, std::move(fn)});
  return id;
}

void Scheduler::remove_each_frame(Id id) {
  // Emptied, not erased, since tick may be walking the list by index; tick erases it afterwards.
  for (auto& c : checks_)
    if (c.id == id) c.fn = nullptr;
}

void Scheduler::tick(double dt) {
  ++frame_;
  now_ += std::max(0.0, dt);

  // Timers that are due, earliest first; timers added while firing wait for
  // a later frame.
  std::vector<Timer> due;
  for (auto it = timers_.begin(); it != timers_.end();) {
    // The margin absorbs rounding in the summed steps: after(0.1) fires on the sixth 1/60 tick
    // even if the sum falls just short.
    if (it->due <= now_ + 1e-9) {
      due.push_back(std::move(*it));
      it = timers_.erase(it);
    } else {
      ++it;
    }
  }
  std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (auto& t : due) t.fn();

  std::vector<Fn> resumed;
  resumed.swap(waiting_);
  for (auto& fn : resumed) fn();

  for (std::size_t i = 0; i < checks_.size(); ++i) {
    if (checks_[i].fn) {
      auto fn = checks_[i].fn;  // a check may remove itself
      fn();
    }
  }
  std::erase_if(checks_, [](const Check& c) { return !c.fn; });

  std::vector<Fn> flushing;
  flushing.swap(deferred_);
  for (auto& fn : flushing) fn();
}

// Per-frame checks don't count, or one lasting check would hold run_until_idle to max_frames.
bool Scheduler::idle() const { return deferred_.empty() && waiting_.empty() && timers_.empty(); }

int Scheduler::run_until_idle(int max_frames, double dt) {
  int frames = 0;
  while (!idle() && frames < max_frames) {
    tick(dt);
    ++frames;
  }
  return frames;
}

}  // namespace veltrano::engine
