#include <gtest/gtest.h>

#include "engine/files.h"

#include <cerrno>
#include <memory>
#include <string>

namespace veltrano::engine {
namespace {

// The sim's saves never touch a disk, but they must keep the rules of real
// files: a write replaces, a crash before the rename keeps the old text,
// names that would leave the directory are refused.
TEST(MemoryFilesTest, KeepTheRulesOfRealFiles) {
  UserFiles files = UserFiles::in_memory();
  ASSERT_TRUE(files.is_in_memory());
  EXPECT_FALSE(files.exists("game_save"));
  ASSERT_TRUE(files.write_atomic("game_save", "old"));
  ASSERT_TRUE(files.write_atomic("game_save", "new"));
  EXPECT_EQ(files.read_text("game_save", 1024).text, "new");

  files.simulate_crash_before_rename(true);
  EXPECT_FALSE(files.write_atomic("game_save", "cut short"));
  EXPECT_EQ(files.read_text("game_save", 1024).text, "new");
  files.simulate_crash_before_rename(false);

  for (const char* name : {"../escape", "a/b", "..", "", "a\\b"}) {
    EXPECT_FALSE(files.write_atomic(name, "x")) << name;
    EXPECT_FALSE(files.exists(name)) << name;
  }

  ASSERT_TRUE(files.rename("game_save", "game_save.unreadable"));
  EXPECT_FALSE(files.exists("game_save"));
  EXPECT_EQ(files.read_text("game_save.unreadable", 1024).text, "new");
  EXPECT_FALSE(files.rename("game_save", "elsewhere"));
  EXPECT_TRUE(files.remove("game_save.unreadable"));
  EXPECT_FALSE(files.remove("game_save.unreadable"));
  EXPECT_TRUE(files.dir().empty());
}

// The save writes one text to both of its files: replacing one must leave
// the other as it was, and the refusals hold for a shared text too.
TEST(MemoryFilesTest, FilesWrittenFromOneTextStayApart) {
  UserFiles files = UserFiles::in_memory();
  const auto text = std::make_shared<const std::string>("week 5");
  ASSERT_TRUE(files.write_atomic("game_save", text));
  ASSERT_TRUE(files.write_atomic("game_save_backup", text));
  ASSERT_TRUE(files.write_atomic("game_save", "week 6"));
  EXPECT_EQ(files.read_text("game_save_backup", 1024).text, "week 5");
  EXPECT_FALSE(files.write_atomic("a/b", text));
  files.inject_write_failure(ENOSPC);
  EXPECT_FALSE(files.write_atomic("game_save", text));
  EXPECT_EQ(files.read_text("game_save", 1024).text, "week 6");
}

}  // namespace
}  // namespace veltrano::engine
