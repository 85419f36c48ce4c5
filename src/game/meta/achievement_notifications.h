#pragma once
// The short notice of an unlocked achievement: it fades in, stays, fades out
// and goes away by itself, taking no input. Several unlocked at once stack
// one under another, each in the lowest row no other notice is using.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui_model.h"

namespace veltrano {

class Game;

class AchievementUnlockNotification : public engine::PopupModel {
 public:
  static constexpr const char* NAME = "achievement_unlock_notification";
  static constexpr const char* FALLBACK_ICON = "UI/chengjiu.png";
  static constexpr double FADE_IN = 0.5;
  static constexpr double HOLD = 2.0;
  static constexpr double FADE_OUT = 0.5;

  AchievementUnlockNotification(std::string achievement_name, std::string icon_path, int row);

  std::string name() const override { return NAME; }
  std::string text() const override { return "解锁成就: " + achievement_name_; }
  bool takes_input() const override { return false; }
  Value describe() const override;
  const std::string& icon_path() const { return icon_path_; }
  // 0 for the top notice, 1 for the one under it, ...
  int row() const { return row_; }

 private:
  std::string achievement_name_;
  std::string icon_path_;
  int row_;
};

class UnlockNotifications {
 public:
  explicit UnlockNotifications(Game& game) : game_(game) {}

  // Opens a notice on the current screen. The record's icon is used when it
  // is a picture inside the resources; anything else shows the common one.
  std::shared_ptr<AchievementUnlockNotification> show(const std::string& achievement_name,
                                                      const std::string& icon_path);
  int open_count() const;

 private:
  int free_row() const;

  Game& game_;
  std::vector<std::weak_ptr<AchievementUnlockNotification>> shown_;
};

}  // namespace veltrano
