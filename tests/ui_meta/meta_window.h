#pragma once
// The game in a window with every standard service: on the main menu, or on
// the main screen of a new run.
#include <vector>

#include "support_qt/test_window.h"

namespace veltrano::test {

class MetaWindow : public TestWindow {
 public:
  enum class Start { MainMenu, MainScreen };
  explicit MetaWindow(Start start);

  // Presses the location tiles in turn ("学校", "宿舍", "电脑").
  void walk(const std::vector<const char*>& tiles);
};

}  // namespace veltrano::test
