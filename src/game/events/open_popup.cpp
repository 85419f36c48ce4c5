/*
 * The first outlet that exists takes the moved pointer and ends the call; the log fallback
 * dereferences the popup, so it must not be null.
 */
#include "game/events/open_popup.h"

#include "game/core/game.h"
#include "game/messages/tips_manager.h"

namespace veltrano {

void open_popup(Game& game, std::shared_ptr<engine::PopupModel> popup, const std::string& target) {
  if (auto* tips = game.tips_manager()) return tips->open(std::move(popup), target);
  if (auto* host = game.popup_host()) return host->open_popup(std::move(popup), target);
  game.log().info(popup->text());
}

}  // namespace veltrano
