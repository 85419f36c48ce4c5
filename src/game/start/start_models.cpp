#include "game/start/start_models.h"

#include "game/core/game.h"
#include "game/start/main_menu.h"

namespace veltrano {

void register_start_models(Game& game) {
  game.screens().add(MainMenu::NAME, [](Game& g) { return std::make_unique<MainMenu>(g); });
}

}  // namespace veltrano
