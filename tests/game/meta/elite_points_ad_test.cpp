// The elite-point popup over the ad service: a watched ad pays 5 once and is
// written with the next frame; any failure keeps the popup open.
#include "game/meta/elite_points_popup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/ads/ad_test_game.h"
#include "support/save_test_game.h"

namespace veltrano {
namespace {

using testing_ads::AdGame;
using testing_ads::Outcome;

// Two presses come before the ad ends, and the balance must go from 2 to 7, not to 12. The last
// check reads the save file, so a reward held just in memory would fail.
TEST(ElitePointsPopup, AWatchedAdPaysFiveOnceSavedAndCloses) {
  AdGame g(Outcome::REWARD);
  g.global().jingyingdian = 2;
  int redraws = 0;
  g.game.redraw_requested.connect([&redraws] { ++redraws; });
  auto popup = std::make_shared<ElitePointsPopup>(g.game);
  ASSERT_TRUE(popup->press(ElitePointsPopup::AD));
  // The press still counts as handled, so true here does not mean that a second ad was started.
  EXPECT_TRUE(popup->press(ElitePointsPopup::AD)) << "a second press while the ad runs is told to wait";
  g.wait(5.0);
  EXPECT_EQ(g.global().jingyingdian, 7);
  EXPECT_TRUE(popup->is_closed());
  // Asks for at least one redraw, leaving room for other parts of the game to request more.
  EXPECT_GE(redraws, 1);
  const auto floats = g.floats();
  EXPECT_NE(std::find(floats.begin(), floats.end(), "观看广告成功，精英点 +5"), floats.end());
  EXPECT_EQ(get_int(testing_saves::stored(g.dir.file("game_save"))->player_basic_attrs, "jingyingdian"), 7);
}

TEST(ElitePointsPopup, AFailedOrMissingAdPaysNothingAndStaysOpen) {
  // An ad closed early and an ad that did not load end alike: no points, an open popup and the
  // same tip.
  for (const Outcome outcome : {Outcome::CLOSE_EARLY, Outcome::LOAD_FAILURE}) {
    AdGame g(outcome);
    auto popup = std::make_shared<ElitePointsPopup>(g.game);
    ASSERT_TRUE(popup->press(ElitePointsPopup::AD));
    g.wait(5.0);
    EXPECT_EQ(g.global().jingyingdian, 0);
    EXPECT_FALSE(popup->is_closed());
    const auto floats = g.floats();
    EXPECT_NE(std::find(floats.begin(), floats.end(), "未能获得精英点奖励"), floats.end());
  }
}

}  // namespace
}  // namespace veltrano
