/*
 * Steps through the term summary and the ending screen by answering popups and pressing the first
 * control. A step clears the open popups, presses, lets stay_with_partner refuse the job question,
 * then answers whatever is left.
 */
#include "game/autoplay/run_end_autoplay.h"

#include "game/academics/term_summary.h"
#include "game/autoplay/popup_answerer.h"
#include "game/core/game.h"
#include "game/endings/ending_scene.h"
#include "game/flows/run_flow.h"
#include "game/messages/tips_manager.h"
#include "game/people/npc_manager.h"
#include "game/state/global.h"

namespace veltrano {

bool RunEndAutoplay::step() {
  engine::ScreenHost* screens = game_.screen_host();
  engine::UiModel* screen = screens ? screens->current_model() : nullptr;
  if (!screen || (screen->name() != TermSummary::NAME && screen->name() != EndingScene::NAME)) return false;
  // Copied before the press below, which may leave the screen.
  if (const Global* global = game_.global(); global && !global->final_ending.empty())
    ending_ = get_str(global->final_ending, "name", "");
  answer_open_popups(game_);
  const auto controls = screen->controls();
  if (!controls.empty()) screen->press(controls.front());
  // This must come before the second round of answers, which would say yes to the question.
  stay_with_partner();
  answer_open_popups(game_);
  return true;
}

void RunEndAutoplay::stay_with_partner() {
  const NPCManager* npcs = game_.npc_manager();
  engine::PopupHost* host = game_.popup_host();
  if (!npcs || !npcs->soul_mate() || !host) return;
  for (const auto& popup : host->open_popups())
    if (auto question = std::dynamic_pointer_cast<PopTips>(popup);
        question && question->text() == GameRunFlow::CONVERSION_QUESTION)
      question->press_no();
}

}  // namespace veltrano
