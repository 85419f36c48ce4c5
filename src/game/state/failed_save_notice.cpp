/*
 * Feeds save outcomes to one shared notice.
 */
#include "game/state/failed_save_notice.h"

#include <memory>

#include "game/core/game.h"
#include "game/messages/write_failure_notice.h"
#include "game/state/global.h"

namespace veltrano {

void notify_failed_saves(Game& game) {
  Global* global = game.global();
  if (!global) return;
  auto notice = std::make_shared<WriteFailureNotice>(game, WriteFailureNotice::PROGRESS_NOT_SAVED);
  // The captured pointer keeps the notice alive after this function returns; successes are
  // recorded as well.
  global->save_written.connect([notice](bool written) { notice->record(written); });
}

}  // namespace veltrano
