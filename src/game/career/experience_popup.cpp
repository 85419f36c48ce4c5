/*
 * Presents the candidates as a popup whose list is taken once, at construction. The number in a
 * control name is a position in that list, so controls, press and describe agree for as long as
 * the popup lives. A choice runs from press to on_experience_chosen, which emits the signal and
 * then closes; the popup itself does not touch the resume.
 */
#include "game/career/experience_popup.h"

#include "game/career/desk_controls.h"
#include "game/core/game.h"
#include "game/state/global.h"

namespace veltrano {

namespace {
constexpr std::string_view PICK = "pick:";
}

ExperiencePopup::ExperiencePopup(Game& game) {
  if (const Global* global = game.global()) experiences_ = experience_candidates(*global);
}

void ExperiencePopup::on_experience_chosen(std::size_t index) {
  if (index >= experiences_.size() || is_closed()) return;
  // A copy, so the text handed to the signal's receivers does not refer into the popup's own list.
  const Experience chosen = experiences_[index];
  experience_selected.emit(chosen.text, chosen.score);
  close();
}

std::vector<std::string> ExperiencePopup::controls() const {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < experiences_.size(); ++i) out.push_back(indexed_control_name(PICK, i));
  out.push_back("close");
  return out;
}

bool ExperiencePopup::press(const std::string& control) {
  if (is_closed()) return false;
  if (control == "close") close();
  else if (const auto i = indexed_control(control, PICK); i && *i < experiences_.size()) on_experience_chosen(*i);
  else return false;
  return true;
}

Value ExperiencePopup::describe() const {
  Value list = Value::array();
  for (const Experience& e : experiences_) list.push_back(Value{{"text", e.text}, {"score", e.score}});
  Value out{{"kind", name()}, {"experiences", list}};
  if (experiences_.empty()) out["text"] = EMPTY_TEXT;
  return out;
}

}  // namespace veltrano
