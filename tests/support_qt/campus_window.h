#pragma once
// A new run on the main screen of a game window, with the services the
// campus uses.
#include "support_qt/test_window.h"

namespace veltrano::test {

class CampusWindow : public TestWindow {
 public:
  CampusWindow();
};

}  // namespace veltrano::test
