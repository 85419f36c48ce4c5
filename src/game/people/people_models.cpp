/*
 * Makes the student list and the detail available as popups by name; their parameter is ignored,
 * so the detail finds its student through the global state.
 */
#include "game/people/people_models.h"

#include "game/core/game.h"
#include "game/people/npc_screens.h"

namespace veltrano {

void register_people_models(Game& game) {
  game.screens().add_popup(NpcRelationship::NAME,
                           [](Game& g, const Value&) { return std::make_shared<NpcRelationship>(g); });
  game.screens().add_popup(NpcDetail::NAME, [](Game& g, const Value&) { return std::make_shared<NpcDetail>(g); });
}

}  // namespace veltrano
