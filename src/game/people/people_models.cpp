#include "game/people/people_models.h"

#include "game/core/game.h"
#include "game/messages/tips_manager.h"
#include "game/people/npc_screens.h"

namespace veltrano {

void register_people_models(Game& game) {
  TipsManager* tips = game.tips_manager();
  if (!tips) return;
  tips->register_popup(NpcRelationship::NAME,
                       [](Game& g, const Value&) { return std::make_shared<NpcRelationship>(g); });
  tips->register_popup(NpcDetail::NAME, [](Game& g, const Value&) { return std::make_shared<NpcDetail>(g); });
}

}  // namespace veltrano
