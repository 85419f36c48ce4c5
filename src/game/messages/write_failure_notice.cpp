#include "game/messages/write_failure_notice.h"

#include "game/core/game.h"
#include "game/messages/tips_manager.h"

namespace veltrano {

void WriteFailureNotice::record(bool written) {
  if (written) {
    told_ = false;
    return;
  }
  if (told_) return;
  if (TipsManager* tips = game_.tips_manager()) {
    tips->show_message(text_, "root");  // stays when the screen changes, as it often does right after a save
    told_ = true;
  }
}

}  // namespace veltrano
