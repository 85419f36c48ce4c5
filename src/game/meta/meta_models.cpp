#include "game/meta/meta_models.h"

#include "game/core/game.h"
#include "game/meta/achievement_menu.h"
#include "game/meta/elite_points_popup.h"
#include "game/meta/life_philosophy_view.h"
#include "game/meta/shop_screen.h"

namespace veltrano {

void register_meta_models(Game& game) {
  ScreenRegistry& models = game.screens();
  models.add_popup(AchievementMenu::NAME, [](Game& g, const Value&) { return std::make_shared<AchievementMenu>(g); });
  models.add_popup(LifePhilosophyView::NAME,
                   [](Game& g, const Value&) { return std::make_shared<LifePhilosophyView>(g); });
  // The game's shop reads its table through one catalogue, so the cards are
  // worked out once when the table stays the same.
  models.add_popup(ShopScreen::NAME, [catalogue = std::make_shared<shop::Catalogue>()](Game& g, const Value&) {
    return std::make_shared<ShopScreen>(g, *catalogue);
  });
  models.add_popup(ElitePointsPopup::NAME, [](Game& g, const Value&) { return std::make_shared<ElitePointsPopup>(g); });
}

}  // namespace veltrano
