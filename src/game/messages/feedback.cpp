/*
 * Passes a text to the tips manager, or to the info log when the game has none, so callers need no
 * check.
 */
#include "game/messages/feedback.h"

#include "game/core/game.h"
#include "game/messages/tips_manager.h"

namespace veltrano {

void float_tip(Game& game, const std::string& text) {
  if (TipsManager* tips = game.tips_manager()) tips->show_float(text);
  else game.log().info(text);
}

void message_box(Game& game, const std::string& text) {
  if (TipsManager* tips = game.tips_manager()) tips->show_message(text);
  else game.log().info(text);
}

}  // namespace veltrano
