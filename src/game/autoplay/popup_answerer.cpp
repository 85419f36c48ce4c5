#include "game/autoplay/popup_answerer.h"

#include <memory>

#include "game/core/game.h"
#include "game/messages/tips_manager.h"

namespace veltrano {

bool any_but_floating_tips(const engine::PopupModel& popup) { return popup.name() != FloatTip::NAME; }

void answer_open_popups(Game& game, const PopupFilter& answers) {
  engine::PopupHost* host = game.popup_host();
  if (!host) return;
  for (int answered = 0; answered < MAX_ANSWERS; ++answered) {
    std::shared_ptr<engine::PopupModel> top;
    for (const auto& popup : host->open_popups())
      if (answers(*popup)) top = popup;
    if (!top) return;
    if (auto question = std::dynamic_pointer_cast<PopTips>(top)) {
      question->press_yes();
      if (!question->is_closed()) question->press_no();
    } else if (!top->controls().empty()) {
      top->press(top->controls().front());
    }
    if (!top->is_closed()) top->close();
  }
}

engine::PopupModel* top_popup_named(Game& game, const std::string& name) {
  engine::PopupHost* host = game.popup_host();
  if (!host) return nullptr;
  const auto open = host->open_popups();
  for (auto it = open.rbegin(); it != open.rend(); ++it)
    if ((*it)->name() == name) return it->get();
  return nullptr;
}

}  // namespace veltrano
