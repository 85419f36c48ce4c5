#include "engine/rng.h"

#include <algorithm>

namespace veltrano::engine {

long long Rng::next_scripted_int(long long lo, long long hi) {
  const long long v = ints_.front();
  ints_.pop_front();
  return std::clamp(v, lo, hi);
}

std::uint32_t Rng::randi() {
  if (!ints_.empty()) {
    const long long v = ints_.front();
    ints_.pop_front();
    return static_cast<std::uint32_t>(std::max<long long>(0, v));
  }
  return static_cast<std::uint32_t>(gen_() >> 32);
}

double Rng::randf() {
  if (!reals_.empty()) {
    const double v = reals_.front();
    reals_.pop_front();
    return v;
  }
  // 53 random bits give a real in [0, 1).
  return static_cast<double>(gen_() >> 11) * 0x1.0p-53;
}

double Rng::randf_range(double lo, double hi) { return lo + (hi - lo) * randf(); }

void Rng::script_reals(std::vector<double> draws) { reals_.insert(reals_.end(), draws.begin(), draws.end()); }

void Rng::script_ints(std::vector<long long> draws) { ints_.insert(ints_.end(), draws.begin(), draws.end()); }

}  // namespace veltrano::engine
