#include "game/autoplay/creation_autoplay.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/log.h"
#include "engine/scratch_dir.h"
#include "game/ads/ad_manager.h"
#include "game/ads/scripted_ad_plugin.h"
#include "game/autoplay/headless_session.h"
#include "game/meta/elite_points_popup.h"
#include "game/start/exam_intro.h"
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

// A varied player without the points to skip the exam tries the elite-point
// ad: on the desktop it is told no and the run goes on; on a phone whose ad
// pays, the five points are its own.
TEST(CreationAutoplay, AVariedPlayerShortOfPointsTriesTheAd) {
  for (const bool phone_with_ads : {false, true}) {
    // Before the session, which holds them while it ends.
    PhonePlatform phone;
    std::unique_ptr<ScriptedAdPlugin> plugin;
    engine::ScratchDir dir("creation-autoplay");
    HeadlessSession session(VELTRANO_TEST_ASSETS, dir.path(), 3);
    engine::LogCapture log(session.game().log());
    session.run_frames(1);
    Game& game = session.game();
    Global& global = *game.global();
    global.jingyingdian = 0;
    if (phone_with_ads) {
      plugin = std::make_unique<ScriptedAdPlugin>(game.scheduler());
      game.set_platform(&phone);
      game.set_ad_plugin(plugin.get());
      game.install_ad_manager(std::make_unique<AdManager>(game, ScriptedAdPlugin::settings()));
      global.privacy_policy_accepted = true;
    }
    ASSERT_TRUE(CreationAutoplay(game).create_varied()) << phone_with_ads;
    const Value funnel = game.ad_manager()->get_ad_funnel_snapshot();
    if (phone_with_ads) {
      EXPECT_EQ(get_int(funnel["elite_points"], "rewarded", 0), 1);
      EXPECT_GE(global.jingyingdian, 5 - ExamIntro::SKIP_SURCHARGE);
    } else {
      EXPECT_EQ(funnel, Value::object()) << "the desktop refuses before any load";
      EXPECT_EQ(global.jingyingdian, 0);
    }
    for (const auto& popup : session.host().open_popups())
      EXPECT_NE(popup->name(), ElitePointsPopup::NAME) << "the player closes the popup";
    EXPECT_TRUE(log.errors().empty()) << phone_with_ads;
    session.wait(1.0);  // the ad's tips before the platform goes
  }
}

}  // namespace
}  // namespace veltrano
