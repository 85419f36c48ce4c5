#include "engine/signal.h"

#include <gtest/gtest.h>

#include <string>

namespace veltrano {
namespace {

// What an emission calls while its listeners connect and disconnect.
TEST(Signal, AnEmissionCallsTheListenersConnectedWhenItStartedAndStillConnected) {
  Signal<int> signal;
  std::string calls;
  Signal<int>::Connection second = 0, third = 0;
  signal.connect([&](int n) {
    calls += "a" + std::to_string(n);
    signal.disconnect(third);                       // a later one goes before its turn
    signal.connect([&](int) { calls += "late"; });  // waits for the next emission
  });
  second = signal.connect([&](int n) {
    calls += "b" + std::to_string(n);
    signal.disconnect(second);  // itself, while it runs
  });
  third = signal.connect([&](int) { calls += "c"; });
  signal.connect(nullptr);
  signal.connect([&](int) { calls += "d"; });

  signal.emit(1);
  EXPECT_EQ(calls, "a1b1d");
  calls.clear();
  signal.emit(2);
  EXPECT_EQ(calls, "a2dlate");
}

TEST(Signal, ASignalNobodyListensToEmitsNothing) {
  Signal<> signal;
  signal.emit();
  EXPECT_EQ(signal.size(), 0u);
  signal.disconnect(1);
  int calls = 0;
  signal.connect([&] { ++calls; });
  signal.emit();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace veltrano
