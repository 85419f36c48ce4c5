#include "game/autoplay/run_end_autoplay.h"

#include "game/core/game.h"
#include "game/messages/tips_manager.h"
#include "game/state/global.h"

namespace veltrano {

namespace {
constexpr int POPUP_GUARD = 64;
}

bool RunEndAutoplay::step() {
  engine::ScreenHost* screens = game_.screen_host();
  engine::UiModel* screen = screens ? screens->current_model() : nullptr;
  if (!screen || (screen->name() != "final_summary" && screen->name() != "ending_scene")) return false;
  if (const Global* global = game_.global(); global && !global->final_ending.empty())
    ending_ = get_str(global->final_ending, "name", "");
  answer_open_popups(game_);
  const auto controls = screen->controls();
  if (!controls.empty()) screen->press(controls.front());
  answer_open_popups(game_);
  return true;
}

void answer_open_popups(Game& game) {
  engine::PopupHost* host = game.popup_host();
  if (!host) return;
  for (int guard = 0; guard < POPUP_GUARD; ++guard) {
    std::shared_ptr<engine::PopupModel> top;
    for (const auto& popup : host->open_popups())
      if (popup->name() != "float_tips") top = popup;
    if (!top) return;
    if (auto question = std::dynamic_pointer_cast<PopTips>(top))
      question->press_yes();
    else if (!top->controls().empty())
      top->press(top->controls().front());
    if (!top->is_closed()) top->close();
  }
}

}  // namespace veltrano
