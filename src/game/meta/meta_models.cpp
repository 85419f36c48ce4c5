#include "game/meta/meta_models.h"

#include "game/core/game.h"
#include "game/messages/tips_manager.h"
#include "game/meta/achievement_menu.h"
#include "game/meta/elite_points_popup.h"
#include "game/meta/life_philosophy_view.h"
#include "game/meta/shop_screen.h"

namespace veltrano {

void register_meta_models(Game& game) {
  TipsManager* tips = game.tips_manager();
  if (!tips) return;
  tips->register_popup(AchievementMenu::NAME, [](Game& g, const Value&) { return std::make_shared<AchievementMenu>(g); });
  tips->register_popup(LifePhilosophyView::NAME,
                       [](Game& g, const Value&) { return std::make_shared<LifePhilosophyView>(g); });
  tips->register_popup(ShopScreen::NAME, [](Game& g, const Value&) { return std::make_shared<ShopScreen>(g); });
  tips->register_popup(ElitePointsPopup::NAME,
                       [](Game& g, const Value&) { return std::make_shared<ElitePointsPopup>(g); });
}

}  // namespace veltrano
