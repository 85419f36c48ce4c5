#pragma once
// How long each step of the start-up takes, from the first line of main:
// with VELTRANO_STARTUP_MARKS set in the environment every mark prints one
// line `startup_mark NAME MS (+STEP_MS, cpu CPU_MS)` to stderr, CPU_MS
// being the main thread's processor time in the step; otherwise marks cost
// nothing but a clock read.
#include <QElapsedTimer>

namespace veltrano::app {

class StartupMarks {
 public:
  StartupMarks();
  void mark(const char* name);
  // Whole milliseconds since the marks began.
  qint64 elapsed_ms() const { return clock_.elapsed(); }

 private:
  QElapsedTimer clock_;
  bool printing_ = false;
  qint64 last_ns_ = 0;
  double last_cpu_ms_ = 0;
};

}  // namespace veltrano::app
