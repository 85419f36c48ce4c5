#include "game/messages/write_failure_notice.h"

#include <memory>

#include "game/game.h"
#include "game/messages/tips_manager.h"
#include "game/state/global.h"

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

void notify_failed_saves(Game& game) {
  Global* global = game.global();
  if (!global) return;
  auto notice = std::make_shared<WriteFailureNotice>(game, WriteFailureNotice::PROGRESS_NOT_SAVED);
  global->save_written.connect([notice](bool written) { notice->record(written); });
}

}  // namespace veltrano
