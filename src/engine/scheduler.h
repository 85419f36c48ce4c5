#pragma once
// The game's frame loop, emulated. The host calls tick(dt) once per frame
// (the Qt app from a 60 Hz timer, tests and tools by hand). Within a frame:
// due timers fire, then next-frame waits resume, then per-frame checks run,
// then the calls deferred to the end of the frame run in FIFO order.
// A call deferred while that queue is being flushed runs at the end of the
// next frame, so a condition that re-defers itself waits one frame at a time.
#include <cstdint>
#include <functional>
#include <vector>

namespace veltrano::engine {

class Scheduler {
 public:
  using Fn = std::function<void()>;
  using Id = std::uint64_t;

  void defer(Fn fn);
  void next_frame(Fn fn);
  Id after(double seconds, Fn fn);
  void cancel(Id timer);
  Id each_frame(Fn fn);
  void remove_each_frame(Id id);

  void tick(double dt = 1.0 / 60.0);
  // Runs frames until nothing is deferred, waiting or timed, or max_frames.
  int run_until_idle(int max_frames = 10000, double dt = 1.0 / 60.0);

  double now() const { return now_; }
  std::uint64_t frame() const { return frame_; }
  bool idle() const;
  std::size_t pending_deferred() const { return deferred_.size(); }

 private:
  struct Timer {
    Id id;
    double due;
    std::uint64_t order;
    Fn fn;
  };
  struct Check {
    Id id;
    Fn fn;
  };
  std::vector<Fn> deferred_;
  std::vector<Fn> waiting_;
  std::vector<Timer> timers_;
  std::vector<Check> checks_;
  double now_ = 0.0;
  std::uint64_t frame_ = 0;
  Id next_id_ = 1;
  std::uint64_t timer_order_ = 0;
};

}  // namespace veltrano::engine
