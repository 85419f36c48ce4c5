#pragma once
// A new run on the main screen of a game window with every standard service,
// for opening the organisations' popups.
#include "support_qt/test_window.h"

namespace veltrano::test {

class OrganisationsWindow : public TestWindow {
 public:
  OrganisationsWindow();
  // Opens a popup by name on the main screen and lets its entrance finish.
  void open(const char* popup);
};

}  // namespace veltrano::test
