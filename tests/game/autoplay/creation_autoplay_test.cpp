#include "game/autoplay/creation_autoplay.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/log.h"
#include "engine/scratch_dir.h"
#include "game/autoplay/headless_session.h"
#include "game/state/global.h"

namespace veltrano {
namespace {

// The players that create runs reach the main screen through every creation
// screen; the varied one, given points to spend, spends them differently.
TEST(CreationAutoplay, EveryPlayerReachesWeekOneAndTheVariedOneVaries) {
  std::set<long long> allowances, scores;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    engine::ScratchDir dir("creation-autoplay");
    HeadlessSession session(VELTRANO_TEST_ASSETS, dir.path(), seed);
    engine::LogCapture log(session.game().log());
    session.run_frames(1);
    Global& global = *session.game().global();
    global.jingyingdian = 10;
    CreationAutoplay player(session.game());
    const bool hurried = seed == 1;
    ASSERT_TRUE(hurried ? player.create_hurried() : player.create_varied()) << seed;
    EXPECT_EQ(session.host().current_screen(), "main") << seed;
    EXPECT_FALSE(global.player_name.empty()) << seed;
    EXPECT_EQ(global.talents.size(), 3u) << seed;
    EXPECT_GE(global.jingyingdian, 0) << seed;
    EXPECT_TRUE(log.errors().empty()) << seed;
    if (hurried) EXPECT_EQ(global.family, 1200) << "the normal family when the points allow";
    allowances.insert(global.family);
    scores.insert(global.gaokao_score);
  }
  EXPECT_GT(allowances.size(), 1u);
  EXPECT_TRUE(scores.count(750)) << "some varied player skipped the exam";
  EXPECT_GT(scores.size(), 2u);
}

}  // namespace
}  // namespace veltrano
