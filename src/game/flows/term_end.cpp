// The end of a term and of a run: the dropout checks at every week end, the
// way into the term summary (or expulsion), and graduation with its ending.
#include "game/flows/run_flow.h"

#include "game/academics/course_rules.h"
#include "game/academics/term_summary.h"
#include "game/academics/transcript.h"
#include "game/career/internship_manager.h"
#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/core/screen_names.h"
#include "game/endings/ending_manager.h"
#include "game/endings/ending_record.h"
#include "game/endings/ending_scene.h"
#include "game/endings/player_standing.h"
#include "game/messages/tips_manager.h"
#include "game/people/npc_manager.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

struct DropoutCause {
  const char* name;  // the ending's name when the table has no bad ending
  const char* text;  // what the ending screen tells
};
constexpr DropoutCause SICKNESS{"因病退学", "你重病一场，无力支撑学业继续，你只能退学了。"};
constexpr DropoutCause DESPAIR{"抑郁休学",
                               "由于长期处于极度低落的情绪中，你的心理状况已无法支撑学业，只能选择休学调养。"};
constexpr DropoutCause DEBT{"因贫辍学", "由于严重的经济危机，你已经无力支付学费和生活费，不得不辍学打工还债。"};
constexpr DropoutCause EXPULSION{"开除", "你没有选择课程，因为消极逃避学业，学校把你开除了。"};

constexpr long long DEBT_LIMIT = -5000;

}  // namespace

// --- week ends and term ends ----------------------------------------------------

bool GameRunFlow::check_dropout_conditions() {
  Global* global = game_.global();
  if (!global) return false;
  const DropoutCause* cause = nullptr;
  if (global->is_player_sick()) {
    if (++global->consecutive_sickness_weeks >= Global::SICK_WEEK_ENDS_TO_DROP_OUT) cause = &SICKNESS;
  } else {
    global->consecutive_sickness_weeks = 0;
  }
  if (!cause && global->other_int("feeling", 100) <= 0) cause = &DESPAIR;
  if (!cause && global->other_int("money", 0) < DEBT_LIMIT) cause = &DEBT;
  if (!cause) return false;
  trigger_dropout_ending(cause->name, 0, cause->text);
  return true;
}

void GameRunFlow::enter_final_summary() {
  if (NPCManager* npcs = game_.npc_manager()) npcs->update_all_npcs_gpa();
  const Global* global = game_.global();
  if (global && selected_courses(*global).empty()) {
    trigger_dropout_ending(EXPULSION.name, 0, EXPULSION.text);
    return;
  }
  change_screen_at_frame_end(game_, TermSummary::NAME);
}

// --- the end of a run -------------------------------------------------------------

void GameRunFlow::trigger_dropout_ending(const std::string& trigger_reason, int, const std::string& description) {
  Global* global = game_.global();
  if (!global || !global->final_ending.empty()) return;  // a run ends once
  EndingManager* endings = game_.ending_manager();
  const Value bad = endings ? endings->get_random_bad_ending() : Value::object();
  const std::string name = get_str(bad, "name", "");
  const Value ending{{"name", name.empty() ? trigger_reason : name},
                     {"rank", get_int(bad, "rank", 0)},
                     {"reward", 0},
                     {"trigger_text", description},
                     {"description", get_str(bad, "description", "")},
                     {"is_dropout", true}};
  store_ending(*global, ending);
}

void GameRunFlow::trigger_game_ending() {
  const InternshipManager* internships = game_.internship_manager();
  TipsManager* tips = game_.tips_manager();
  if (internships && tips && internships->can_convert_to_fulltime()) {
    std::weak_ptr<int> alive = alive_;
    tips->show_confirm(
        CONVERSION_QUESTION,
        [this, alive] {
          if (alive.lock()) finish_run(conversion_ending());
        },
        [this, alive] {
          if (alive.lock()) finish_run(judged_ending(/*conversion_declined=*/true));
        });
    return;
  }
  finish_run(judged_ending());
}

Value GameRunFlow::judged_ending(bool conversion_declined) {
  EndingManager* endings = game_.ending_manager();
  if (!endings) {
    game_.log().error("EndingManager未初始化，使用兜底结局");
    return endings::fallback_ending();
  }
  // The stored ending is unlocked when the run ends, with its one save.
  Value ending = endings->get_predicted_ending(conversion_declined ? EndingManager::InternshipOverride::Declined
                                                                   : EndingManager::InternshipOverride::Applies);
  if (ending.empty()) {
    game_.log().error("结局判定失败，使用默认结局兜底");
    ending = endings->get_default_ending();
  }
  return ending;
}

Value GameRunFlow::conversion_ending() {
  EndingManager* endings = game_.ending_manager();
  const std::string job_ending = endings::internship_ending_name(game_);
  if (endings && !job_ending.empty()) {
    for (const Value& ending : endings->endings_data)
      if (get_str(ending, "name", "") == job_ending) return ending;
  }
  // A job whose ending is not in the table takes the judged ending instead.
  const Value judged = endings ? endings->get_predicted_ending() : Value::object();
  return judged.empty() ? endings::fallback_ending() : judged;
}

void GameRunFlow::finish_run(const Value& chosen) {
  Global* global = game_.global();
  if (!global || !global->final_ending.empty()) return;  // a run ends once
  transcript::record_current_semester_transcript(game_);
  store_ending(*global, endings::validated(chosen));
}

void GameRunFlow::store_ending(Global& global, const Value& ending) {
  global.final_ending = ending;
  global.run_finished = true;
  // Unlocking a name reached for the first time writes the save, which then
  // holds the whole end of the run; otherwise it is written here. Either way
  // the run's end is one write.
  EndingManager* endings = game_.ending_manager();
  if (!endings || !endings->unlock_ending(get_str(ending, "name", ""))) global.save_game_immediate();
  show_ending_screen();
}

void GameRunFlow::show_ending_screen() {
  if (game_.screens().has(EndingScene::NAME)) {
    change_screen_at_frame_end(game_, EndingScene::NAME);
    return;
  }
  game_.log().error("结局场景不存在，返回主菜单兜底");
  change_screen_at_frame_end(game_, screen_names::MAIN_MENU);
}

}  // namespace veltrano
