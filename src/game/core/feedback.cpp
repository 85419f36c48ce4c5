/*
 * Passes messages, popups and screen changes from game rules to whichever service can show them.
 * Services are looked up on each call, so rules can run without an interface: texts and popups
 * then end up in the log. Screen changes go to the screen host rather than the popup service,
 * either at once or through the scheduler.
 */
#include "game/core/feedback.h"

#include "game/core/game.h"

namespace veltrano {

void float_tip(Game& game, const std::string& text) {
  if (PopupService* popups = game.popups())
    popups->show_float(text);
  else
    game.log().info(text);
}

void message_box(Game& game, const std::string& text, const std::string& target) {
  if (PopupService* popups = game.popups())
    popups->message_box(text, target);
  else
    game.log().info(text);
}

void confirm(Game& game, const std::string& text, std::function<void()> on_yes, std::function<void()> on_no) {
  if (PopupService* popups = game.popups())
    popups->confirm(text, std::move(on_yes), std::move(on_no));
  else
    game.log().info(text);
}

void open_popup(Game& game, std::shared_ptr<engine::PopupModel> popup, const std::string& target) {
  if (PopupService* popups = game.popups()) return popups->open(std::move(popup), target);
  if (engine::PopupHost* host = game.popup_host()) return host->open_popup(std::move(popup), target);
  game.log().info(popup->text());
}

void open_named_popup(Game& game, const std::string& name, const Value& args, const std::string& target) {
  PopupService* popups = game.popups();
  // Tested before the registry, so running without a popup service is logged as information, while
  // an unknown name is logged as an error.
  if (!popups) {
    game.log().infof("弹窗不存在: %s", name);
    return;
  }
  if (!game.screens().has_popup(name)) {
    game.log().errorf("弹窗不存在: %s", name);
    return;
  }
  popups->open_registered(name, args, target);
}

bool has_popup(const Game& game, const std::string& name) {
  return game.popups() && game.screens().has_popup(name);
}

void change_screen_at_frame_end(Game& game, const std::string& name) {
  // The name is captured by value because the caller's string may be gone when the deferred call
  // runs; the game is held by reference and must still exist then.
  game.scheduler().defer([&game, name] { change_screen_now(game, name); });
}

void change_screen_now(Game& game, const std::string& name) {
  if (engine::ScreenHost* host = game.screen_host())
    host->change_screen(name);
  else
    game.log().infof("没有界面可进入: %s", name);
}

void request_redraw(Game& game) { game.redraw_requested.emit(); }

}  // namespace veltrano
