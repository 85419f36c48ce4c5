/*
 * Runs the screen before the entrance exam, where the player goes back to the family choice, sits
 * the exam or pays to skip it. Whether the letter is shown splits the model in two: controls,
 * press and describe all look at that first. A skip only checks the balance and opens the letter;
 * the charge is handed over when the letter is confirmed.
 */
#include "game/start/exam_intro.h"

#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/data/data_manager.h"
#include "game/messages/tips_manager.h"
#include "game/meta/elite_points.h"
#include "game/start/choose_family.h"
#include "game/start/entrance_exam.h"
#include "game/state/global.h"

namespace veltrano {

ExamIntro::ExamIntro(Game& game)
    : game_(game), universities_(UniversityTable::from_catalogue(game.data_manager(), game.log())), letter_(game) {}

std::vector<std::string> ExamIntro::controls() const {
  if (letter_.shown()) return {LETTER_CONFIRM};
  return {BACK, CONFIRM, SKIP, EliteCounter::CONTROL};
}

bool ExamIntro::press(const std::string& control) {
  if (letter_.shown()) {
    if (control != LETTER_CONFIRM) return false;
    on_letter_confirm_pressed();
    return true;
  }
  if (control == BACK)
    on_back_pressed();
  else if (control == CONFIRM)
    on_confirm_pressed();
  else if (control == SKIP)
    on_skip_pressed();
  else if (control == EliteCounter::CONTROL)
    EliteCounter::open_popup(game_);
  else
    return false;
  return true;
}

std::string ExamIntro::counter_text() const {
  const Global* global = game_.global();
  return global ? EliteCounter::text(*global) : "";
}

Value ExamIntro::describe() const {
  Value out{{"screen", NAME}, {"letter_shown", letter_.shown()}};
  if (letter_.shown())
    out["letter"] = letter_.text();
  else
    out["counter"] = counter_text();
  return out;
}

// The caller must have checked that global is not null. Pending charges of 2 for talents and 4 for
// the family give 2 + 4 + 3 = 9.
long long ExamIntro::skip_charge() const {
  const Global* global = game_.global();
  return get_int(global->current_jyd, "talent") + get_int(global->current_jyd, "family") + SKIP_SURCHARGE;
}

void ExamIntro::on_back_pressed() {
  change_screen_now(game_, ChooseFamily::NAME);
}

void ExamIntro::on_confirm_pressed() {
  change_screen_now(game_, EntranceExam::NAME);
}

void ExamIntro::on_skip_pressed() {
  const Global* global = game_.global();
  if (!global || letter_.shown()) return;
  // Nothing is deducted here. With a charge of 9, a balance of 9 passes and 8 only floats the tip.
  if (global->jingyingdian < skip_charge()) {
    if (TipsManager* tips = game_.tips_manager()) tips->show_float(SHORT_TEXT);
    return;
  }
  letter_.show(SKIP_SCORE, universities_.assign_university(SKIP_SCORE, game_.rng()));
  changed.emit();
}

void ExamIntro::on_letter_confirm_pressed() {
  if (!game_.global()) return;
  // The charge is computed afresh here, not kept from the skip.
  letter_.confirm(skip_charge(), /*save=*/true);
}

}  // namespace veltrano
