// The two save files under damage: a bad game_save falls back to the backup
// and is repaired, files that cannot be read are set aside before anything
// overwrites them, and the active-run test and its invalidation read and
// mark both files.
#include <gtest/gtest.h>

#include "engine/rng.h"
#include "support/save_test_game.h"

namespace veltrano {
namespace {

using namespace testing_saves;

class SaveFilesTest : public ::testing::Test {
 protected:
  // game_save at week 9 and, older, the backup at week 8, both of a run that
  // reached the main screen, with elite points that must never be lost.
  void store_run() {
    Session session(dir.path());
    Global& g = session.global();
    play_into_week(g, 8, "备份");
    g.jingyingdian = 77;
    ASSERT_TRUE(g.save_game_immediate());
    backup_bytes = read_bytes(main_file());
    g.current_week = 9;
    g.player_name = "主档";
    ASSERT_TRUE(g.save_game_immediate());
    main_bytes = read_bytes(main_file());
    write_bytes(backup_file(), backup_bytes);
  }
  fs::path main_file() const { return dir.file(SaveFiles::MAIN); }
  fs::path backup_file() const { return dir.file(SaveFiles::BACKUP); }

  ScratchDir dir;
  std::string main_bytes, backup_bytes;
};

TEST_F(SaveFilesTest, ACorruptGameSaveLoadsTheBackupAndIsRewrittenAtOnce) {
  store_run();
  write_bytes(main_file(), "{\"player_basic_attrs\": {\"player_na");
  Session session(dir.path());
  EXPECT_EQ(session.global().current_week, 8);
  EXPECT_EQ(session.global().player_name, "备份");
  EXPECT_EQ(session.global().jingyingdian, 77);
  EXPECT_TRUE(session.log.has_error("主存档已损坏，已使用备份存档恢复"));
  EXPECT_TRUE(session.log.contains("存档文件无法读取: game_save（不是有效的JSON）"));
  const auto repaired = stored(main_file());
  ASSERT_TRUE(repaired);
  EXPECT_EQ(repaired->game_attrs["current_week"], 8);
  EXPECT_TRUE(session.global().has_active_run());
}

TEST_F(SaveFilesTest, GameSaveCutAnywhereOrWithBytesChangedNeverCrashesAndFallsBackToTheBackup) {
  store_run();
  engine::Rng rng(99);
  std::vector<std::string> damaged;
  for (std::size_t cut = 0; cut < main_bytes.size(); cut += 1 + main_bytes.size() / 40)
    damaged.push_back(main_bytes.substr(0, cut));
  for (int i = 0; i < 40; ++i) {
    std::string flipped = main_bytes;
    for (int n = rng.randi_range(1, 3); n > 0; --n) {
      const auto at = static_cast<std::size_t>(rng.randi_range(0, static_cast<long long>(flipped.size()) - 1));
      flipped[at] = static_cast<char>(flipped[at] ^ static_cast<char>(rng.randi_range(1, 255)));
    }
    damaged.push_back(flipped);
  }
  Session session(dir.path());
  Global& g = session.global();
  for (const std::string& bytes : damaged) {
    write_bytes(main_file(), bytes);
    write_bytes(backup_file(), backup_bytes);
    session.log.clear();
    g.load_game();
    // Either the main file still read in full (a change inside the name of
    // its checksum) or the backup was restored; never a blank run.
    if (g.current_week == 9) {
      EXPECT_EQ(g.player_name, "主档");
    } else {
      EXPECT_EQ(g.current_week, 8) << bytes.size();
      EXPECT_EQ(g.player_name, "备份");
      EXPECT_TRUE(session.log.has_error("主存档已损坏，已使用备份存档恢复"));
    }
    EXPECT_EQ(g.jingyingdian, 77);
    EXPECT_TRUE(stored(main_file())) << "game_save was not repaired";
  }
}

TEST_F(SaveFilesTest, WhenNeitherFileReadsBothAreSetAsideBeforeAnyWrite) {
  store_run();
  write_bytes(main_file(), "garbage 1");
  write_bytes(backup_file(), "");
  {
    Session session(dir.path());
    Global& g = session.global();
    EXPECT_EQ(g.current_week, 1);  // a new run in memory
    EXPECT_FALSE(g.has_save_file());
    EXPECT_FALSE(g.has_active_run());
    EXPECT_EQ(read_bytes(dir.file("game_save.unreadable")), "garbage 1");
    EXPECT_TRUE(fs::exists(dir.file("game_save_backup.unreadable")));
    EXPECT_TRUE(session.log.has_error("无法读取的存档已另存为: game_save.unreadable"));
    ASSERT_TRUE(g.save_game_immediate());  // the new run's first write destroys nothing
    EXPECT_EQ(read_bytes(dir.file("game_save.unreadable")), "garbage 1");
  }
  // A second loss keeps the first one's files too.
  write_bytes(main_file(), "garbage 2");
  fs::remove(backup_file());
  Session session(dir.path());
  EXPECT_EQ(read_bytes(dir.file("game_save.unreadable")), "garbage 1");
  EXPECT_EQ(read_bytes(dir.file("game_save.unreadable.2")), "garbage 2");
}

TEST_F(SaveFilesTest, NoFilesAtAllIsANewRunWithNothingSetAside) {
  Session session(dir.path());
  EXPECT_TRUE(session.global().has_save_record());
  EXPECT_EQ(session.global().current_week, 1);
  EXPECT_TRUE(session.log.errors().empty());
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST_F(SaveFilesTest, AnActiveRunIsOneThatReachedTheMainScreenAndIsNotFinished) {
  auto record = [](const Value& basic) {
    GameSave save = GameSave::fresh(0);
    save.player_basic_attrs.update(basic);
    return SaveCodec::encode(save).text;
  };
  const std::string entered = record({{"ui_tips_shown", {{"first_main_scene", true}}}});
  struct Case {
    const char* what;
    std::string main;
    std::string backup;  // empty: no backup file
    bool active;
  };
  const Case cases[] = {
      {"entered and unfinished", entered, "", true},
      {"never reached the main screen", record({{"ui_tips_shown", {{"first_main_scene", false}}}}), "", false},
      {"marked finished", record({{"ui_tips_shown", {{"first_main_scene", true}}}, {"run_finished", true}}), "", false},
      {"an ending stored",
       record({{"ui_tips_shown", {{"first_main_scene", true}}}, {"final_ending", {{"name", "平凡结局"}}}}),
       "",
       false},
      {"unreadable, with no backup", "not a save", "", false},
      // What Continue would restore: the backup, while game_save is damaged.
      {"unreadable, the backup holds the run", "not a save", entered, true},
  };
  Session session(dir.path());
  EXPECT_FALSE(session.global().has_active_run());  // no file
  for (const Case& c : cases) {
    write_bytes(main_file(), c.main);
    fs::remove(backup_file());
    if (!c.backup.empty()) write_bytes(backup_file(), c.backup);
    EXPECT_EQ(session.global().has_active_run(), c.active) << c.what;
  }
}

TEST_F(SaveFilesTest, TheActiveRunTestFollowsTheFileNotTheLastWrite) {
  Session session(dir.path());
  Global& g = session.global();
  play_into_week(g, 3, "在读");
  ASSERT_TRUE(g.save_game_immediate());
  const std::string unfinished = read_bytes(main_file());
  EXPECT_TRUE(g.has_active_run());
  g.run_finished = true;
  ASSERT_TRUE(g.save_game_immediate());
  EXPECT_FALSE(g.has_active_run());
  // Files changed behind the game's back are read again.
  write_bytes(main_file(), unfinished);
  EXPECT_TRUE(g.has_active_run());
  write_bytes(main_file(), "not a save");
  fs::remove(backup_file());
  EXPECT_FALSE(g.has_active_run());
}

TEST_F(SaveFilesTest, InvalidatingTheRunMarksBothFilesSoTheBackupCannotReviveIt) {
  store_run();
  Session session(dir.path());
  ASSERT_TRUE(session.global().has_active_run());
  session.global().invalidate_active_run();
  EXPECT_FALSE(session.global().has_active_run());
  for (const fs::path& file : {main_file(), backup_file()}) {
    const auto save = stored(file);
    ASSERT_TRUE(save) << file;
    EXPECT_EQ(save->player_basic_attrs["run_finished"], true) << file;
  }
  // Were game_save lost now, the backup would still hold a finished run.
  fs::remove(main_file());
  Session restart(dir.path());
  EXPECT_TRUE(restart.global().run_finished);
  EXPECT_FALSE(restart.global().has_active_run());
}

TEST_F(SaveFilesTest, AFailedInvalidationIsLoggedAndLeavesTheFilesReadable) {
  store_run();
  Session session(dir.path());
  session.game.user_files().simulate_crash_before_rename(true);
  session.global().invalidate_active_run();
  EXPECT_TRUE(session.log.contains("标记旧存档为已结束失败，错误代码: "));
  EXPECT_EQ(read_bytes(main_file()), main_bytes);
}

}  // namespace
}  // namespace veltrano
