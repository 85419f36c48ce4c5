/*
 * Drives the start screens by pressing their named controls and checking after each stage that the
 * expected screen has opened. A refused press or an unexpected screen ends the run with false,
 * leaving the game where it stopped. Both ways of creating share one walk, whose flag turns on the
 * optional detours. Choices come from the game's own random source, so adding or reordering a draw
 * changes what later draws give for the same seed.
 */
#include "game/autoplay/creation_autoplay.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/rng.h"
#include "game/ads/ad_manager.h"
#include "game/campus/main_screen.h"
#include "game/core/game.h"
#include "game/meta/elite_points.h"
#include "game/meta/elite_points_popup.h"
#include "game/start/appearance_editor.h"
#include "game/start/choose_family.h"
#include "game/start/choose_talents.h"
#include "game/start/entrance_exam.h"
#include "game/start/exam_intro.h"
#include "game/start/main_menu.h"
#include "game/state/global.h"

namespace veltrano {

bool CreationAutoplay::create_hurried() { return open_editor() && walk(false); }
bool CreationAutoplay::create_varied() { return open_editor() && walk(true); }

bool CreationAutoplay::open_editor() {
  engine::ScreenHost* host = game_.screen_host();
  if (!host) return false;
  if (!on(MainMenu::NAME)) host->change_screen(MainMenu::NAME);
  return press(MainMenu::NEW_GAME) && on(AppearanceEditor::NAME);
}

bool CreationAutoplay::on(const char* screen) const { return game_.current_screen() == screen; }

// The scheduler ticks once even when the press is refused, so work due on that tick is done before
// the caller asks which screen is open. The result tells only whether the control took the press,
// hence the separate on() checks.
bool CreationAutoplay::press(const std::string& control) {
  engine::ScreenHost* host = game_.screen_host();
  engine::UiModel* model = host ? host->current_model() : nullptr;
  const bool pressed = model && model->press(control);
  game_.scheduler().tick();
  return pressed;
}

// The remainder runs from 0 to 99, so 30 passes on 0 to 29, which is 30 draws in 100.
bool CreationAutoplay::chance(int percent) { return game_.rng().randi() % 100 < static_cast<unsigned>(percent); }

bool CreationAutoplay::walk(bool varied) {
  if (varied) {
    if (chance(50)) press(AppearanceEditor::RANDOM);
    if (chance(30)) {
      press(AppearanceEditor::CHANGE_FACE);
      press(AppearanceEditor::SEX);
      if (chance(50)) press(AppearanceEditor::RANDOM);
      press(AppearanceEditor::CONFIRM);  // back to the attribute tab
    }
  }
  if (!press(AppearanceEditor::CONFIRM) || !on(ChooseTalents::NAME)) return false;
  if (varied && chance(30)) press(ChooseTalents::REDEAL);
  if (!press(ChooseTalents::CONFIRM) || !on(ChooseFamily::NAME)) return false;
  if (!choose_family(varied)) return false;
  const Global* global = game_.global();
  // Short of the points to skip the exam, the player tries the ad that earns some.
  if (varied && global && available_elite_points(*global) < ExamIntro::SKIP_SURCHARGE) watch_elite_points_ad();
  // The points are read again because the ad may have raised them. The chance comes last, so a
  // player who can't afford the skip uses up no draw.
  const bool skip = varied && global &&
                    available_elite_points(*global) >= ExamIntro::SKIP_SURCHARGE && chance(50);
  if (skip) return press(ExamIntro::SKIP) && press(ExamIntro::LETTER_CONFIRM) && on(MainScreen::NAME);
  return press(ExamIntro::CONFIRM) && sit_exam();
}

// Only a family the points cover is clicked, so no refusal is shown.
bool CreationAutoplay::choose_family(bool varied) {
  auto* screen = dynamic_cast<ChooseFamily*>(game_.screen_host()->current_model());
  const Global* global = game_.global();
  if (!screen || !global) return false;
  std::vector<std::string> affordable;
  for (const FamilyPanel& panel : screen->panels())
    if (panel.cost <= available_elite_points(*global)) affordable.push_back(panel.panel);
  if (affordable.empty()) return false;
  // In a hurry the first affordable panel stands unless "normal" is affordable too.
  std::string choice = affordable.front();
  if (varied)
    choice = affordable[game_.rng().randi() % affordable.size()];
  else if (std::find(affordable.begin(), affordable.end(), "normal") != affordable.end())
    choice = "normal";
  return press(choice) && on(ExamIntro::NAME);
}

void CreationAutoplay::watch_elite_points_ad() {
  press(EliteCounter::CONTROL);
  engine::PopupHost* host = game_.popup_host();
  const auto open = host ? host->open_popups() : std::vector<std::shared_ptr<engine::PopupModel>>{};
  if (open.empty() || open.back()->name() != ElitePointsPopup::NAME) return;
  // This shared pointer keeps the popup alive through the waiting below, even if the host drops it
  // meanwhile.
  const auto popup = open.back();
  popup->press(ElitePointsPopup::AD);
  // A phone's ad plays for seconds; the service ends every flow within its limits.
  const AdManager* ads = game_.ad_manager();
  // At 0.25 a step and a limit of 240, this gives up after 960 ticks, and the popup is closed
  // either way.
  for (double waited = 0; ads && ads->is_flow_active() && waited < AD_WAIT_LIMIT; waited += AD_WAIT_STEP)
    game_.scheduler().tick(AD_WAIT_STEP);
  popup->close();
}

bool CreationAutoplay::sit_exam() {
  // The bound is inclusive: one pass answers each question and one more finds the letter. An exam
  // that shows no letter by then counts as failed.
  for (std::size_t guard = 0; guard <= EntranceExam::QUESTIONS && on(EntranceExam::NAME); ++guard) {
    auto* exam = dynamic_cast<EntranceExam*>(game_.screen_host()->current_model());
    if (!exam) return false;
    if (exam->letter().shown()) return press(EntranceExam::LETTER_CONFIRM) && on(MainScreen::NAME);
    const std::size_t options = exam->option_texts().size();
    press(EntranceExam::OPTIONS[game_.rng().randi() % options]);
  }
  return false;
}

}  // namespace veltrano
