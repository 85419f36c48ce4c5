#include "app/startup_marks.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace veltrano::app {

namespace {

// The main thread's own processor time: where it falls short of the step's
// time, the step waited (on the disk, on other threads, on a busy machine).
double main_thread_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

}  // namespace

StartupMarks::StartupMarks() : printing_(std::getenv("VELTRANO_STARTUP_MARKS") != nullptr) {
  clock_.start();
  last_cpu_ms_ = main_thread_cpu_ms();
}

void StartupMarks::mark(const char* name) {
  if (!printing_) return;
  const qint64 now = clock_.nsecsElapsed();
  const double cpu = main_thread_cpu_ms();
  std::fprintf(stderr, "startup_mark %s %.2f (+%.2f, cpu %.2f)\n", name, now / 1e6, (now - last_ns_) / 1e6,
               cpu - last_cpu_ms_);
  last_ns_ = now;
  last_cpu_ms_ = cpu;
}

}  // namespace veltrano::app
