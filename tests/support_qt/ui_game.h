#pragma once
// A new run in a game window, for view tests: the services the main screen
// needs, a stand-in for the main menu and the settings popup.
#include <filesystem>

#include "support_qt/test_window.h"

namespace veltrano::test {

class UiGame : public TestWindow {
 public:
  explicit UiGame(std::filesystem::path data_dir = {});
};

}  // namespace veltrano::test
