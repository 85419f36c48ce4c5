#pragma once
// The game as it starts: every standard service, the first frame run and the
// main menu open, on a data directory of the test's choosing.
#include <filesystem>

#include "support_qt/test_window.h"

namespace veltrano::test {

class MenuWindow : public TestWindow {
 public:
  explicit MenuWindow(const std::filesystem::path& data_dir);
};

}  // namespace veltrano::test
