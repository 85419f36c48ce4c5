/*
 * Shows and edits the resume stored in the run's internship data. activities_ is a text copy that
 * rebuild refreshes from the stored list, and the controls and the limit are worked out from that
 * copy. Adding goes through the experience popup's signal to add_experience; adding and deleting
 * both change the stored lists first, then rebuild, then save the game. Experiences and their
 * scores sit in two parallel lists, so they are edited together.
 */
#include "game/career/computer_resume.h"

#include <memory>

#include "game/career/desk_controls.h"
#include "game/career/experience_popup.h"
#include "game/career/internship_manager.h"
#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

constexpr std::string_view DELETE = "delete:";

// The resume of the run, with its two lists, created when missing.
Value& resume_of(Global& global) {
  // The result refers to the stored data, so callers edit it in place. Since rebuild comes through
  // here, merely opening the popup can write a default resume.
  Value& resume = global.internship_data["resume"];
  if (!resume.is_object()) resume = Value{{"activities", Value::array()}, {"rating", "C"}};
  // A list stored as something other than an array is reset to an empty one; an absent key is left
  // absent.
  for (const char* list : {"activities", "scores"})
    if (has(resume, list) && !resume[list].is_array()) resume[list] = Value::array();
  return resume;
}

}  // namespace

ComputerResume::ComputerResume(Game& game) : game_(game) { rebuild(); }

std::string ComputerResume::name_line() const {
  const Global* global = game_.global();
  return "姓名: " + (global ? global->player_name : std::string());
}

std::string ComputerResume::school_line() const {
  const Global* global = game_.global();
  return "学校: " + (global ? get_str(global->universitiy, "university") : std::string());
}

std::string ComputerResume::rating_line() const {
  const InternshipManager* market = game_.internship_manager();
  return "简历评分: " + (market ? market->calculate_resume_rating() : std::string("C"));
}

void ComputerResume::rebuild() {
  activities_.clear();
  if (Global* global = game_.global())
    for (const Value& activity : get(resume_of(*global), "activities")) activities_.push_back(to_text(activity));
  changed.emit();
}

void ComputerResume::on_add_pressed() {
  // Reached even when the button is hidden, since press passes "add" on regardless: at five
  // experiences the tip floats and no popup opens.
  if (!add_visible()) {
    float_tip(game_, FULL_TIP);
    return;
  }
  auto popup = std::make_shared<ExperiencePopup>(game_);
  popup->experience_selected.connect([weak = weak_from_this()](const std::string& text, long long score) {
    if (auto self = weak.lock()) self->add_experience(text, score);
  });
  open_popup(game_, popup);
}

void ComputerResume::add_experience(const std::string& text, long long score) {
  Global* global = game_.global();
  if (!global) return;
  Value& resume = resume_of(*global);
  resume["activities"].push_back(text);
  if (!resume["scores"].is_array()) resume["scores"] = Value::array();
  resume["scores"].push_back(score);
  rebuild();
  global->save_game();
}

void ComputerResume::on_delete_pressed(std::size_t index) {
  Global* global = game_.global();
  if (!global) return;
  Value& resume = resume_of(*global);
  Value& activities = resume["activities"];
  if (!activities.is_array() || index >= activities.size()) return;
  // Later entries move up by one: after deleting index 0 of three, the old "delete:2" is
  // "delete:1". The rebuild below brings the copy in line.
  activities.erase(index);
  Value& scores = resume["scores"];
  // When the score list has no entry at this index, only the text is removed.
  if (scores.is_array() && index < scores.size()) scores.erase(index);
  rebuild();
  global->save_game();
  float_tip(game_, REMOVED_TIP);
}

std::vector<std::string> ComputerResume::controls() const {
  std::vector<std::string> out;
  if (add_visible()) out.push_back("add");
  for (std::size_t i = 0; i < activities_.size(); ++i) out.push_back(indexed_control_name(DELETE, i));
  out.push_back("close");
  return out;
}

bool ComputerResume::press(const std::string& control) {
  if (is_closed()) return false;
  if (control == "close") close();
  else if (control == "add") on_add_pressed();
  else if (const auto i = indexed_control(control, DELETE); i && *i < activities_.size()) on_delete_pressed(*i);
  else return false;
  return true;
}

Value ComputerResume::describe() const {
  Value out{{"kind", name()},         {"name", name_line()},  {"school", school_line()},
            {"rating", rating_line()}, {"experiences", activities_}, {"add", add_visible()}};
  if (activities_.empty()) out["text"] = EMPTY_TEXT;
  return out;
}

}  // namespace veltrano
