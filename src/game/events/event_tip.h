#pragma once
// The result popup `event_tip`: an outcome text with exactly one grade icon.
// Any tap closes it.
#include "engine/ui_model.h"
#include "engine/value.h"
#include "game/core/screen_names.h"

#include <memory>
#include <string>

namespace veltrano {

class Game;

class EventTip : public engine::PopupModel {
 public:
  enum class Icon { Good, Middle, Bad };

  explicit EventTip(std::string message_text = "", std::string result_level = "中");
  void setup(std::string message_text, std::string result_level = "中");

  static constexpr const char* NAME = screen_names::EVENT_TIP;
  std::string name() const override { return NAME; }
  std::string text() const override { return message_; }
  std::vector<std::string> controls() const override { return {"close"}; }
  bool press(const std::string& control) override;
  Value describe() const override;

  const std::string& result_level() const { return level_; }
  // "好" good, "坏" bad, anything else the middle icon.
  Icon icon() const;

 private:
  std::string message_;
  std::string level_;
};

// Opens the popup on the current screen.
std::shared_ptr<EventTip> show_event_tip(Game& game, const std::string& message, const std::string& result_level);
// The base text, then on a new line the change line when there are changes.
std::shared_ptr<EventTip> show_custom_event_tip(Game& game, const std::string& base_text, const std::string& result,
                                                const Value& attributes);
// Notes the action in the run's diary and shows its result as above; the
// diary entry and the popup share one change line.
std::shared_ptr<EventTip> show_action_result(Game& game, const std::string& action, const std::string& base_text,
                                             const std::string& result, const Value& changes);

}  // namespace veltrano
