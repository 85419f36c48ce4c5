/*
 * Holds the achievement list and the details popup as data and handles the controls pressed on
 * them. The list is a snapshot taken by rebuild, so each successful claim is followed by another
 * rebuild, which also emits changed. press routes a control to closing, claiming everything or
 * tapping one item; a tap tries to claim and then opens the popup. The rewards themselves are paid
 * by AchievementManager.
 */
#include "game/meta/achievement_menu.h"

#include <fmt/printf.h>

#include <algorithm>

#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/messages/tips_manager.h"
#include "game/meta/achievement_manager.h"

namespace veltrano {

AchievementMenu::AchievementMenu(Game& game) : game_(game) { rebuild(); }

// Without the manager the list is left empty, and changed is still emitted.
void AchievementMenu::rebuild() {
  items_.clear();
  if (const AchievementManager* achievements = game_.achievement_manager()) {
    const std::vector<const Value*>& records = achievements->achievements_data();
    const std::vector<AchievementManager::State> states = achievements->record_states();
    // Unlocked first; within each group by id as a number.
    std::vector<std::size_t> order = achievements->by_number();
    // Works on a copy of the number order and keeps that order within both groups: ids 1, 2, 3
    // with only 3 unlocked are listed as 3, 1, 2. The entries are indices, valid alike for the
    // records, ids and states.
    std::stable_partition(order.begin(), order.end(), [&states](std::size_t i) { return states[i].unlocked; });
    items_.reserve(order.size());
    for (const std::size_t i : order)
      items_.push_back({achievements->ids()[i], get_str(*records[i], "name"), states[i].unlocked, states[i].claimed});
  }
  changed.emit();
}

int AchievementMenu::unlocked_count() const {
  return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const Item& i) { return i.unlocked; }));
}

std::string AchievementMenu::progress_text() const {
  return fmt::sprintf("已解锁: %d / %d", unlocked_count(), static_cast<int>(items_.size()));
}

// The number comes from the kept states, not from the listed items, so it also counts achievements
// that are no longer in the table, as claim_all does.
std::string AchievementMenu::claim_all_text() const {
  const AchievementManager* achievements = game_.achievement_manager();
  const int claimable = achievements ? achievements->claimable_count() : 0;
  return claimable > 0 ? fmt::sprintf("全部领取 (%d)", claimable) : "全部领取";
}

std::vector<std::string> AchievementMenu::controls() const {
  std::vector<std::string> out;
  for (const Item& item : items_) out.push_back(ITEM_PREFIX + item.id);
  out.emplace_back(CLAIM_ALL);
  out.emplace_back("close");
  return out;
}

// Returns true when the control was recognised, even if there was nothing to claim. An item
// control counts only if its id is in the current list.
bool AchievementMenu::press(const std::string& control) {
  if (control == "close") {
    close();
  } else if (control == CLAIM_ALL) {
    on_claim_all_pressed();
  } else if (control.rfind(ITEM_PREFIX, 0) == 0) {
    const std::string id = control.substr(std::string(ITEM_PREFIX).size());
    if (std::none_of(items_.begin(), items_.end(), [&](const Item& i) { return i.id == id; })) return false;
    tap_item(id);
  } else {
    return false;
  }
  return true;
}

// The claim comes before the popup is built, because the popup needs its result for the status
// line. Without a tips manager the reward is still claimed, just without the details.
void AchievementMenu::tap_item(const std::string& id) {
  AchievementManager* achievements = game_.achievement_manager();
  TipsManager* tips = game_.tips_manager();
  if (!achievements) return;
  // A claimed achievement cannot be claimed again, so a quick second tap
  // only shows the details.
  const bool claimed_now = achievements->claim_reward(id);
  if (tips) tips->open(std::make_shared<AchievementPopup>(game_, id, claimed_now));
  if (!claimed_now) return;
  float_tip(game_, fmt::sprintf("获得 %d 精英点", AchievementManager::REWARD));
  rebuild();
}

// A missing manager is treated like having nothing to claim: the player gets the short tip and the
// list is not rebuilt.
void AchievementMenu::on_claim_all_pressed() {
  AchievementManager* achievements = game_.achievement_manager();
  const int claimed = achievements ? achievements->claim_all() : 0;
  if (claimed == 0) return float_tip(game_, "暂无可领取奖励的成就");
  message_box(game_, fmt::sprintf("成功领取 %d 个成就奖励，获得 %d 精英点！", claimed, claimed * AchievementManager::REWARD));
  rebuild();
}

Value AchievementMenu::describe() const {
  Value items = Value::array();
  for (const Item& item : items_)
    items.push_back(Value{{"id", item.id}, {"name", item.name}, {"unlocked", item.unlocked}, {"claimed", item.claimed}});
  return Value{{"kind", NAME}, {"progress", progress_text()}, {"claim_all", claim_all_text()}, {"items", items}};
}

// --- details -----------------------------------------------------------------------

AchievementPopup::AchievementPopup(Game& game, const std::string& achievement_id, bool just_claimed) {
  const AchievementManager* achievements = game.achievement_manager();
  title_ = achievements ? achievements->get_achievement_name(achievement_id) : "";
  unlocked_ = achievements && achievements->is_achievement_unlocked(achievement_id);
  const Value* record = achievements ? achievements->find(achievement_id) : nullptr;
  if (unlocked_) {
    text_ = record ? get_str(*record, "description") : "";
    status_ = just_claimed ? "已领取奖励" : "已解锁";
  } else {
    text_ = "你暂未获得此成就";
    status_ = "未解锁";
  }
}

bool AchievementPopup::press(const std::string& control) {
  if (control != "close") return false;
  close();
  return true;
}

Value AchievementPopup::describe() const {
  return Value{{"kind", NAME}, {"name", title_}, {"text", text_}, {"status", status_}, {"unlocked", unlocked_}};
}

}  // namespace veltrano
