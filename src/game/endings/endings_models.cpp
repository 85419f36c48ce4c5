/*
 * Registers the gallery as a popup and the ending scene as a screen, each under its class's own
 * NAME with a factory that builds it from the game.
 */
#include "game/endings/endings_models.h"

#include "game/core/game.h"
#include "game/endings/ending_gallery.h"
#include "game/endings/ending_scene.h"

namespace veltrano {

void register_endings_models(Game& game) {
  game.screens().add_popup(EndingGalleryPopup::NAME,
                           [](Game& g, const Value&) { return std::make_shared<EndingGalleryPopup>(g); });
  game.screens().add(EndingScene::NAME, [](Game& g) { return std::make_unique<EndingScene>(g); });
}

}  // namespace veltrano
