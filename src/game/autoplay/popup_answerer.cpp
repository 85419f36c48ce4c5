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
    const auto top = host->topmost(answers);  // kept alive while it answers
    if (!top) return;
    engine::PopupModel& popup = *top;
    // Asked by name first: most popups are no question, and a failed cast
    // walks the popup's whole class tree.
    if (auto* question = popup.name() == PopTips::NAME ? dynamic_cast<PopTips*>(&popup) : nullptr) {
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
  // The host keeps the popup open, so its address outlives the search.
  return host->topmost([&name](const engine::PopupModel& popup) { return popup.name() == name; }).get();
}

}  // namespace veltrano
