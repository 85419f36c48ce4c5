#include "game/meta/meta_models.h"

#include "game/core/game.h"
#include "game/messages/tips_manager.h"
#include "game/meta/elite_points_popup.h"

namespace veltrano {

void register_meta_models(Game& game) {
  TipsManager* tips = game.tips_manager();
  if (!tips) return;
  tips->register_popup(ElitePointsPopup::NAME,
                       [](Game& g, const Value&) { return std::make_shared<ElitePointsPopup>(g); });
}

}  // namespace veltrano
