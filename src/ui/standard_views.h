#pragma once
// Every view of the game, registered by model name; one line per subsystem.
namespace veltrano::ui {

class ViewRegistry;

void register_standard_views(ViewRegistry& views);

}  // namespace veltrano::ui
