/*
 * Exercises UserFiles on a real directory: each test writes by name, reads back under a byte
 * limit, and checks what a refused or failed write leaves behind. The fixture gives every test its
 * own directory, and the switches for a crash or a failing write act on that test's object alone.
 * The last test needs no directory and checks the path predicate by a table.
 */
#include "engine/files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "engine/scratch_dir.h"

namespace veltrano::engine {
namespace {

namespace fs = std::filesystem;

class UserFilesTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so scratch must stay above dir, which takes its path
  // from it. Destruction runs the other way, so the directory outlives files.
  UserFilesTest() : dir(scratch.path() / "user"), files(dir) {}
  ScratchDir scratch{"files"};
  fs::path dir;
  UserFiles files;
};

TEST_F(UserFilesTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
  ASSERT_TRUE(files.write_atomic("game_save", "old"));
  ASSERT_TRUE(files.write_atomic("game_save", "new"));
  EXPECT_EQ(files.read_text("game_save", 1024).text, "new");
  EXPECT_FALSE(fs::exists(dir / "game_save.tmp"));
}

TEST_F(UserFilesTest, ACrashBeforeTheRenameLeavesTheOldFileIntact) {
  ASSERT_TRUE(files.write_atomic("game_save", "the last good save"));
  files.simulate_crash_before_rename(true);
  EXPECT_FALSE(files.write_atomic("game_save", "a save cut short by a crash"));
  EXPECT_EQ(files.read_text("game_save", 1024).text, "the last good save");
}

TEST_F(UserFilesTest, ReadsAreBoundedBeforeAnythingIsReadAndNeverWaitOnAPipe) {
  ASSERT_TRUE(files.write_atomic("small", "0123456789"));
  EXPECT_EQ(files.read_text("small", 10).text, "0123456789");
  const TextFile over = files.read_text("small", 9);
  EXPECT_FALSE(over.text);
  EXPECT_TRUE(over.too_large);

  // A file of 200 MB that takes no room on disk: refused by its size alone.
  { std::ofstream(dir / "huge"); }
  // 200 << 20 is 209715200 bytes, well over the limit of 16 << 20, or 16777216.
  fs::resize_file(dir / "huge", std::uintmax_t{200} << 20);
  EXPECT_TRUE(files.read_text("huge", 16u << 20).too_large);

  // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a plain
  // blocking open would hang the test.
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  const TextFile pipe = files.read_text("pipe", 1024);
  EXPECT_FALSE(pipe.text);
  EXPECT_FALSE(pipe.too_large);
}

TEST_F(UserFilesTest, InjectedFailuresLeaveTheOldFileAndTellTheSystemsCode) {
  ASSERT_TRUE(files.write_atomic("game_save", "kept"));
  // The 1 lets one write through first: "other" succeeds and the next write fails.
  files.inject_write_failure(ENOSPC, 1);
  EXPECT_TRUE(files.write_atomic("other", "the one good write"));
  // Cleared so that the ENOSPC seen below can only come from the failed write.
  errno = 0;
  EXPECT_FALSE(files.write_atomic("game_save", "lost"));
  EXPECT_EQ(errno, ENOSPC);
  EXPECT_EQ(files.read_text("game_save", 1024).text, "kept");
  files.inject_write_failure(0);
  EXPECT_TRUE(files.write_atomic("game_save", "written"));
}

TEST_F(UserFilesTest, NamesThatWouldLeaveTheDirectoryAreRefused) {
  for (const char* name : {"../escape", "a/b", "..", "", "a\\b"}) {
    EXPECT_FALSE(files.write_atomic(name, "x")) << name;
    EXPECT_FALSE(files.read_text(name, 1024).text.has_value()) << name;
  }
  // dir is the "user" folder inside the scratch directory, so "../escape" would have landed beside
  // it.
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
