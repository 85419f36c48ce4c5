/*
 * Records popups and screen changes in the order they come, and answers the text queries from that
 * one record. Nothing here removes an entry, so a closed popup still counts in texts() and
 * texts_of(), while open_texts() goes through open_popups() to leave it out.
 */
#include "support/fakes.h"

namespace veltrano::fakes {

void FakeHost::open_popup(std::shared_ptr<engine::PopupModel> popup, const std::string& target) {
  opened.push_back({std::move(popup), target});
}

std::vector<std::shared_ptr<engine::PopupModel>> FakeHost::open_popups() const {
  std::vector<std::shared_ptr<engine::PopupModel>> result;
  for (const auto& o : opened)
    if (!o.popup->is_closed()) result.push_back(o.popup);
  return result;
}

void FakeHost::change_screen(const std::string& name) {
  screen_changes.push_back(name);
  screen_ = name;
}

std::vector<std::string> FakeHost::texts() const {
  std::vector<std::string> result;
  // Asks the popup now, not when it was opened, so a text changed since shows its new wording.
  for (const auto& o : opened) result.push_back(o.popup->text());
  return result;
}

std::vector<std::string> FakeHost::texts_of(const std::string& name) const {
  std::vector<std::string> result;
  for (const auto& popup : opened_named(name)) result.push_back(popup->text());
  return result;
}

std::vector<std::string> FakeHost::open_texts() const {
  std::vector<std::string> result;
  for (const auto& p : open_popups()) result.push_back(p->text());
  return result;
}

}  // namespace veltrano::fakes
