#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>

#include "engine/ini.h"
#include "engine/rng.h"

namespace veltrano::engine {
namespace {

TEST(IniTest, RoundTripKeepsSectionsKeysAndKinds) {
  Ini ini;
  ini.set("audio", "bgm_volume", 0.2);
  ini.set("audio", "sfx_volume", 1.0);
  ini.set("audio", "steps", 10);
  ini.set("misc", "name", "小明 \"x\"");
  ini.set("misc", "on", true);
  const std::string text = ini.serialize();
  EXPECT_NE(text.find("sfx_volume=1.0"), std::string::npos);  // a real stays a real on disk

  const auto back = Ini::parse(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_TRUE(back->get("audio", "sfx_volume").is_number_float());
  EXPECT_DOUBLE_EQ(back->get("audio", "bgm_volume").get<double>(), 0.2);
  EXPECT_TRUE(back->get("audio", "steps").is_number_integer());
  EXPECT_EQ(back->get("misc", "name"), "小明 \"x\"");
  EXPECT_EQ(back->get("misc", "on"), true);
  EXPECT_EQ(back->get("misc", "missing", 7), 7);
}

TEST(IniTest, GarbageIsRefusedAsAWhole) {
  for (const char* text : {"[audio\nbgm_volume=0.2", "just words", "[audio]\nbgm_volume=loud", "[audio]\n=1"})
    EXPECT_FALSE(Ini::parse(text).has_value()) << text;
  EXPECT_TRUE(Ini::parse("; a comment\n\n[audio]\nbgm_volume = 0.5\n").has_value());
}

TEST(RngTest, DrawsStayInTheirBoundsAndReachBothEnds) {
  Rng rng(42);
  bool saw_lo = false, saw_hi = false;
  for (int i = 0; i < 2000; ++i) {
    const long long v = rng.randi_range(12, 18);
    ASSERT_GE(v, 12);
    ASSERT_LE(v, 18);
    saw_lo |= v == 12;
    saw_hi |= v == 18;
    const double r = rng.randf();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
  }
  EXPECT_TRUE(saw_lo && saw_hi);
  EXPECT_EQ(rng.randi_range(5, 5), 5);
  EXPECT_EQ(Rng(7).randi(), Rng(7).randi());  // a seed gives the same run
}

// Saved runs, seeds given on the console and the balance figures all rest
// on the draws the standard twister makes: over several refills of its
// state, and again after seeding anew.
TEST(RngTest, TwisterDrawsWhatTheStandardTwisterDraws) {
  for (const std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{0x5eed}, ~std::uint64_t{0}}) {
    std::mt19937_64 standard(seed);
    MersenneTwister64 ours(seed);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(ours(), standard()) << "seed " << seed << ", draw " << i;
    standard.seed(seed + 7);
    ours.seed(seed + 7);
    for (int i = 0; i < 700; ++i) ASSERT_EQ(ours(), standard()) << "seed " << seed + 7 << ", draw " << i;
  }
}

// The same for whole numbers in a range, which the game draws itself: small
// ranges, negative ones, ranges so wide that draws are often made again,
// and every whole number at once.
TEST(RngTest, RangesDrawWhatTheStandardDistributionDraws) {
  constexpr long long LOWEST = std::numeric_limits<long long>::min();
  constexpr long long HIGHEST = std::numeric_limits<long long>::max();
  const std::pair<long long, long long> ranges[] = {
      {0, 1}, {1, 3}, {0, 15}, {30, 40}, {-5, 5}, {0, (1LL << 62) + 1}, {LOWEST, 0}, {LOWEST + 1, HIGHEST}, {LOWEST, HIGHEST}};
  for (const auto& [lo, hi] : ranges) {
    std::mt19937_64 standard(99);
    std::uniform_int_distribution<long long> distribution(lo, hi);
    Rng ours(99);
    for (int i = 0; i < 1000; ++i)
      ASSERT_EQ(ours.randi_range(lo, hi), distribution(standard)) << "[" << lo << ", " << hi << "], draw " << i;
  }
}

TEST(RngTest, ScriptedDrawsComeFirstAndAreHeldInTheAskedRange) {
  Rng rng(1);
  rng.script_reals({0.25});
  rng.script_ints({99, -3});
  EXPECT_DOUBLE_EQ(rng.randf(), 0.25);
  EXPECT_EQ(rng.randi_range(0, 10), 10);
  EXPECT_EQ(rng.randi_range(0, 10), 0);
  EXPECT_TRUE(rng.scripted_empty());
}

}  // namespace
}  // namespace veltrano::engine

namespace veltrano::engine {
namespace {

TEST(IniTest, RealsReadTheSameUnderALocaleThatWritesCommas) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = previous ? previous : "C";
  const bool switched = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  const auto ini = Ini::parse("[audio]\nbgm_volume=0.2\n");
  std::setlocale(LC_NUMERIC, saved.c_str());
  ASSERT_TRUE(ini.has_value());
  EXPECT_DOUBLE_EQ(ini->get("audio", "bgm_volume").get<double>(), 0.2);
  if (!switched) GTEST_LOG_(INFO) << "no comma locale installed; read under the C locale";
}

}  // namespace
}  // namespace veltrano::engine
