#pragma once
// The service through which the game tells the player something: floating
// tips (queued, one every 0.5 s), message boxes, confirmations and message
// sequences. It creates popup models and hands them to the PopupHost; the
// host's views draw them. Without a host, texts are only logged.
#include "engine/signal.h"
#include "engine/ui_model.h"
#include "game/core/feedback.h"
#include "game/core/screen_registry.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/value.h"

namespace veltrano {

class Game;

// A floating tip: shows, lingers and fades by itself; ignores taps.
class FloatTip : public engine::PopupModel {
 public:
  static constexpr double MOVE_DISTANCE = 0.0;
  static constexpr double MOVE_DURATION = 0.5;
  static constexpr double HOLD_DURATION = 1.0;
  static constexpr double FADE_DURATION = 0.8;
  explicit FloatTip(std::string message) : message_(std::move(message)) {}
  static constexpr const char* NAME = "float_tips";
  std::string name() const override { return NAME; }
  std::string text() const override { return message_; }
  bool takes_input() const override { return false; }
  Value describe() const override;

 private:
  std::string message_;
};

// A message box: any tap closes it.
class SimpleMessage : public engine::PopupModel {
 public:
  // The text block is laid out for 212 px; a longer text grows the box by up
  // to MAX_EXTRA_HEIGHT, half upwards and half downwards.
  static constexpr int BASE_TEXT_HEIGHT = 212;
  static constexpr int MAX_EXTRA_HEIGHT = 220;
  static int extra_height_for(int text_height);

  explicit SimpleMessage(std::string message) : message_(std::move(message)) {}
  static constexpr const char* NAME = "simple_message";
  std::string name() const override { return NAME; }
  std::string text() const override { return message_; }
  std::vector<std::string> controls() const override { return {"close"}; }
  bool press(const std::string& control) override;
  Value describe() const override;
  // The player's tap closes the box; a box freed with its screen was not tapped.
  void tap();
  bool tapped() const { return tapped_; }

 private:
  std::string message_;
  bool tapped_ = false;
};

// A yes/no confirmation (`pop_tips`). A button with a refusal reason shows
// the reason as a floating tip and keeps the popup open.
class PopTips : public engine::PopupModel {
 public:
  PopTips(Game& game, std::string message, std::string yes_text = "是", std::string no_text = "否",
          bool hide_buttons = false);
  static constexpr const char* NAME = "pop_tips";
  std::string name() const override { return NAME; }
  std::string text() const override { return message_; }
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;  // "yes", "no", "close"
  Value describe() const override;

  void set_block_reason(std::string yes_reason = "", std::string no_reason = "");
  // Whether "no" only closes the question, changing nothing: then Esc may
  // press it. A random event's second option is a choice, never neutral.
  void set_neutral_no(bool neutral) { neutral_no_ = neutral; }
  bool neutral_no() const { return neutral_no_; }
  void press_yes();
  void press_no();
  // A tap anywhere on a popup without buttons.
  void press_anywhere();

  const std::string& yes_text() const { return yes_text_; }
  const std::string& no_text() const { return no_text_; }
  bool no_buttons() const { return no_buttons_; }

  Signal<> pressYES;
  Signal<> pressNO;

 private:
  Game& game_;
  std::string message_, yes_text_, no_text_;
  std::string yes_block_reason_, no_block_reason_;
  bool no_buttons_;
  bool neutral_no_ = false;
};

// A one-button rich-text box; the caller opens the next from `pressNext`.
class EvaluationPopup : public engine::PopupModel {
 public:
  explicit EvaluationPopup(std::string text, std::string next_text = "下一条", std::string cancel_text = "取消")
      : text_(std::move(text)), next_text_(std::move(next_text)), cancel_text_(std::move(cancel_text)) {}
  static constexpr const char* NAME = "evaluation_popup";
  std::string name() const override { return NAME; }
  std::string text() const override { return text_; }
  const std::string& next_text() const { return next_text_; }
  std::vector<std::string> controls() const override { return {"next"}; }
  bool press(const std::string& control) override;
  Value describe() const override;
  Signal<> pressNext;
  Signal<> pressCancel;

 private:
  std::string text_, next_text_, cancel_text_;
};

class TipsManager : public PopupService {
 public:
  static constexpr double FLOAT_SPACING = 0.5;
  using PopupFactory = ScreenRegistry::PopupFactory;

  explicit TipsManager(Game& game);

  void show_float(const std::string& message) override;
  std::shared_ptr<SimpleMessage> show_message(const std::string& message, const std::string& target = "");
  // A cancel without a callback changes nothing: Esc may press it.
  std::shared_ptr<PopTips> show_confirm(const std::string& message, std::function<void()> on_confirm,
                                        std::function<void()> on_cancel = nullptr, const std::string& target = "",
                                        const std::string& confirm_text = "确认",
                                        const std::string& cancel_text = "取消");
  // Shows the messages one after another; on_done runs after the last is
  // closed (at once for an empty list, and when the target screen goes away).
  void show_sequence(const std::vector<std::string>& messages, const std::string& target = "",
                     std::function<void()> on_done = nullptr);
  std::shared_ptr<EvaluationPopup> show_evaluation(const std::string& text, const std::string& next_text = "下一条");
  // Opens any popup model on the target through the host.
  void open(std::shared_ptr<engine::PopupModel> popup, const std::string& target = "") override;

  // Popups opened by name, from the game's model registry (register_popup
  // is game.screens().add_popup); a popup nobody registered opens nothing
  // and is an error in the log.
  void register_popup(const std::string& name, PopupFactory factory);
  bool has_popup(const std::string& name) const;
  std::shared_ptr<engine::PopupModel> open_named(const std::string& name, const Value& args = Value::object(),
                                                 const std::string& target = "");

  // The feedback helpers' way in (core/feedback.h).
  void message_box(const std::string& text, const std::string& target) override { show_message(text, target); }
  void confirm(const std::string& text, std::function<void()> on_yes, std::function<void()> on_no) override {
    show_confirm(text, std::move(on_yes), std::move(on_no));
  }
  void open_registered(const std::string& name, const Value& args, const std::string& target) override {
    open_named(name, args, target);
  }

  bool float_busy() const { return busy_; }
  std::size_t float_queue_size() const { return float_queue_.size(); }

  // This week's reminders. The game gives the source that compiles them
  // from the run; without one the list is rebuilt empty.
  using WeeklyTipsSource = std::function<std::vector<std::string>()>;
  void set_weekly_tips_source(WeeklyTipsSource source) { weekly_tips_source_ = std::move(source); }
  // Rebuilds the list and marks it unread.
  void refresh_weekly_tips();
  // Emits only when the list was unread.
  void mark_tips_as_read();
  // A new run: no tips, nothing unread.
  void clear_weekly_tips();
  const std::vector<std::string>& current_week_tips() const { return current_week_tips_; }
  bool has_unread_tips() const { return has_unread_tips_; }
  Signal<> tips_updated;

 private:
  void process_float_queue();
  void show_sequence_from(std::shared_ptr<std::vector<std::string>> messages, std::size_t index,
                          const std::string& target, std::function<void()> on_done);

  Game& game_;
  std::deque<std::string> float_queue_;
  bool busy_ = false;
  WeeklyTipsSource weekly_tips_source_;
  std::vector<std::string> current_week_tips_;
  bool has_unread_tips_ = false;
};

}  // namespace veltrano
