/*
 * Checks that two scratch directories with the same label get different paths, and that leaving
 * the scope removes one together with its contents.
 */
#include "engine/scratch_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace veltrano::engine {
namespace {

TEST(ScratchDir, EachIsFreshAndGoesWithEverythingInIt) {
  std::filesystem::path kept;
  {
    ScratchDir first("test");
    ScratchDir second("test");
    EXPECT_NE(first.path(), second.path());
    EXPECT_TRUE(std::filesystem::is_empty(first.path()));
    std::filesystem::create_directories(first.file("sub"));
    std::ofstream(first.file("sub") / "save") << "{}";
    EXPECT_TRUE(first.has("sub"));
    // Copied out because first is destroyed at the closing brace.
    kept = first.path();
  }
  EXPECT_FALSE(std::filesystem::exists(kept));
}

}  // namespace
}  // namespace veltrano::engine
