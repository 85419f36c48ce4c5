#pragma once
// The popup that earns elite points: watching a rewarded ad grants 5, saved
// at once so a reward the player watched for is never lost. A failed or
// unavailable ad says so and leaves the popup open for another try.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui_model.h"

namespace veltrano {

class Game;

class ElitePointsPopup : public engine::PopupModel, public std::enable_shared_from_this<ElitePointsPopup> {
 public:
  static constexpr const char* NAME = "elite_points_popup";
  static constexpr const char* AD = "ad";
  static constexpr const char* CLOSE = "close";
  static constexpr int AD_REWARD = 5;
  static constexpr const char* AD_TYPE = "elite_points";
  static constexpr const char* REWARD_NAME = "精英点";
  static constexpr const char* REWARDED_TEXT = "观看广告成功，精英点 +5";
  static constexpr const char* FAILED_TEXT = "未能获得精英点奖励";
  static constexpr const char* TITLE = "精英点";
  static constexpr const char* AD_CAPTION = "观看广告";

  explicit ElitePointsPopup(Game& game) : game_(game) {}

  std::string name() const override { return NAME; }
  std::vector<std::string> controls() const override { return {AD, CLOSE}; }
  bool press(const std::string& control) override;
  Value describe() const override;
  // What the points are for, and the reward of one ad.
  static std::string explanation();
  std::string text() const override { return std::string(TITLE) + "\n" + explanation(); }
  std::vector<engine::ShownControl> shown_controls() const override {
    return {{AD, AD_CAPTION}, {CLOSE, engine::CLOSE_LABEL}};
  }

  void on_ad_pressed();

 private:
  Game& game_;
};

}  // namespace veltrano
