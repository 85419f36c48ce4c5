/*
 * Keeps open popups in opening order, the newest last, so searches for the topmost run backwards.
 * Closed popups may linger in the list until the next prune, which is why each query tests
 * is_closed itself.
 */
#include "engine/headless_host.h"

#include <algorithm>

namespace veltrano::engine {

void HeadlessHost::open_popup(std::shared_ptr<PopupModel> popup, const std::string& target) {
  if (!popup || popup->is_closed()) return;
  prune();
  // An empty target ties the popup to the screen current now, and it leaves with that screen.
  open_.push_back({popup, target.empty() ? screen_name_ : target});
  history_.push_back(std::move(popup));
}

void HeadlessHost::prune() {
  std::erase_if(open_, [](const Open& o) { return o.popup->is_closed(); });
}

std::vector<std::shared_ptr<PopupModel>> HeadlessHost::open_popups() const {
  std::vector<std::shared_ptr<PopupModel>> out;
  out.reserve(open_.size());  // asked after every step of play: one allocation, not one per doubling
  for (auto& o : open_)
    if (!o.popup->is_closed()) out.push_back(o.popup);
  return out;
}

std::shared_ptr<PopupModel> HeadlessHost::topmost(const PopupTest& test) const {
  for (auto it = open_.rbegin(); it != open_.rend(); ++it)
    if (!it->popup->is_closed() && test(*it->popup)) return it->popup;
  return nullptr;
}

std::shared_ptr<PopupModel> HeadlessHost::top_popup() const {
  for (auto it = open_.rbegin(); it != open_.rend(); ++it)
    if (!it->popup->is_closed() && it->popup->takes_input()) return it->popup;
  return nullptr;
}

void HeadlessHost::change_screen(const std::string& name) {
  // The old screen's popups go with it.
  std::vector<std::shared_ptr<PopupModel>> leaving;
  for (auto& o : open_)
    if (o.target != "root") leaving.push_back(o.popup);
  std::erase_if(open_, [](const Open& o) { return o.target != "root"; });
  // They have left open_ by now, so a close() that changes the list cannot upset this loop.
  for (auto& p : leaving) p->close();
  screen_.reset();
  // Set before the factory runs, so a popup it opens without a target belongs to the new screen.
  screen_name_ = name;
  if (factory_) screen_ = factory_(name);
}

}  // namespace veltrano::engine
