// A save skips the records of the run that did not change since the last
// one, without comparing them: each record notes its own writes. A write
// that went unnoticed would leave an old value in every later save, so every
// save here must be exactly what a copy of the whole live state gives.
#include <gtest/gtest.h>

#include <functional>

#include "engine/log.h"
#include "game/autoplay/headless_session.h"
#include "game/autoplay/whole_run_autoplay.h"
#include "game/calendar/time_manager.h"
#include "game/state/global_fields.h"
#include "support/save_test_game.h"

namespace veltrano {
namespace {

using namespace testing_saves;

// The text of the run as it is now, copied field by field into the record
// last written (read back, so that nothing is kept from earlier writes and
// every field is compared whole).
std::string written_from_scratch(Global& global, const std::string& written) {
  std::optional<GameSave> fresh = SaveCodec::decode(written).save;
  EXPECT_TRUE(fresh);
  if (!fresh) return "";
  std::swap(global.game_data, *fresh);
  global.sync_all_data_to_save();
  std::string text = SaveCodec::encode(global.game_data).text;
  std::swap(global.game_data, *fresh);
  return text;
}

std::string main_text(Game& game) {
  return *game.user_files().read_text(SaveFiles::MAIN, SaveCodec::MAX_BYTES).text;
}

// Every way the game writes a record of the run, each between two saves.
TEST(UnchangedFields, EveryKindOfWriteReachesTheNextSave) {
  struct Case {
    const char* what;
    std::function<void(Global&)> write;
  };
  const Case cases[] = {
      {"a member set", [](Global& g) { g.attrs["meili"] = 77; }},
      {"a member added", [](Global& g) { g.talents["笔记"] = Value{{"name", "笔记"}}; }},
      {"a member set deep inside", [](Global& g) { g.internship_data["resume"]["name"] = "简历"; }},
      {"a member read from a record it was missing from", [](Global& g) { (void)g.achievements["新成就"]; }},
      {"an element appended", [](Global& g) { g.purchased_items.push_back("book"); }},
      {"a pair appended", [](Global& g) { g.hosted_activities_history.push_back({{"type", "晚会"}, {"week", 3}}); }},
      {"a member erased", [](Global& g) { g.outfits.erase("nose"); }},
      {"a record replaced", [](Global& g) { g.ranking_students = Value::array({Value{{"name", "甲"}}}); }},
      {"a record copied from another",
       [](Global& g) {
         g.attrs["tizhi"] = 5;
         g.last_term_attrs_snapshot = g.attrs;
       }},
      {"a record edited in place",
       [](Global& g) {
         for (auto& [key, value] : g.other_attrs.edit().items())
           if (value.is_number()) value = to_int(value) + 1;
       }},
      {"a reference edited before the save", [](Global& g) {
         Value& selection = g.course_selection.edit();
         selection["total_credits"] = 12;
         selection["selected_courses"].push_back("高数");
       }},
      {"the resource setter", [](Global& g) { g.set_other_attr("money", 4321); }},
      {"a tool's path", [](Global& g) { EXPECT_TRUE(set_global_path(g, "student_union_data.position", 2)); }},
      {"a progress record", [](Global& g) { g.cloth_max.push_back(9); }},
      {"a text and a number", [](Global& g) {
         g.player_name = "改名";
         g.total_credits = 31;
       }},
  };
  ScratchDir dir;
  Session session(dir.path());
  Global& global = session.global();
  play_into_week(global, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(global.save_game_immediate());
    const std::string before = main_text(session.game);
    c.write(global);
    ASSERT_TRUE(global.save_game_immediate());
    const std::string after = main_text(session.game);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, written_from_scratch(global, after));
  }
}

// Whole runs write every record the ways the game does: every save must be
// the live state written whole. (While a week end holds the saves, the file
// is the run as it was at the hold, by design, so those are left out.)
TEST(UnchangedFields, EverySaveOfWholeRunsIsTheWholeLiveState) {
  for (std::uint64_t seed : {3u, 4u}) {
    SCOPED_TRACE(seed);
    ScratchDir dir("unchanged-fields");
    HeadlessSession session(VELTRANO_TEST_ASSETS, dir.path(), seed);
    Game& game = session.game();
    engine::LogCapture log(game.log());
    Global& global = *game.global();
    int compared = 0;
    global.save_written.connect([&](bool written) {
      if (!written || (global.saves_held() && !global.run_finished)) return;
      const std::string text = main_text(game);
      EXPECT_EQ(text, written_from_scratch(global, text)) << "week " << global.current_week;
      ++compared;
    });
    session.run_frames(1);
    WholeRunAutoplay player(game);
    ASSERT_FALSE(player.play(TimeManager::TOTAL_WEEKS + 1).ending.empty());
    EXPECT_GT(compared, TimeManager::TOTAL_WEEKS / 2);
    EXPECT_TRUE(log.errors().empty());
  }
}

}  // namespace
}  // namespace veltrano
