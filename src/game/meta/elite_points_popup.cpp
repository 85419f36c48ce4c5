#include "game/meta/elite_points_popup.h"

#include "game/core/game.h"
#include "game/messages/tips_manager.h"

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

void ElitePointsPopup::on_ad_pressed() {
  // Without the ad service there is no ad to watch.
  fail();
}

void ElitePointsPopup::fail() {
  if (TipsManager* tips = game_.tips_manager()) tips->show_float(FAILED_TEXT);
}

}  // namespace veltrano
