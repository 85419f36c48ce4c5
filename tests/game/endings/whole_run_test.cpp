/*
 * Plays the standard game from start to ending for two seeds and checks how each run finished.
 * Every seed gets its own directory, game, log capture and host, so one run cannot colour the
 * next.
 */
#include "game/endings/whole_run_autoplay.h"

#include <gtest/gtest.h>

#include "engine/headless_host.h"
#include "game/endings/ending_manager.h"
#include "game/endings/run_fixture.h"
#include "game/game_setup.h"

namespace veltrano {
namespace {

// Whole runs of the standard game, played by the simple players from the
// main menu to an ending and back.
TEST(WholeRun, EveryRunEndsOnAnUnlockedEndingBackOnTheMenuWithoutAnError) {
  for (std::uint64_t seed : {1u, 2u}) {
    testing_runs::ScratchDir dir;
    Game game(GameOptions{VELTRANO_TEST_ASSETS, dir.path(), seed});
    engine::LogCapture log(game.log());
    engine::HeadlessHost host;
    host.set_screen_factory([&game](const std::string& name) { return game.screens().make(game, name); });
    game.set_popup_host(&host);
    game.set_screen_host(&host);
    install_standard_services(game);
    start_services(game);
    game.scheduler().tick();

    WholeRunAutoplay player(game);
    const WholeRunAutoplay::Result result = player.play(TimeManager::TOTAL_WEEKS + 1);
    // An empty name means the player came back without an ending, so the test stops before looking
    // that name up.
    ASSERT_FALSE(result.ending.empty()) << "seed " << seed;
    EXPECT_TRUE(game.ending_manager()->is_ending_unlocked(result.ending)) << seed;
    EXPECT_EQ(host.current_screen(), "begin") << seed;
    EXPECT_FALSE(game.global()->has_active_run()) << seed;
    // The streamed front() is evaluated only when the expectation fails, so it is not called on an
    // empty list.
    EXPECT_TRUE(log.errors().empty()) << seed << ": " << log.errors().front();
  }
}

}  // namespace
}  // namespace veltrano
