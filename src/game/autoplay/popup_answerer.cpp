#include "game/autoplay/popup_answerer.h"

#include <algorithm>
#include <memory>

#include "game/core/game.h"
#include "game/messages/tips_manager.h"

namespace veltrano {

bool any_but_floating_tips(const engine::PopupModel& popup) { return popup.name() != FloatTip::NAME; }

void answer_open_popups(Game& game, const PopupFilter& answers) {
  engine::PopupHost* host = game.popup_host();
  if (!host) return;
  for (int answered = 0; answered < MAX_ANSWERS; ++answered) {
    const auto open = host->open_popups();  // keeps the answered popup alive while it answers
    const auto top = std::find_if(open.rbegin(), open.rend(), [&answers](const auto& popup) { return answers(*popup); });
    if (top == open.rend()) return;
    engine::PopupModel& popup = **top;
    if (auto* question = dynamic_cast<PopTips*>(&popup)) {
      question->press_yes();
      if (!question->is_closed()) question->press_no();
    } else if (const auto controls = popup.controls(); !controls.empty()) {
      popup.press(controls.front());
    }
    if (!popup.is_closed()) popup.close();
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
