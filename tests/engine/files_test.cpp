#include "engine/files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace veltrano::engine {
namespace {

namespace fs = std::filesystem;

class UserFilesTest : public ::testing::Test {
 protected:
  UserFilesTest() : dir(fs::temp_directory_path() / ("veltrano-files-" + std::to_string(::getpid()))), files(dir) {
    fs::remove_all(dir);
  }
  ~UserFilesTest() override { fs::remove_all(dir); }
  fs::path dir;
  UserFiles files;
};

TEST_F(UserFilesTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
  ASSERT_TRUE(files.write_atomic("game_save", "old"));
  ASSERT_TRUE(files.write_atomic("game_save", "new"));
  EXPECT_EQ(files.read_text("game_save"), "new");
  EXPECT_FALSE(fs::exists(dir / "game_save.tmp"));
}

TEST_F(UserFilesTest, ACrashBeforeTheRenameLeavesTheOldFileIntact) {
  ASSERT_TRUE(files.write_atomic("game_save", "the last good save"));
  files.simulate_crash_before_rename(true);
  EXPECT_FALSE(files.write_atomic("game_save", "a save cut short by a crash"));
  EXPECT_EQ(files.read_text("game_save"), "the last good save");
}

TEST_F(UserFilesTest, NamesThatWouldLeaveTheDirectoryAreRefused) {
  for (const char* name : {"../escape", "a/b", "..", "", "a\\b"}) {
    EXPECT_FALSE(files.write_atomic(name, "x")) << name;
    EXPECT_FALSE(files.read_text(name).has_value()) << name;
  }
  EXPECT_FALSE(fs::exists(dir.parent_path() / "escape"));
}

TEST(ResourcePathTest, OnlyRelativePathsInsideTheRootAreSafe) {
  const std::pair<const char*, bool> cases[] = {
      {"LIHUI/b_hair/b_hair (1).png", true}, {"UI/chengjiu.png", true}, {"a/../b", false},
      {"../x", false},  {"/etc/passwd", false}, {"C:/x", false}, {"res://x", false},
      {"a\\b", false},  {"", false},            {"..", false},
  };
  for (auto [path, safe] : cases) EXPECT_EQ(is_safe_relative_path(path), safe) << path;
}

}  // namespace
}  // namespace veltrano::engine
