#include "game/autoplay/campus_autoplay.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/log.h"
#include "engine/scratch_dir.h"
#include "game/autoplay/headless_session.h"
#include "game/calendar/time_manager.h"
#include "game/events/event_tip.h"
#include "game/state/global.h"

namespace veltrano {
namespace {

// Eight weeks of the whole game, played on the campus by the simple player.
TEST(CampusAutoplayTest, EightWeeksSpendEveryActionPointWithoutAnError) {
  engine::ScratchDir dir("campus-autoplay");
  HeadlessSession session(VELTRANO_TEST_ASSETS, dir.path(), 1);
  Game& game = session.game();
  engine::HeadlessHost& host = session.host();
  engine::LogCapture log(game.log());
  session.run_frames(1);  // no stored run: a new one in memory
  Global& global = *game.global();
  host.change_screen("main");
  session.run_frames(3);

  CampusAutoplay player(game);
  std::set<std::string> results;
  for (int week = 1; week <= 8; ++week) {
    ASSERT_EQ(global.current_week, week);
    EXPECT_GT(player.play_week(), 0);
    EXPECT_EQ(global.other_int("energy"), 0) << "week " << week;
    for (const auto& popup : host.history())
      if (auto tip = std::dynamic_pointer_cast<EventTip>(popup)) results.insert(tip->text().substr(0, tip->text().find('\n')));
    host.clear_history();
    if (week < 8) game.time_manager()->advance_to_next_week();
    session.run_frames(60);
    for (auto p = host.top_popup(); p; p = host.top_popup()) p->close();
  }
  EXPECT_GE(results.size(), 15u);  // the round went through many different actions
  EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

}  // namespace
}  // namespace veltrano
