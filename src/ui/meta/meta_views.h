#pragma once
// The views of achievements, life philosophies, the shop and elite points.
#include "ui/framework/view_registry.h"

namespace veltrano::ui {

void register_meta_views(ViewRegistry& views);

}  // namespace veltrano::ui
