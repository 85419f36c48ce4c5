/*
 * Answers from the real system, its name fixed at compile time and its clocks read at each call.
 */
#include <chrono>

#include "engine/ports.h"

namespace veltrano::engine {

std::string DesktopPlatform::os_name() const {
#if defined(__ANDROID__)
  return "Android";
#elif defined(__APPLE__)
  return "macOS";
#elif defined(_WIN32)
  return "Windows";
#else
  return "Linux";
#endif
}

double DesktopPlatform::unix_time() const {
  using namespace std::chrono;
  return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
}

std::int64_t DesktopPlatform::monotonic_ms() const {
  using namespace std::chrono;
  // Steady time has an arbitrary start and ignores clock changes, so only differences mean
  // anything.
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace veltrano::engine
