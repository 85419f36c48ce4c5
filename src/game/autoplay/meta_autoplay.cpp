#include "game/autoplay/meta_autoplay.h"

#include <algorithm>
#include <optional>

#include "game/autoplay/popup_answerer.h"
#include "game/campus/main_screen.h"
#include "game/core/game.h"
#include "game/messages/tips_manager.h"
#include "game/meta/achievement_manager.h"
#include "game/meta/achievement_menu.h"
#include "game/meta/life_philosophy_view.h"
#include "game/meta/shop_screen.h"
#include "game/state/global.h"
#include "game/state/life_philosophy.h"

namespace veltrano {

namespace {
constexpr const char* LAPTOP = "laptop";
}

void MetaAutoplay::play_week() {
  // The shop and the collection open over the main screen.
  if (!game_.global() || !game_.tips_manager() || game_.current_screen() != MainScreen::NAME) return;
  claim_achievements();
  go_shopping();
  choose_life_philosophies();
}

std::shared_ptr<engine::PopupModel> MetaAutoplay::open(const std::string& popup) {
  TipsManager* tips = game_.tips_manager();
  return tips && tips->has_popup(popup) ? tips->open_named(popup) : nullptr;
}

// Answers what the popup opened over itself (details, receipts, messages).
void MetaAutoplay::answer_above(const engine::PopupModel& popup) {
  engine::PopupHost* host = game_.popup_host();
  if (!host) return;
  answer_open_popups(game_, [host, &popup](const engine::PopupModel& open) {
    if (!open.takes_input()) return false;
    const auto shown = host->open_popups();
    const auto below = std::find_if(shown.begin(), shown.end(), [&popup](const auto& p) { return p.get() == &popup; });
    return std::any_of(below, shown.end(), [&open, &popup](const auto& p) { return p.get() == &open && &open != &popup; });
  });
}

void MetaAutoplay::claim_achievements() {
  // Like a player, it opens the collection only when a reward waits there.
  const AchievementManager* achievements = game_.achievement_manager();
  if (!achievements || achievements->claimable_count() == 0) return;
  auto menu = open(AchievementMenu::NAME);
  if (!menu) return;
  menu->press(AchievementMenu::CLAIM_ALL);
  answer_above(*menu);
  menu->close();
}

void MetaAutoplay::go_shopping() {
  auto popup = open(ShopScreen::NAME);
  auto* shop = dynamic_cast<ShopScreen*>(popup.get());
  if (!shop) return;
  const Global& global = *game_.global();
  const auto& items = shop->items();
  const long long money = global.other_int("money");
  // The laptop as soon as it can be paid for; otherwise the cheapest item
  // that leaves twice the reserve, so the laptop stays within reach. Only
  // an item the money allows is asked whether its button is enabled.
  std::optional<std::size_t> pick;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const long long price = get_int(*items[i], "price", 0);
    if (money - price < RESERVE) continue;
    if (get_str(*items[i], "id") == LAPTOP && shop->button(i).enabled) {
      pick = i;
      break;
    }
    const bool cheapest = !pick || price < get_int(*items[*pick], "price", 0);
    if (money - price >= 2 * RESERVE && cheapest && shop->button(i).enabled) pick = i;
  }
  if (pick) {
    shop->press(ShopScreen::BUY_PREFIX + std::to_string(*pick));
    answer_above(*shop);
  }
  shop->close();
}

namespace {

// The option a play style's aim calls for in a group, "" where it has none.
std::string_view aimed_option(PlayStyle style, int group_index) {
  switch (style) {
    case PlayStyle::Scholar:
      return group_index == 0 ? "step_by_step" : group_index == 3 ? "deep_diver" : "";
    case PlayStyle::Organiser:
      return group_index == 1 ? "fame_seeker" : "";
    case PlayStyle::Romantic:
      return group_index == 0 ? "follow_heart" : "";
    case PlayStyle::AllRounder:
      break;
  }
  return "";
}

// The first strictly highest attribute (the one deep study raises).
std::string highest_attribute(const Value& attrs) {
  std::string best;
  long long best_value = -1;
  for (const auto& [key, value] : attrs.items())
    if (to_int(value) > best_value) best = key, best_value = to_int(value);
  return best;
}

}  // namespace

std::string MetaAutoplay::option_for(int group_index) {
  if (const std::string_view aimed = aimed_option(style_, group_index); !aimed.empty()) return std::string(aimed);
  const auto& options = LifePhilosophyManager::GROUPS[group_index].options;
  if (group_index == 3) {
    const std::string highest = highest_attribute(game_.global()->attrs);
    // A student with an aim studies in depth what it builds, and takes up
    // nothing else: fifty more of everything would open other endings.
    if (style_ != PlayStyle::AllRounder) return builds(style_, highest) ? std::string(options[1].id) : "";
    // Study in depth when the mind leads, else take up everything.
    return std::string(highest == "zhishang" ? options[1].id : options[0].id);
  }
  return std::string(options[game_.rng().randi_range(0, 1)].id);
}

void MetaAutoplay::choose_life_philosophies() {
  for (std::size_t g = 0; g < LifePhilosophyManager::GROUPS.size(); ++g) {
    const int group = static_cast<int>(g);
    if (!LifePhilosophyManager::is_group_open(game_, group) ||
        !LifePhilosophyManager::get_selected_option(game_, group).empty())
      continue;
    const std::string option = option_for(group);
    if (option.empty()) continue;
    auto view = open(LifePhilosophyView::NAME);
    if (!view) return;
    view->press(LifePhilosophyView::OPTION_PREFIX + option);
    if (engine::PopupModel* detail = top_popup_named(game_, LifePhilosophyDetailPopup::NAME))
      detail->press(LifePhilosophyDetailPopup::ACTIVATE);
    answer_above(*view);
    view->close();
  }
}

}  // namespace veltrano
