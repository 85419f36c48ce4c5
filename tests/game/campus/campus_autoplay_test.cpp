/*
 * Plays one term on the campus with all standard services and no display. CampusAutoplay spends
 * the week's action points, the calendar then moves on, and ticks between weeks let deferred work
 * and popups run. The host's popup history shows how varied the actions were.
 */
#include "game/campus/campus_autoplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/headless_host.h"
#include "engine/log.h"
#include "game/calendar/time_manager.h"
#include "game/events/event_tip.h"
#include "game/game.h"
#include "game/game_setup.h"
#include "game/state/global.h"

namespace veltrano {
namespace {

// Eight weeks of the whole game, played on the campus by the simple player.
TEST(CampusAutoplayTest, EightWeeksSpendEveryActionPointWithoutAnError) {
  const auto dir = std::filesystem::temp_directory_path() / "veltrano-campus-autoplay";
  // The directory name is fixed, so leftovers of an earlier run are removed first; a stored run
  // there would replace the new one this test expects.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    // Lives in an inner scope so the game is destroyed before its directory is deleted.
    Game game(GameOptions{VELTRANO_TEST_ASSETS, dir, 1});
    engine::LogCapture log(game.log());
    engine::HeadlessHost host;
    host.set_screen_factory([&game](const std::string& name) { return game.screens().make(game, name); });
    game.set_popup_host(&host);
    game.set_screen_host(&host);
    install_standard_services(game);
    start_services(game);
    game.scheduler().tick();  // no stored run: a new one in memory
    Global& global = *game.global();
    host.change_screen("main");
    for (int i = 0; i < 3; ++i) game.scheduler().tick();

    CampusAutoplay player(game);
    std::set<std::string> results;
    for (int week = 1; week <= 8; ++week) {
      ASSERT_EQ(global.current_week, week);
      EXPECT_GT(player.play_week(), 0);
      EXPECT_EQ(global.other_int("energy"), 0) << "week " << week;
      // The first line of a tip identifies the result; a text without a line break is taken whole.
      for (const auto& popup : host.history())
        if (auto tip = std::dynamic_pointer_cast<EventTip>(popup)) results.insert(tip->text().substr(0, tip->text().find('\n')));
      host.clear_history();
      // Week 8 ends the term and leads to the summary, so the calendar is not advanced from it.
      if (week < 8) game.time_manager()->advance_to_next_week();
      for (int i = 0; i < 60; ++i) game.scheduler().tick();
      for (auto p = host.top_popup(); p; p = host.top_popup()) p->close();
    }
    EXPECT_GE(results.size(), 15u);  // the round went through many different actions
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace veltrano
