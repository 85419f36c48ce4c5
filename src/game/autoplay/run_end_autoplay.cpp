#include "game/autoplay/run_end_autoplay.h"

#include "game/academics/term_summary.h"
#include "game/autoplay/popup_answerer.h"
#include "game/core/game.h"
#include "game/endings/ending_scene.h"
#include "game/state/global.h"

namespace veltrano {

bool RunEndAutoplay::step() {
  engine::ScreenHost* screens = game_.screen_host();
  engine::UiModel* screen = screens ? screens->current_model() : nullptr;
  if (!screen || (screen->name() != TermSummary::NAME && screen->name() != EndingScene::NAME)) return false;
  if (const Global* global = game_.global(); global && !global->final_ending.empty())
    ending_ = get_str(global->final_ending, "name", "");
  answer_open_popups(game_);
  const auto controls = screen->controls();
  if (!controls.empty()) screen->press(controls.front());
  answer_open_popups(game_);
  return true;
}

}  // namespace veltrano
