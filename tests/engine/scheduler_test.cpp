/*
 * Drives a Scheduler by hand, one tick per frame, and records which callbacks ran and in what
 * order. Time moves only by what tick is given, so the tests never sleep. They fix the order of
 * the phases within a frame and the frame in which work added by a running callback gets its turn.
 */
#include "engine/scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltrano::engine {
namespace {

TEST(SchedulerTest, AFrameFiresTimersThenWaitsThenChecksThenDeferredCallsInOrder) {
  Scheduler s;
  // Callbacks are registered in nearly the reverse of the order expected, so registration order
  // alone could not pass.
  std::vector<std::string> order;
  s.defer([&] { order.push_back("defer 1"); });
  s.defer([&] { order.push_back("defer 2"); });
  s.next_frame([&] { order.push_back("next frame"); });
  s.after(0.0, [&] { order.push_back("timer"); });
  const auto check = s.each_frame([&] { order.push_back("check"); });
  s.tick();
  EXPECT_EQ(order, (std::vector<std::string>{"timer", "next frame", "check", "defer 1", "defer 2"}));

  order.clear();
  s.remove_each_frame(check);
  s.tick();
  EXPECT_TRUE(order.empty());
}

TEST(SchedulerTest, ACallDeferredDuringTheFlushRunsAtTheEndOfTheNextFrame) {
  Scheduler s;
  int runs = 0;
  // A condition that never comes true re-defers itself one frame at a time
  // instead of spinning inside one frame.
  std::function<void()> retry = [&] {
    // The lambda refers to retry itself, so retry has to outlive every tick that may run it.
    ++runs;
    s.defer(retry);
  };
  s.defer(retry);
  s.tick();
  EXPECT_EQ(runs, 1);
  s.tick();
  s.tick();
  EXPECT_EQ(runs, 3);
}

TEST(SchedulerTest, NextFrameWaitsExactlyOneFrame) {
  Scheduler s;
  int frame_seen = -1;
  // The deferred call runs at the end of frame 1, after that frame's waits, so the inner callback
  // first gets its turn in frame 2.
  s.defer([&] { s.next_frame([&] { frame_seen = static_cast<int>(s.frame()); }); });
  s.tick();  // frame 1 defers the wait
  EXPECT_EQ(frame_seen, -1);
  s.tick();
  EXPECT_EQ(frame_seen, 2);
}

TEST(SchedulerTest, TimersFireWhenDueEarliestFirstAndCanBeCancelled) {
  Scheduler s;
  std::vector<int> fired;
  s.after(0.5, [&] { fired.push_back(5); });
  s.after(0.2, [&] { fired.push_back(2); });
  const auto cancelled = s.after(0.3, [&] { fired.push_back(3); });
  s.cancel(cancelled);
  s.tick(0.1);
  EXPECT_TRUE(fired.empty());
  // The clock now stands at 0.1 + 0.45 = 0.55, past both 0.2 and 0.5.
  s.tick(0.45);  // both are due in this frame: the earlier one first
  EXPECT_EQ(fired, (std::vector<int>{2, 5}));
  EXPECT_TRUE(s.idle());
}

TEST(SchedulerTest, ATimerSetWhileTimersFireWaitsForALaterFrame) {
  Scheduler s;
  int fired = 0;
  s.after(0.0, [&] { s.after(0.0, [&] { ++fired; }); });
  s.tick();
  EXPECT_EQ(fired, 0);
  s.tick();
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace veltrano::engine
