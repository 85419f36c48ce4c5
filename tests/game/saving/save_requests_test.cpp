// Save requests: deferred writes happen once per frame, immediate writes at
// once, and a failed write is reported and never damages what is on disk.
#include <gtest/gtest.h>

#include "game/calendar/time_manager.h"
#include "game/people/npc_manager.h"
#include "engine/scratch_dir.h"
#include "game/state/save_deferred.h"
#include "support/save_test_game.h"

namespace veltrano {
namespace {

using namespace testing_saves;

TEST(DeferredSave, AnyNumberOfRequestsInAFrameWriteOnceAtTheNextCheck) {
  engine::ScratchDir scratch;
  Game game(GameOptions{VELTRANO_TEST_ASSETS, scratch.path(), 1});
  int writes = 0;
  {
    DeferredSave save(game, [&] { ++writes; });
    save.request();
    save.request();
    save.request();
    EXPECT_EQ(writes, 0);
    game.scheduler().tick();
    EXPECT_EQ(writes, 1);
    game.scheduler().tick();
    EXPECT_EQ(writes, 1);

    save.request();
    save.cancel();  // an immediate write took its place
    game.scheduler().tick();
    EXPECT_EQ(writes, 1);
    save.request();
  }
  game.scheduler().tick();  // gone with its owner: nothing runs
  EXPECT_EQ(writes, 1);
}

class SaveRequests : public ::testing::Test {
 protected:
  ScratchDir dir;
  Session session{dir.path()};
  Global& global = session.global();
  fs::path main_file = dir.file(SaveFiles::MAIN);
  fs::path backup_file = dir.file(SaveFiles::BACKUP);
};

TEST_F(SaveRequests, DeferredRequestsBecomeOneWriteOfTheLatestStateForBothFiles) {
  play_into_week(global, 3);
  EXPECT_TRUE(global.save_game());
  global.player_name = "赵一";
  EXPECT_TRUE(global.weekly_save(3));
  EXPECT_TRUE(global.manual_save());
  EXPECT_FALSE(fs::exists(main_file));  // nothing before the frame's check

  session.frames();
  const auto main = stored(main_file);
  ASSERT_TRUE(main);
  EXPECT_EQ(main->player_basic_attrs["player_name"], "赵一");
  EXPECT_EQ(main->game_attrs["current_week"], 3);
  EXPECT_EQ(read_bytes(backup_file), read_bytes(main_file));
  EXPECT_TRUE(session.log.contains("第3周存档"));
  EXPECT_TRUE(session.log.contains("手动存档"));

  // The flag was spent by that one write: later frames write nothing.
  fs::remove(main_file);
  session.frames(3);
  EXPECT_FALSE(fs::exists(main_file));
}

TEST_F(SaveRequests, AnImmediateWriteTakesThePendingRequestWithIt) {
  play_into_week(global, 2);
  global.save_game();
  EXPECT_TRUE(global.save_game_immediate());
  EXPECT_TRUE(stored(main_file));
  fs::remove(main_file);
  session.frames(2);
  EXPECT_FALSE(fs::exists(main_file));
}

// The same record with nothing kept from earlier writes.
GameSave afresh(const GameSave& record) {
  GameSave out;
  out.player_basic_attrs = record.player_basic_attrs;
  out.game_attrs = record.game_attrs;
  out.set_npc_attrs(record.npc_attrs());
  out.save_timestamp = record.save_timestamp;
  return out;
}

// A write keeps the text of the fields that did not change since the one
// before: every file must still be exactly what the record it stores gives
// when written from scratch, however the run changed in between.
TEST_F(SaveRequests, EveryWriteIsTheTextOfItsRecordWrittenFromScratch) {
  GameSave held;
  const auto writes_exactly = [&](const char* what, const GameSave& record) {
    SCOPED_TRACE(what);
    EXPECT_EQ(read_bytes(main_file), SaveCodec::encode(afresh(record)).text);
  };
  const auto save = [&] { ASSERT_TRUE(global.save_game_immediate()); };

  play_into_week(global, 3);
  save();
  writes_exactly("a new run", global.game_data);
  global.current_week = 4;
  global.other_attrs["money"] = 12345;
  global.diary.add(DiaryEntry{4, DiaryKind::Event, "", "下雨了", "\"带伞\""});
  session.game.npc_manager()->weekly_update();
  save();
  writes_exactly("a week later", global.game_data);
  global.game_data.player_basic_attrs["life_philosophy"] = Value{{"0", "realist"}};
  save();
  writes_exactly("a field the copy does not know", global.game_data);
  global.game_data.player_basic_attrs.erase("attrs");
  global.game_data.player_basic_attrs["life_philosophy"] = Value{{"0", "idealist"}};
  save();
  writes_exactly("a field gone and one changed behind the copy", global.game_data);

  global.hold_saves_at_week_end();
  held = afresh(global.game_data);
  global.current_week = 5;
  global.ranking_students = Value::array({Value{{"name", "甲"}, {"gpa", 3.5}}});
  held.player_basic_attrs["ranking_students"] = global.ranking_students;
  save();
  writes_exactly("held at a week end, with the ranking drawn", held);
  global.release_held_save();
  save();
  writes_exactly("released", global.game_data);

  global.create_new_save();
  global.current_week = 2;
  save();
  writes_exactly("the next run", global.game_data);
  global.player_name = "别人";
  save();
  ASSERT_TRUE(global.load_game());
  global.player_name = "又换了";
  save();
  writes_exactly("a stored run loaded", global.game_data);
}

TEST(SaveRequestsWithoutRecord, AreRefusedWithTheirError) {
  ScratchDir dir;
  Game game(GameOptions{VELTRANO_TEST_ASSETS, dir.path(), 1});
  install_standard_services(game);  // not started: no record yet
  engine::LogCapture log(game.log());
  Global& global = *game.global();
  EXPECT_FALSE(global.has_save_record());
  EXPECT_FALSE(global.save_game());
  EXPECT_FALSE(global.save_game_immediate());
  EXPECT_FALSE(global.auto_save());
  EXPECT_TRUE(log.has_error("无法保存，没有存档数据"));
  EXPECT_TRUE(log.has_error("自动存档失败"));
  EXPECT_EQ(global.get_save_info(), Value::object());
  EXPECT_FALSE(global.validate_save_data());
  game.scheduler().tick();
  EXPECT_FALSE(fs::exists(dir.file(SaveFiles::MAIN)));
}

TEST_F(SaveRequests, AWriteCutOffBeforeItsRenameLeavesThePreviousFilesReadable) {
  play_into_week(global, 5);
  ASSERT_TRUE(global.save_game_immediate());
  const std::string before = read_bytes(main_file);

  global.current_week = 6;
  session.game.user_files().simulate_crash_before_rename(true);
  EXPECT_FALSE(global.save_game_immediate());
  EXPECT_FALSE(session.log.errors().empty());
  EXPECT_TRUE(session.log.contains("保存失败，错误代码: "));
  EXPECT_EQ(read_bytes(main_file), before);
  EXPECT_EQ(read_bytes(backup_file), before);

  // The next start finds week 5, whatever the leftover temporary file holds.
  session.game.user_files().simulate_crash_before_rename(false);
  Session restart(dir.path());
  EXPECT_EQ(restart.global().current_week, 5);
}

TEST_F(SaveRequests, AFailedBackupIsLoggedWhileTheSaveStillCounts) {
  play_into_week(global, 4);
  fs::create_directories(dir.file(std::string(SaveFiles::BACKUP) + ".tmp"));  // the backup cannot be written
  EXPECT_TRUE(global.save_game_immediate());
  EXPECT_TRUE(stored(main_file));
  EXPECT_FALSE(fs::exists(backup_file));
  EXPECT_TRUE(session.log.contains("备份存档失败，错误代码: "));
}

TEST_F(SaveRequests, TheWeeklyCycleRequestsTheWeeksSave) {
  play_into_week(global, 1);
  global.ui_tips_shown["first_week_allowance_given"] = true;
  session.game.time_manager()->initialize_time_system();
  session.game.time_manager()->advance_to_next_week();
  session.frames(2);  // the request comes one frame after the cycle
  const auto main = stored(main_file);
  ASSERT_TRUE(main);
  EXPECT_EQ(main->game_attrs["current_week"], 2);
  EXPECT_TRUE(session.log.contains("第2周存档"));
}

TEST_F(SaveRequests, MaintenanceOperations) {
  EXPECT_TRUE(global.delete_save_file());     // nothing to delete
  EXPECT_FALSE(global.create_save_backup());  // no game_save yet
  play_into_week(global, 7, "王芳");
  ASSERT_TRUE(global.save_game_immediate());
  EXPECT_TRUE(global.validate_save_data());
  const Value info = global.get_save_info();
  EXPECT_EQ(info["player_name"], "王芳");
  EXPECT_EQ(info["current_week"], 7);
  EXPECT_EQ(info["version"], "1.0.0");
  EXPECT_TRUE(info["timestamp"].is_number_float());

  fs::remove(backup_file);
  EXPECT_TRUE(global.create_save_backup());
  EXPECT_TRUE(stored(backup_file));

  global.game_data.player_basic_attrs.erase("other_attrs");
  EXPECT_FALSE(global.validate_save_data());
  EXPECT_TRUE(session.log.has_error("存档数据缺失必要字段: other_attrs"));

  EXPECT_FALSE(global.scene_transition_save("main"));
  EXPECT_TRUE(global.delete_save_file());
  // Both files go: a backup left behind would bring the run back.
  EXPECT_FALSE(fs::exists(main_file));
  EXPECT_FALSE(fs::exists(backup_file));
  EXPECT_FALSE(global.has_save_file());
}

}  // namespace
}  // namespace veltrano
