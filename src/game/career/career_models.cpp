/*
 * Registers the computer desk popup under its name, with a factory that passes on the "location"
 * argument.
 */
#include "game/career/career_models.h"

#include "game/career/computer_desk.h"
#include "game/core/game.h"

namespace veltrano {

void register_career_models(Game& game) {
  game.screens().add_popup(ComputerDesk::NAME, [](Game& g, const Value& args) {
    return std::make_shared<ComputerDesk>(g, get_str(args, "location"));
  });
}

}  // namespace veltrano
