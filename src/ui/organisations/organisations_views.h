#pragma once
// The views of the campus organisations' popups, by model name.
#include "ui/framework/view_registry.h"

namespace veltrano::ui {

void register_organisations_views(ViewRegistry& views);

}  // namespace veltrano::ui
