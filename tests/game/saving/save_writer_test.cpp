// Writing the save when it cannot be done: a record the reader would refuse
// and a disk that takes nothing are failures, reported to the log, to the
// player and to whoever asked, while both files keep the last good run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>

#include "game/messages/write_failure_notice.h"
#include "support/save_test_game.h"
#include "support/fakes.h"

namespace veltrano {
namespace {

using namespace testing_saves;

// A run stored at week 5, then played on into week 6 and not yet saved.
struct StoredRun {
  StoredRun() {
    session.game.set_popup_host(&host);
    play_into_week(global, 5, "上次的存档");
    EXPECT_TRUE(global.save_game_immediate());
    main_before = read_bytes(dir.file(SaveFiles::MAIN));
    backup_before = read_bytes(dir.file(SaveFiles::BACKUP));
    global.current_week = 6;
    global.player_name = "这次的存档";
  }
  int notices() const {
    const std::vector<std::string> texts = host.texts();
    return static_cast<int>(std::count(texts.begin(), texts.end(), WriteFailureNotice::PROGRESS_NOT_SAVED));
  }

  ScratchDir dir;
  Session session{dir.path()};
  Global& global = session.global();
  fakes::FakeHost host;
  std::string main_before, backup_before;
};

// A value nested `levels` deep: lists inside lists around a number.
Value nested(int levels) {
  Value v = 0;
  for (int i = 0; i < levels; ++i) v = Value::array({std::move(v)});
  return v;
}

TEST(SaveWriter, WhatCannotBeWrittenLeavesBothFilesAndIsAFailureEverywhere) {
  struct Case {
    const char* what;
    std::function<void(StoredRun&)> arrange;
    const char* logged;
    bool written;       // game_save holds the new run
    bool backup_moved;  // game_save_backup holds the new run
  };
  const Case cases[] = {
      {"a record larger than the reader takes",
       [](StoredRun& t) { t.global.talents["笔记"] = std::string(SaveCodec::MAX_BYTES, 'x'); },
       "存档内容超出读取限制（文件过大），未写入: game_save", false, false},
      {"a record nested deeper than the reader takes",
       // The record's own levels (the document, player_basic_attrs, talents)
       // come on top of the value's.
       [](StoredRun& t) { t.global.talents["深"] = nested(SaveCodec::MAX_NESTING - 2); },
       "存档内容超出读取限制（嵌套层数过多），未写入: game_save", false, false},
      {"a full disk",
       [](StoredRun& t) { t.session.game.user_files().inject_write_failure(ENOSPC); },
       "保存失败，错误代码: 28", false, false},
      {"a read-only disk",
       [](StoredRun& t) { t.session.game.user_files().inject_write_failure(EROFS); },
       "保存失败，错误代码: 30", false, false},
      {"a disk that fills up after game_save",
       [](StoredRun& t) { t.session.game.user_files().inject_write_failure(ENOSPC, 1); },
       "备份存档失败，错误代码: 28", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoredRun t;
    c.arrange(t);
    EXPECT_EQ(t.global.save_game_immediate(), c.written);
    EXPECT_TRUE(t.session.log.has_error(c.logged));
    const auto main = stored(t.dir.file(SaveFiles::MAIN));
    const auto backup = stored(t.dir.file(SaveFiles::BACKUP));
    ASSERT_TRUE(main);  // whatever happened, both files still read
    ASSERT_TRUE(backup);
    EXPECT_EQ(main->game_attrs["current_week"], c.written ? 6 : 5);
    if (!c.written) EXPECT_EQ(read_bytes(t.dir.file(SaveFiles::MAIN)), t.main_before);
    EXPECT_EQ(read_bytes(t.dir.file(SaveFiles::BACKUP)), t.backup_before);
    EXPECT_EQ(t.global.failed_saves(), c.written ? 0 : 1);
    EXPECT_EQ(t.notices(), c.written ? 0 : 1);
    EXPECT_FALSE(fs::exists(t.dir.file(std::string(SaveFiles::MAIN) + ".tmp")));
  }
}

class SaveWriterTest : public ::testing::Test, public StoredRun {};

TEST_F(SaveWriterTest, ADeferredWriteThatFailsIsCountedAndToldOnceUntilASaveSucceeds) {
  session.game.user_files().inject_write_failure(ENOSPC);
  for (int week = 0; week < 3; ++week) {
    EXPECT_TRUE(global.save_game());  // the request itself is taken
    session.frames();
  }
  EXPECT_EQ(global.failed_saves(), 3);
  EXPECT_EQ(notices(), 1);
  EXPECT_EQ(read_bytes(dir.file(SaveFiles::MAIN)), main_before);

  session.game.user_files().inject_write_failure(0);
  EXPECT_TRUE(global.save_game_immediate());
  session.game.user_files().inject_write_failure(ENOSPC);
  EXPECT_FALSE(global.save_game_immediate());
  EXPECT_EQ(notices(), 2);  // a new failure after a good save is told again
}

TEST_F(SaveWriterTest, MarkingTheStoredRunFinishedOnAReadOnlyDiskLeavesBothFiles) {
  session.game.user_files().inject_write_failure(EROFS);
  global.invalidate_active_run();
  EXPECT_TRUE(session.log.has_error("标记旧存档为已结束失败，错误代码: 30"));
  EXPECT_EQ(read_bytes(dir.file(SaveFiles::MAIN)), main_before);
  EXPECT_EQ(read_bytes(dir.file(SaveFiles::BACKUP)), backup_before);
}

}  // namespace
}  // namespace veltrano
