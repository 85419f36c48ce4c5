/*
 * Holds the text and grade of an event's outcome and opens them as a popup. The show functions all
 * end in show_event_tip, which hands one shared tip to open_popup and returns the same object to
 * the caller. On the way the attribute changes become a single line of text, and
 * show_action_result writes that line to the diary before the popup opens.
 */
#include "game/events/event_tip.h"

#include "game/core/feedback.h"
#include "game/messages/change_line.h"
#include "game/state/run_diary.h"

namespace veltrano {

EventTip::EventTip(std::string message_text, std::string result_level) {
  setup(std::move(message_text), std::move(result_level));
}

void EventTip::setup(std::string message_text, std::string result_level) {
  message_ = std::move(message_text);
  level_ = std::move(result_level);
  changed.emit();
}

bool EventTip::press(const std::string& control) {
  // Any control other than "close" is reported as not handled and leaves the popup open.
  if (control != "close") return false;
  close();
  return true;
}

EventTip::Icon EventTip::icon() const {
  if (level_ == "好") return Icon::Good;
  if (level_ == "坏") return Icon::Bad;
  return Icon::Middle;
}

Value EventTip::describe() const {
  // Indexed by the Icon value, so the names must keep the enum's order.
  static constexpr const char* ICONS[] = {"good", "middle", "bad"};
  return Value{{"kind", name()}, {"text", message_}, {"grade", level_}, {"icon", ICONS[static_cast<int>(icon())]}};
}

std::shared_ptr<EventTip> show_event_tip(Game& game, const std::string& message, const std::string& result_level) {
  auto tip = std::make_shared<EventTip>(message, result_level);
  open_popup(game, tip);
  return tip;
}

namespace {

std::shared_ptr<EventTip> show_with_line(Game& game, const std::string& base_text, const std::string& result,
                                         const std::string& line) {
  // An empty change line adds no newline, so the base text stands alone.
  return show_event_tip(game, line.empty() ? base_text : base_text + "\n" + line, result);
}

}  // namespace

std::shared_ptr<EventTip> show_custom_event_tip(Game& game, const std::string& base_text, const std::string& result,
                                                const Value& attributes) {
  return show_with_line(game, base_text, result, build_attribute_text(game, attributes));
}

std::shared_ptr<EventTip> show_action_result(Game& game, const std::string& action, const std::string& base_text,
                                             const std::string& result, const Value& changes) {
  const std::string line = build_attribute_text(game, changes);
  note_in_diary(game, DiaryKind::Action, action, line, result);
  return show_with_line(game, base_text, result, line);
}

}  // namespace veltrano
