/*
 * Plays a run into week 5, puts one screen up, deletes the stored file and then leaves, once for
 * each situation. The returned flag and the presence of the file are checked separately, so a save
 * that is reported but not written fails just as an unwanted write does.
 */
#include "game/flows/save_on_leave.h"

#include <gtest/gtest.h>

#include "engine/headless_host.h"
#include "support/save_test_game.h"

namespace veltrano {
namespace {

using testing_saves::play_into_week;
using testing_saves::ScratchDir;
using testing_saves::Session;
using testing_saves::stored;

struct Situation {
  const char* label;
  const char* screen;
  bool created, finished;
  bool written;
};

TEST(SaveOnLeaving, ARunInPlayIsWrittenAtOnceAndNothingElseIs) {
  const Situation situations[] = {
      {"on the campus", "main", true, false, true},
      {"in another screen of the run", "course_select", true, false, true},
      {"on the ending screen", "ending_scene", true, true, false},
      {"on the ending screen before the run is marked", "ending_scene", true, false, false},
      {"on the main menu", "begin", true, false, false},
      {"while a new run is being created", "edit_character", false, false, false},
  };
  for (const Situation& s : situations) {
    ScratchDir dir;
    Session session(dir.path());
    engine::HeadlessHost host;
    session.game.set_screen_host(&host);
    Global& global = session.global();
    play_into_week(global, 5);
    global.ui_tips_shown["first_main_scene"] = s.created;
    global.run_finished = s.finished;
    host.change_screen(s.screen);
    const auto path = dir.file(SaveFiles::MAIN);
    // A file left by the setup would make the cases that expect no write find a record and fail,
    // and would let the others pass without a new one, so it goes first.
    std::filesystem::remove(path);

    EXPECT_EQ(save_on_leaving(session.game), s.written) << s.label;
    const auto record = stored(path);
    EXPECT_EQ(record.has_value(), s.written) << s.label;
    if (record) EXPECT_EQ(record->game_attrs["current_week"], 5) << s.label;  // written now, without another frame
  }
}

}  // namespace
}  // namespace veltrano
