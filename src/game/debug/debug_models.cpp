/*
 * Registers a popup factory under DebugPanel::NAME; each call builds a new panel for that Game.
 */
#include "game/debug/debug_models.h"

#include "game/core/game.h"
#include "game/debug/debug_panel.h"

namespace veltrano {

void register_debug_models(Game& game) {
  game.screens().add_popup(DebugPanel::NAME, [](Game& g, const Value&) { return std::make_shared<DebugPanel>(g); });
}

}  // namespace veltrano
