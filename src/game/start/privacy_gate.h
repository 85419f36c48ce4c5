#pragma once
// The privacy-consent gate: shown at start-up before the main menu while the
// player has not yet agreed, wherever ads need that agreement (on a phone).
// Agreeing records the consent and saves it at once; declining leaves it
// unrecorded, and the game is played without ads.
#include "engine/ui_model.h"

#include <string>
#include <vector>

namespace veltrano {

class Game;

class PrivacyGate : public engine::UiModel {
 public:
  static constexpr const char* NAME = "privacy_gate";
  static constexpr const char* ACCEPT = "accept";
  static constexpr const char* DECLINE = "decline";
  static constexpr const char* TITLE = "隐私政策";
  static constexpr const char* TEXT =
      "游戏中有可自愿观看的激励视频广告：看完可以解锁结局条件或获得精英点。\n\n"
      "播放广告时，广告服务会读取设备信息，用于挑选和展示广告。"
      "只有你同意后，游戏才会启用广告。\n\n"
      "不同意也可以完整地游玩，只是无法通过观看广告获得奖励。";
  static constexpr const char* ACCEPT_CAPTION = "同意";
  static constexpr const char* DECLINE_CAPTION = "不同意";

  explicit PrivacyGate(Game& game);

  std::string name() const override { return NAME; }
  std::vector<std::string> controls() const override { return {ACCEPT, DECLINE}; }
  bool press(const std::string& control) override;
  Value describe() const override;
  std::string text() const override { return std::string(TITLE) + "\n" + TEXT; }
  std::vector<engine::ShownControl> shown_controls() const override {
    return {{ACCEPT, ACCEPT_CAPTION}, {DECLINE, DECLINE_CAPTION}};
  }

  void on_accept_pressed();
  void on_decline_pressed();

 private:
  Game& game_;
  bool answered_ = false;  // the menu is on its way
};

// The first screen once the stored run is loaded: the gate while consent is
// needed and not recorded, else the main menu.
std::string first_screen(Game& game);

}  // namespace veltrano
