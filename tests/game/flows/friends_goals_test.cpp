// The friends goals of the achievements, in the game as it is set up: they
// count the roster's affections, and a change of affection checks them.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/scratch_dir.h"
#include "game/autoplay/creation_autoplay.h"
#include "game/autoplay/headless_session.h"
#include "game/meta/achievement_manager.h"
#include "game/people/npc_manager.h"

namespace veltrano {
namespace {

// 知心好友: one student at affection 80.
constexpr const char* ONE_CLOSE_FRIEND = "33";

TEST(FriendsGoals, AFriendsAchievementUnlocksWhenAStudentsAffectionRisesToItsThreshold) {
  engine::ScratchDir dir("friends-goals");
  HeadlessSession session(VELTRANO_TEST_ASSETS, dir.path(), 3);
  Game& game = session.game();
  engine::LogCapture log(game.log());
  session.run_frames(1);
  ASSERT_TRUE(CreationAutoplay(game).create_varied());
  session.run_frames(2);

  NPCManager& npcs = *game.npc_manager();
  AchievementManager& achievements = *game.achievement_manager();
  ASSERT_EQ(npcs.size(), static_cast<std::size_t>(NPCManager::ROSTER_SIZE));
  const std::string id = npcs.npcs()[7].id;
  npcs.increase_affection(id, 79 - npcs.get_npc(id)->affection);
  EXPECT_FALSE(achievements.is_achievement_unlocked(ONE_CLOSE_FRIEND)) << "79 is one short";

  npcs.increase_affection(id, 1);
  EXPECT_TRUE(achievements.is_achievement_unlocked(ONE_CLOSE_FRIEND));
  EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

}  // namespace
}  // namespace veltrano
