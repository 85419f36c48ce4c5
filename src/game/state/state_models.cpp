/*
 * Registers a factory that builds a new SettingsPopup for the game, ignoring the Value passed.
 */
#include "game/state/state_models.h"

#include "game/core/game.h"
#include "game/state/settings_popup.h"

namespace veltrano {

void register_state_models(Game& game) {
  game.screens().add_popup(SettingsPopup::NAME, [](Game& g, const Value&) { return std::make_shared<SettingsPopup>(g); });
}

}  // namespace veltrano
