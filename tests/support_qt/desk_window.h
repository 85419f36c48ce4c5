#pragma once
// A new run on the main screen of a game window with every standard service.
#include <vector>

#include "support_qt/test_window.h"

namespace veltrano::test {

class DeskWindow : public TestWindow {
 public:
  DeskWindow();

  // Presses the location tiles in turn ("学校", "图书馆", "电脑").
  void walk(const std::vector<const char*>& tiles);
};

}  // namespace veltrano::test
