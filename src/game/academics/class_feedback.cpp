/*
 * Passes texts to the TipsManager, or to the log when the game has none, so they still surface
 * somewhere; a redraw is requested through a signal.
 */
#include "game/academics/class_feedback.h"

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

void redraw_main_screen(Game& game) { game.redraw_requested.emit(); }

}  // namespace veltrano
