#pragma once
// What a view test checks of a layout at a large text size.
#include <string>
#include <vector>

#include "support_qt/test_window.h"

namespace veltrano::test {

// After the window has been painted: each visible label or button whose
// text does not fit the box it was given, each visible control smaller
// than a finger (44 design pixels) and each one reaching off the stage, one
// line apiece naming the widget; none for a sound layout.
std::vector<std::string> layout_faults(TestWindow& window);

}  // namespace veltrano::test
