/*
 * Ends character creation in two steps that share the run state in Global. show() records the
 * university and score and formats the letter; confirm() then settles the points, fixes the
 * starting values and leaves for the main screen. Until show() has run, confirm() returns without
 * touching anything.
 */
#include "game/start/admission_letter.h"

#include <fmt/printf.h>

#include <algorithm>

#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/core/screen_names.h"
#include "game/start/talent_rules.h"
#include "game/state/global.h"

namespace veltrano {

void AdmissionLetter::show(long long score, const Admission& admission) {
  Global* global = game_.global();
  if (!global) return;
  global->universitiy = Value{{"university", admission.university}, {"category", admission.category}};
  global->gaokao_score = score;
  text_ = fmt::sprintf(TEXT, global->player_name, score, admission.university);
  shown_ = true;
}

void AdmissionLetter::confirm(long long charge, bool save) {
  Global* global = game_.global();
  if (!shown_ || confirmed_ || !global) return;
  confirmed_ = true;
  if (charge > global->jingyingdian)
    game_.log().errorf("精英点不足以支付入学费用: %d / %d", charge, global->jingyingdian);
  // A charge of 5 against 3 points is logged as an error, yet the run still starts, with 0 points
  // left.
  global->jingyingdian = std::max(0LL, global->jingyingdian - charge);
  global->current_jyd = Value{{"talent", 0}, {"family", 0}, {"exim", 0}};
  // Must precede the snapshots, or the talent bonuses would count as progress made during the run.
  apply_talent_bonuses(*global, game_.log());
  // The summaries and the ending compare against the student as the run begins.
  global->initial_attrs_snapshot = global->attrs;
  global->initial_other_attrs_snapshot = global->other_attrs;
  global->last_term_attrs_snapshot = global->attrs;
  global->last_term_other_attrs_snapshot = global->other_attrs;
  if (save && global->has_save_record()) global->save_game();
  change_screen_now(game_, screen_names::MAIN);
}

}  // namespace veltrano
