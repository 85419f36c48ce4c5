#pragma once
// A game window over the standard services, with a new run in memory, for
// the views of the term summary, the ending screen and the gallery.
#include <string>

#include "game/state/global.h"
#include "support_qt/test_window.h"

namespace veltrano::test {

class EndingsWindow : public TestWindow {
 public:
  EndingsWindow();

  Global& global() { return *game().global(); }
  std::string screen() { return game().current_screen(); }
  void change_screen(const std::string& name);
};

}  // namespace veltrano::test
