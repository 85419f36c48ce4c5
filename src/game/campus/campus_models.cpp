#include "game/campus/campus_models.h"

#include "game/campus/location_grid.h"
#include "game/campus/main_screen.h"
#include "game/core/game.h"

namespace veltrano {

void register_campus_models(Game& game) {
  game.screens().add(MainScreen::NAME, [](Game& g) {
    auto screen = std::make_unique<MainScreen>(g);
    attach_location_grid(g, *screen);
    return screen;
  });
}

}  // namespace veltrano
