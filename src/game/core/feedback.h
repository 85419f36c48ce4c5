#pragma once
// How any rule answers the player: floating tips, message boxes,
// confirmations, popups (a model, or one registered by name), a change of
// screen and the redraw of the current screen. The popup service implements
// PopupService and the game hands it out; without it every text only goes
// to the log, and without a screen host a change of screen is only logged.
#include "engine/ui_model.h"
#include "engine/value.h"

#include <functional>
#include <memory>
#include <string>

namespace veltrano {

class Game;

// What the popup service does for the helpers below; a target is the
// screen a popup belongs to ("" for the current one).
class PopupService {
 public:
  virtual ~PopupService() = default;
  virtual void show_float(const std::string& text) = 0;
  virtual void message_box(const std::string& text, const std::string& target) = 0;
  virtual void confirm(const std::string& text, std::function<void()> on_yes, std::function<void()> on_no) = 0;
  virtual void open(std::shared_ptr<engine::PopupModel> popup, const std::string& target) = 0;
  // Opens a popup the model registry knows by name.
  virtual void open_registered(const std::string& name, const Value& args, const std::string& target) = 0;
};

void float_tip(Game& game, const std::string& text);
void message_box(Game& game, const std::string& text, const std::string& target = "");
// Without a popup service the question is only logged and neither answer runs.
void confirm(Game& game, const std::string& text, std::function<void()> on_yes, std::function<void()> on_no = nullptr);
// Through the popup service when it runs, straight through the host
// otherwise, and only into the log without a host.
void open_popup(Game& game, std::shared_ptr<engine::PopupModel> popup, const std::string& target = "");
// A popup nobody registered is an error in the log: the control that asked
// for it opens nothing. Without a popup service it is only logged.
void open_named_popup(Game& game, const std::string& name, const Value& args = Value::object(),
                      const std::string& target = "");
// Whether open_named_popup would open it now.
bool has_popup(const Game& game, const std::string& name);

// At the end of the frame, so the screen or popup whose button led to it
// finishes its own work before it is freed.
void change_screen_at_frame_end(Game& game, const std::string& name);
// At once: the caller must not touch itself afterwards when it is the
// screen being left (the change frees it).
void change_screen_now(Game& game, const std::string& name);

// Asked for by an action taken in a popup over a screen: the current screen
// redraws its values (Game::redraw_requested).
void request_redraw(Game& game);

}  // namespace veltrano
