#include "game/meta/elite_points_popup.h"

#include "game/ads/ad_manager.h"
#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/meta/elite_points.h"
#include "game/state/global.h"

namespace veltrano {

bool ElitePointsPopup::press(const std::string& control) {
  if (is_closed()) return false;
  if (control == AD)
    on_ad_pressed();
  else if (control == CLOSE)
    close();
  else
    return false;
  return true;
}

Value ElitePointsPopup::describe() const { return Value{{"kind", NAME}, {"reward", AD_REWARD}}; }

std::string ElitePointsPopup::explanation() {
  return "精英点可以重新抽取天赋、选择更好的家庭或跳过高考。\n观看一段广告，即可获得 " + std::to_string(AD_REWARD) +
         " 精英点。";
}

void ElitePointsPopup::on_ad_pressed() {
  AdManager* ads = game_.ad_manager();
  if (!ads) return float_tip(game_, FAILED_TEXT);
  Game& game = game_;
  const std::weak_ptr<ElitePointsPopup> self = weak_from_this();
  // However the service reports, the reward of one ad is granted once; a
  // popup closed meanwhile still gets its reward.
  auto granted = std::make_shared<bool>(false);
  ads->start_rewarded_flow(
      AD_TYPE, REWARD_NAME,
      [&game, self, granted] {
        Global* global = game.global();
        if (*granted || !global) return;
        *granted = true;
        global->jingyingdian += AD_REWARD;
        float_tip(game, REWARDED_TEXT);
        // The reward is written at once: a player who watched for it never loses it.
        if (global->has_save_record()) global->save_game();
        refresh_elite_counters(game);
        if (auto popup = self.lock()) popup->close();
      },
      [&game](const std::string&) { float_tip(game, FAILED_TEXT); });
}

}  // namespace veltrano
