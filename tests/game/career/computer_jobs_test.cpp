/*
 * Checks the job list on the computer: its lock before the third year, the text on a tile, and the
 * button that follows applications and the held job. Tests change the internship record or go
 * through the market service, then read the tiles. A list that is already open is rebuilt after a
 * job is accepted behind its back.
 */
#include "game/career/computer_internship.h"

#include <gtest/gtest.h>

#include "game/career/career_test_game.h"
#include "game/career/job_templates.h"

namespace veltrano {
namespace {

class ComputerJobsTest : public ::testing::Test, public testing::CareerTestGame {};

TEST_F(ComputerJobsTest, TheListOpensFromTheThirdYear) {
  global->current_week = InternshipManager::UNLOCK_WEEK - 1;
  ComputerInternship early(game);
  // The list closes itself while it is being built, so a caller has to ask is_closed() before
  // using it.
  EXPECT_TRUE(early.is_closed());
  EXPECT_TRUE(early.tiles().empty());
  EXPECT_EQ(floats(), std::vector<std::string>{ComputerInternship::LOCKED_TIP});

  global->current_week = InternshipManager::UNLOCK_WEEK;
  ComputerInternship list(game);
  EXPECT_FALSE(list.is_closed());
  EXPECT_EQ(list.tiles().size(), JOB_TEMPLATES.size());
}

TEST_F(ComputerJobsTest, ATileShowsWageSchoolAndRequirements) {
  // Stored before the list is built, so the market takes this job instead of generating offers.
  // Two attributes appear under their Chinese names; pinde is shown by its bare key.
  record()["generated_jobs"] = Value{testing::job("网店模特", {{"meili", 205}, {"shenmei", 148}, {"pinde", 3}})};
  ComputerInternship list(game);
  const auto& tile = list.tiles().at(0);
  EXPECT_EQ(tile.position, "网店模特");
  EXPECT_EQ(tile.wage, "日薪: 240");
  EXPECT_EQ(tile.requirements, (std::vector<std::string>{"学历: 一本及以上", "魅力 ≥ 205", "审美 ≥ 148", "pinde ≥ 3"}));
  EXPECT_EQ(tile.button, ComputerInternship::APPLY_TEXT);
}

TEST_F(ComputerJobsTest, ButtonsFollowApplicationsAndTheCurrentJob) {
  ComputerInternship list(game);
  // Copied, because rebuilding replaces the tiles. Tile 5 also stays clear of tiles 0 to 3, which
  // are applied for below.
  const Value held = list.tiles()[5].job;
  market->accept_offer(held);
  list.rebuild();
  for (int i = 0; i < 3; ++i) list.press("apply:" + std::to_string(i));
  EXPECT_EQ(floats(), std::vector<std::string>(3, ComputerInternship::APPLIED_TIP));
  EXPECT_EQ(list.tiles()[0].button, ComputerInternship::APPLIED_TEXT);
  EXPECT_FALSE(list.tiles()[0].can_apply);
  EXPECT_FALSE(list.press("apply:0"));
  EXPECT_EQ(list.tiles()[5].button, ComputerInternship::EMPLOYED_TEXT);

  // The fourth application of the week: only the limit tip, the tile stays open.
  list.press("apply:3");
  EXPECT_EQ(floats().back(), InternshipManager::APPLY_LIMIT_TIP);
  EXPECT_EQ(list.tiles()[3].button, ComputerInternship::APPLY_TEXT);
  EXPECT_TRUE(list.tiles()[3].can_apply);

  // A later launch generates new offers from new companies; the ids follow
  // the position, so the held job's tile still reads "在职中".
  market->weekly_update();
  // With no stored offers the new service has to generate its own list instead of reading the old
  // one back.
  record()["generated_jobs"] = Value::array();
  game.install_internship_manager(std::make_unique<InternshipManager>(game));
  ComputerInternship relaunched(game);
  EXPECT_EQ(relaunched.tiles()[5].position, get_str(held, "position"));
  EXPECT_EQ(relaunched.tiles()[5].button, ComputerInternship::EMPLOYED_TEXT);
}

}  // namespace
}  // namespace veltrano
