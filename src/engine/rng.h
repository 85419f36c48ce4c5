#pragma once
// The game's only source of randomness. Seedable for reproducible runs; in
// scripted mode it returns queued draws first, so tests can check exact
// probabilities and branches.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace veltrano::engine {

// The 64-bit Mersenne twister, drawing from a seed exactly what
// std::mt19937_64 draws from it. The standard library's twister chooses
// between two values on a random bit with a jump, which the processor
// guesses wrong every other time; here the choice is a mask, and a run's
// hundred thousand draws cost a quarter of the time. The draws are also
// tempered all at once when the state is twisted, several side by side, so
// that a draw is only read.
class MersenneTwister64 {
 public:
  using result_type = std::uint64_t;
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return ~result_type{0}; }

  explicit MersenneTwister64(result_type seed) { this->seed(seed); }
  void seed(result_type seed);

  result_type operator()() {
    if (next_ == STATE_SIZE) twist();
    return draws_[next_++];
  }

 private:
  static constexpr std::size_t STATE_SIZE = 312;
  // Makes the next STATE_SIZE draws.
  void twist();

  std::array<result_type, STATE_SIZE> state_;
  std::array<result_type, STATE_SIZE> draws_;  // the state tempered
  std::size_t next_ = STATE_SIZE;
};

class Rng {
 public:
  explicit Rng(std::uint64_t seed = 0x5eed) : gen_(seed) {}
  void seed(std::uint64_t s) { gen_.seed(s); }

  // Whole number drawn uniformly from [lo, hi], both included (lo > hi swaps).
  // Defined here, where the callers can take it in: a run draws some hundred
  // thousand of these, most of them for the other students' growth.
  long long randi_range(long long lo, long long hi) {
    if (lo > hi) std::swap(lo, hi);
    if (!ints_.empty()) return next_scripted_int(lo, hi);
    const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
    const std::uint64_t offset = span == ~std::uint64_t{0} ? gen_() : below(span + 1);
    return static_cast<long long>(static_cast<std::uint64_t>(lo) + offset);
  }
  // A non-negative 32-bit whole number (as `randi()` of the rules).
  std::uint32_t randi();
  // Real drawn uniformly from [0, 1).
  double randf();
  // Real drawn uniformly from [lo, hi).
  double randf_range(double lo, double hi);

  template <typename T>
  void shuffle(std::vector<T>& v) {
    for (std::size_t i = v.size(); i > 1; --i) {
      const auto j = static_cast<std::size_t>(randi_range(0, static_cast<long long>(i) - 1));
      std::swap(v[i - 1], v[j]);
    }
  }
  // Index of a uniformly picked element of a container of size n (n > 0).
  std::size_t pick_index(std::size_t n) { return static_cast<std::size_t>(randi_range(0, static_cast<long long>(n) - 1)); }

  // Scripted draws, consumed before the generator: reals for randf,
  // whole numbers for randi_range/randi (clamped into the asked range).
  void script_reals(std::vector<double> draws);
  void script_ints(std::vector<long long> draws);
  bool scripted_empty() const { return reals_.empty() && ints_.empty(); }

 private:
  long long next_scripted_int(long long lo, long long hi);
  // A whole number drawn uniformly from [0, count), count > 0, by Lemire's
  // nearly divisionless method: the high half of a draw times `count`, drawn
  // again in the rare case that would favour some numbers. It draws what
  // std::uniform_int_distribution draws from a 64-bit generator in the
  // library the game was first built with, so seeded runs stay as they were.
  std::uint64_t below(std::uint64_t count) {
    __extension__ using Wide = unsigned __int128;
    Wide product = Wide{gen_()} * count;
    auto low = static_cast<std::uint64_t>(product);
    if (low < count) {
      const std::uint64_t threshold = -count % count;
      while (low < threshold) {
        product = Wide{gen_()} * count;
        low = static_cast<std::uint64_t>(product);
      }
    }
    return static_cast<std::uint64_t>(product >> 64);
  }

  MersenneTwister64 gen_;
  std::deque<double> reals_;
  std::deque<long long> ints_;
};

}  // namespace veltrano::engine
