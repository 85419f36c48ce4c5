#pragma once
// The computer desk and the screens it opens, registered by model name.
namespace veltrano::ui {

class ViewRegistry;

void register_career_views(ViewRegistry& views);

}  // namespace veltrano::ui
