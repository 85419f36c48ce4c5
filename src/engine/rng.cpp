#include "engine/rng.h"

#include <algorithm>

namespace veltrano::engine {

void MersenneTwister64::seed(result_type seed) {
  state_[0] = seed;
  for (std::size_t i = 1; i < STATE_SIZE; ++i)
    state_[i] = 6364136223846793005ULL * (state_[i - 1] ^ (state_[i - 1] >> 62)) + i;
  next_ = STATE_SIZE;
}

void MersenneTwister64::twist() {
  constexpr std::size_t SHIFT = 156;  // how far ahead each word's partner lies
  constexpr result_type UPPER = ~result_type{0} << 31;
  constexpr result_type LOWER = ~UPPER;
  constexpr result_type MATRIX = 0xb5026f5aa96619e9ULL;
  // Word k is made from itself, the word after it and the one SHIFT ahead,
  // counted round the state.
  const auto mixed = [this](std::size_t k, std::size_t after, std::size_t partner) {
    const result_type y = (state_[k] & UPPER) | (state_[after] & LOWER);
    // -(y & 1) is all ones when the low bit is set, else zero.
    return state_[partner] ^ (y >> 1) ^ (-(y & 1) & MATRIX);
  };
  std::size_t k = 0;
  for (; k < STATE_SIZE - SHIFT; ++k) state_[k] = mixed(k, k + 1, k + SHIFT);
  for (; k < STATE_SIZE - 1; ++k) state_[k] = mixed(k, k + 1, k + SHIFT - STATE_SIZE);
  state_[k] = mixed(k, 0, k + SHIFT - STATE_SIZE);
  for (k = 0; k < STATE_SIZE; ++k) {
    result_type y = state_[k];
    y ^= (y >> 29) & 0x5555555555555555ULL;
    y ^= (y << 17) & 0x71d67fffeda60000ULL;
    y ^= (y << 37) & 0xfff7eee000000000ULL;
    draws_[k] = y ^ (y >> 43);
  }
  next_ = 0;
}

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
