/*
 * Plays complete games without a display and checks the state they leave behind. A HeadlessSession
 * supplies the game and its host, WholeRunAutoplay drives it to an ending, and the checks then
 * read the ending manager, the log and the run data still held in Global after the return to the
 * menu.
 */
#include "game/autoplay/whole_run_autoplay.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log.h"
#include "engine/scratch_dir.h"
#include "game/autoplay/headless_session.h"
#include "game/calendar/time_manager.h"
#include "game/endings/ending_manager.h"
#include "game/state/global.h"

namespace veltrano {
namespace {

// Whole runs of the standard game, played by the simple players from the
// main menu to an ending and back.
TEST(WholeRun, EveryRunEndsOnAnUnlockedEndingBackOnTheMenuWithoutAnError) {
  for (std::uint64_t seed : {1u, 2u}) {
    engine::ScratchDir dir("whole-run");
    HeadlessSession session(VELTRANO_TEST_ASSETS, dir.path(), seed);
    Game& game = session.game();
    engine::LogCapture log(game.log());
    session.run_frames(1);

    WholeRunAutoplay player(game);
    const WholeRunAutoplay::Result result = player.play(TimeManager::TOTAL_WEEKS + 1);
    // Fatal, because the checks below look up this ending and the data of a finished run.
    ASSERT_FALSE(result.ending.empty()) << "seed " << seed;
    EXPECT_TRUE(game.ending_manager()->is_ending_unlocked(result.ending)) << seed;
    EXPECT_EQ(session.host().current_screen(), "begin") << seed;
    EXPECT_FALSE(game.global()->has_active_run()) << seed;
    // The streamed front() is evaluated only when the check fails, so an empty error list is not
    // read.
    EXPECT_TRUE(log.errors().empty()) << seed << ": " << log.errors().front();

    // The diary and the weekly series were kept as the run went.
    const Global& g = *game.global();
    const std::vector<DiaryEntry> diary = g.diary.entries();
    EXPECT_LE(diary.size(), static_cast<std::size_t>(RunDiary::MAX_ENTRIES)) << seed;
    auto noted = [&](DiaryKind kind) {
      return std::any_of(diary.begin(), diary.end(), [kind](const DiaryEntry& e) { return e.kind == kind; });
    };
    EXPECT_TRUE(noted(DiaryKind::Action)) << seed;
    // A run may end within its first term, and then no term entry is demanded.
    if (g.current_week > TimeManager::WEEKS_PER_TERM) EXPECT_TRUE(noted(DiaryKind::Term)) << seed;
    const std::vector<WeekPoint>& weeks = g.run_series.points();
    // One point per week played, numbered from 1: index 0 holds week 1. The size check is fatal so
    // the loop compares a full series.
    ASSERT_EQ(weeks.size(), static_cast<std::size_t>(g.current_week)) << seed;
    for (std::size_t i = 0; i < weeks.size(); ++i) EXPECT_EQ(weeks[i].week, static_cast<int>(i) + 1) << seed;
  }
}

}  // namespace
}  // namespace veltrano
