/*
 * Builds popup models, hands them to the popup host and runs the queue of floating tips.
 * Confirmations and sequences connect their callbacks to the popup's signals before it opens, and
 * a later press emits those signals and closes it. Floating tips take turns through busy_, which
 * stays set until a scheduled step finds the queue empty. Named popups come from the game's screen
 * registry, where the constructor puts the weekly tips panel. The weekly list is rebuilt from an
 * installed source, and tips_updated tells listeners when the list or its unread flag has changed.
 */
#include "game/messages/tips_manager.h"

#include <algorithm>

#include "game/core/game.h"
#include "game/messages/tips_panel.h"

namespace veltrano {

Value FloatTip::describe() const { return Value{{"kind", name()}, {"text", message_}}; }

// Gives the height beyond the base, kept between 0 and 220: a text of 300 gives 88, one of 100
// gives 0, and one of 500 gives 220 instead of 288.
int SimpleMessage::extra_height_for(int text_height) {
  return std::clamp(text_height - BASE_TEXT_HEIGHT, 0, MAX_EXTRA_HEIGHT);
}

void SimpleMessage::tap() {
  if (is_closed()) return;
  // Set before close(), because the sequence's listener on closed_signal reads tapped() to decide
  // whether to go on.
  tapped_ = true;
  close();
}

bool SimpleMessage::press(const std::string& control) {
  if (control != "close") return false;
  tap();
  return true;
}

Value SimpleMessage::describe() const { return Value{{"kind", name()}, {"text", message_}}; }

PopTips::PopTips(Game& game, std::string message, std::string yes_text, std::string no_text, bool hide_buttons)
    : game_(game),
      message_(std::move(message)),
      yes_text_(std::move(yes_text)),
      no_text_(std::move(no_text)),
      no_buttons_(hide_buttons) {}

std::vector<std::string> PopTips::controls() const {
  if (no_buttons_) return {"close"};
  return {"yes", "no"};
}

// Accepts only the names that controls() offers in the current mode. True means the control was
// known, even if the press was refused with a reason or the popup was already closed.
bool PopTips::press(const std::string& control) {
  if (no_buttons_) {
    if (control != "close") return false;
    press_anywhere();
    return true;
  }
  if (control == "yes") press_yes();
  else if (control == "no") press_no();
  else return false;
  return true;
}

Value PopTips::describe() const {
  return Value{{"kind", name()}, {"text", message_}, {"yes", yes_text_}, {"no", no_text_}, {"buttons", !no_buttons_}};
}

// An empty reason leaves its button free, so a call with the defaults lifts both blocks.
void PopTips::set_block_reason(std::string yes_reason, std::string no_reason) {
  yes_block_reason_ = std::move(yes_reason);
  no_block_reason_ = std::move(no_reason);
}

namespace {
void refuse(Game& game, const std::string& reason) {
  if (auto* tips = game.tips_manager()) tips->show_float(reason);
  else game.log().info(reason);
}
}  // namespace

void PopTips::press_yes() {
  // A popup that is already closed must not run its callback again.
  if (is_closed() || no_buttons_) return;
  if (!yes_block_reason_.empty()) return refuse(game_, yes_block_reason_);
  pressYES.emit();  // the callback runs before the popup closes
  close();
}

void PopTips::press_no() {
  if (is_closed() || no_buttons_) return;
  if (!no_block_reason_.empty()) return refuse(game_, no_block_reason_);
  pressNO.emit();
  close();
}

void PopTips::press_anywhere() {
  if (no_buttons_) close();
}

bool EvaluationPopup::press(const std::string& control) {
  // A closed popup answers false here, unlike PopTips, and does not emit pressNext again.
  if (control != "next" || is_closed()) return false;
  pressNext.emit();
  close();
  return true;
}

Value EvaluationPopup::describe() const {
  return Value{{"kind", name()}, {"text", text_}, {"next", next_text_}};
}

TipsManager::TipsManager(Game& game) : game_(game) {
  register_popup(TipsPanel::NAME, [](Game& g, const Value&) {
    // The service is looked up when the panel is made, so the panel gets a copy of the list as it
    // stands then, and a later refresh does not change an open panel.
    const TipsManager* tips = g.tips_manager();
    return std::make_shared<TipsPanel>(tips ? tips->current_week_tips() : std::vector<std::string>{});
  });
}

void TipsManager::open(std::shared_ptr<engine::PopupModel> popup, const std::string& target) {
  if (auto* host = game_.popup_host()) {
    host->open_popup(std::move(popup), target);
  } else {
    // Only the text is logged; no callback runs here, so a confirmation stays unanswered without a
    // host.
    game_.log().info(popup->text());
  }
}

void TipsManager::register_popup(const std::string& name, PopupFactory factory) {
  game_.screens().add_popup(name, std::move(factory));
}

bool TipsManager::has_popup(const std::string& name) const { return game_.screens().has_popup(name); }

std::shared_ptr<engine::PopupModel> TipsManager::open_named(const std::string& name, const Value& args,
                                                            const std::string& target) {
  if (!game_.screens().has_popup(name)) {
    game_.log().errorf("弹窗不存在: %s", name);
    return nullptr;
  }
  auto popup = game_.screens().make_popup(game_, name, args);
  // A factory that returns null opens nothing, and the caller gets null just as for an unknown
  // name.
  if (popup) open(popup, target);
  return popup;
}

void TipsManager::show_float(const std::string& message) {
  float_queue_.push_back(message);
  // While busy_ is set, the step scheduled by the previous tip will pick this one up; starting
  // here as well would run two chains over one queue.
  if (!busy_) process_float_queue();
}

void TipsManager::process_float_queue() {
  if (float_queue_.empty()) {
    // Reached one spacing after the last tip opened, so a tip that arrives within that gap still
    // waits its turn.
    busy_ = false;
    return;
  }
  busy_ = true;
  auto tip = std::make_shared<FloatTip>(float_queue_.front());
  float_queue_.pop_front();
  // One frame for the tip's box to get its size, then it is placed; the next
  // tip follows 0.5 s later at the same spot.
  game_.scheduler().next_frame([this, tip] {
    open(tip, "root");
    // The tip closes after 1.0 + 0.8 = 1.8 s while the next step comes after 0.5 s, so several
    // tips can be open at once. The callback holds the tip until it closes.
    game_.scheduler().after(FloatTip::HOLD_DURATION + FloatTip::FADE_DURATION, [tip] { tip->close(); });
    game_.scheduler().after(FLOAT_SPACING, [this] { process_float_queue(); });
  });
}

std::shared_ptr<SimpleMessage> TipsManager::show_message(const std::string& message, const std::string& target) {
  auto box = std::make_shared<SimpleMessage>(message);
  open(box, target);
  return box;
}

std::shared_ptr<PopTips> TipsManager::show_confirm(const std::string& message, std::function<void()> on_confirm,
                                                   std::function<void()> on_cancel, const std::string& target,
                                                   const std::string& confirm_text,
                                                   const std::string& cancel_text) {
  auto popup = std::make_shared<PopTips>(game_, message, confirm_text, cancel_text);
  // Must come before on_cancel is moved away below, since it tests whether there is a callback.
  popup->set_neutral_no(!on_cancel);
  if (on_confirm) popup->pressYES.connect(std::move(on_confirm));
  if (on_cancel) popup->pressNO.connect(std::move(on_cancel));
  open(popup, target);
  return popup;
}

void TipsManager::show_sequence(const std::vector<std::string>& messages, const std::string& target,
                                std::function<void()> on_done) {
  // The steps share one copy of the list, because the later ones run after the caller's vector may
  // be gone.
  show_sequence_from(std::make_shared<std::vector<std::string>>(messages), 0, target, std::move(on_done));
}

void TipsManager::show_sequence_from(std::shared_ptr<std::vector<std::string>> messages, std::size_t index,
                                     const std::string& target, std::function<void()> on_done) {
  // Ends the chain past the last message. Without a host the messages still to come are logged in
  // order and on_done runs at once, so the caller is not left waiting.
  if (index >= messages->size() || !game_.popup_host()) {
    for (std::size_t i = index; i < messages->size(); ++i) game_.log().info((*messages)[i]);
    if (on_done) on_done();
    return;
  }
  auto box = std::make_shared<SimpleMessage>((*messages)[index]);
  // The box owns the signal that holds the callback, so a shared pointer in it would form a cycle
  // and keep the box alive.
  std::weak_ptr<SimpleMessage> weak = box;
  box->closed_signal.connect([this, weak, messages, index, target, on_done] {
    auto closed = weak.lock();
    // A box freed with its screen ends the sequence instead of leaving the
    // caller waiting for a tap that can never come.
    if (closed && closed->tapped())
      show_sequence_from(messages, index + 1, target, on_done);
    else if (on_done)
      on_done();
  });
  open(box, target);
}

std::shared_ptr<EvaluationPopup> TipsManager::show_evaluation(const std::string& text, const std::string& next_text) {
  auto popup = std::make_shared<EvaluationPopup>(text, next_text);
  open(popup);
  return popup;
}

void TipsManager::refresh_weekly_tips() {
  current_week_tips_ = weekly_tips_source_ ? weekly_tips_source_() : std::vector<std::string>{};
  has_unread_tips_ = true;
  // Emitted last, so that listeners already see the new list and the unread flag.
  tips_updated.emit();
}

void TipsManager::mark_tips_as_read() {
  if (!has_unread_tips_) return;
  has_unread_tips_ = false;
  tips_updated.emit();
}

void TipsManager::clear_weekly_tips() {
  current_week_tips_.clear();
  has_unread_tips_ = false;
  tips_updated.emit();
}

}  // namespace veltrano
