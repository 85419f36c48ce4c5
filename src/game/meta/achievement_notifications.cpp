/*
 * Shows each unlocked achievement as a short notice that takes a free row and closes itself.
 * Showing one picks its icon and row, remembers it weakly, schedules its close and hands it to the
 * tips manager, or to the log when there is none. The weak list is the shared state: the row
 * choice and the open count both read it and skip notices that are gone or closed.
 */
#include "game/meta/achievement_notifications.h"

#include <algorithm>

#include "engine/files.h"
#include "game/core/game.h"
#include "game/messages/tips_manager.h"

namespace veltrano {

AchievementUnlockNotification::AchievementUnlockNotification(std::string achievement_name, std::string icon_path,
                                                             int row)
    : achievement_name_(std::move(achievement_name)), icon_path_(std::move(icon_path)), row_(row) {}

Value AchievementUnlockNotification::describe() const {
  return Value{{"kind", NAME}, {"text", text()}, {"icon", icon_path_}, {"row", row_}};
}

int UnlockNotifications::open_count() const {
  return static_cast<int>(std::count_if(shown_.begin(), shown_.end(), [](const auto& weak) {
    const auto notice = weak.lock();
    return notice && !notice->is_closed();
  }));
}

int UnlockNotifications::free_row() const {
  std::vector<int> taken;
  for (const auto& weak : shown_)
    if (const auto notice = weak.lock(); notice && !notice->is_closed()) taken.push_back(notice->row());
  // Rows 0 and 2 in use give 1: the gap left by a closed notice is filled first.
  int row = 0;
  while (std::find(taken.begin(), taken.end(), row) != taken.end()) ++row;
  return row;
}

std::shared_ptr<AchievementUnlockNotification> UnlockNotifications::show(const std::string& achievement_name,
                                                                         const std::string& icon_path) {
  const bool own_icon = engine::is_safe_relative_path(icon_path) && game_.resources().exists(icon_path);
  auto notice = std::make_shared<AchievementUnlockNotification>(
      achievement_name, own_icon ? icon_path : AchievementUnlockNotification::FALLBACK_ICON, free_row());
  // Dead entries are dropped here, so the list does not grow with each notice shown.
  std::erase_if(shown_, [](const auto& weak) {
    const auto old = weak.lock();
    return !old || old->is_closed();
  });
  shown_.push_back(notice);
  std::weak_ptr<AchievementUnlockNotification> weak = notice;
  constexpr double LIFETIME = AchievementUnlockNotification::FADE_IN + AchievementUnlockNotification::HOLD +
                              AchievementUnlockNotification::FADE_OUT;
  // The delay is 0.5 + 2.0 + 0.5 = 3.0. The weak pointer keeps a pending timer from holding the
  // notice alive.
  game_.scheduler().after(LIFETIME, [weak] {
    if (const auto open = weak.lock()) open->close();
  });
  if (TipsManager* tips = game_.tips_manager()) tips->open(notice);
  else game_.log().info(notice->text());
  return notice;
}

}  // namespace veltrano
