/*
 * Builds fresh save records, sums a record up and decides whether it still holds a run to
 * continue. Fields are read with defaults, so a record lacking a key still gives an answer. The
 * students' record may exist only as text kept by the roster; npc_attrs parses it on first demand
 * and keeps the result.
 */
#include "game/state/game_save.h"

#include "game/state/global.h"
#include "game/state/save_fields.h"

namespace veltrano {

// The union record and the counters come from Global's own builders, which keeps their keys the
// same as the live ones. The empty ui_tips_shown means that a fresh record is not yet an active
// run for holds_active_run.
Value GameSave::default_player_basic_attrs() {
  return Value{{"player_name", ""},
               {"player_sex", "男"},
               {"outfits", Value::object()},
               {"universitiy", Value::object()},
               {"family", 0},
               {"family_health_max", 100},
               {"family_feeling_max", 100},
               {"attrs", Value::object()},
               {"other_attrs", Value::object()},
               {"talents", Value::object()},
               {"pending_talent_choices", Value::array()},
               {"jingyingdian", 0},
               {"attribute_purchase_counts", Value{{"energy", 0}, {"money", 0}, {"reputation", 0}}},
               {"diet_mode", "均衡饮食"},
               {"course_selection", Value::object()},
               {"course_estimated_scores", Value::object()},
               {"transcript_history", Value::array()},
               {"ranking_students", Value::array()},
               {"total_credits", 0},
               {"initial_attrs_snapshot", Value::object()},
               {"initial_other_attrs_snapshot", Value::object()},
               {"last_term_attrs_snapshot", Value::object()},
               {"last_term_other_attrs_snapshot", Value::object()},
               {"last_term_total_credits", 0},
               {"joined_club", ""},
               {"student_union_data", Global::new_student_union_data()},
               {"hosted_activities_history", Value::array()},
               {"internship_data", Value{{"unlocked", false},
                                         {"current_job", Value::object()},
                                         {"weekly_work_count", 0},
                                         {"weekly_apply_count", 0},
                                         {"total_work_count", 0},
                                         {"resume", Value{{"activities", Value::array()}, {"rating", "C"}}},
                                         {"applications", Value::array()},
                                         {"pending_emails", Value::array()}}},
               {"achievements", Value::object()},
               {"achievement_counters", Global::new_achievement_counters()},
               {"purchased_items", Value::array()},
               {"final_ending", Value::object()},
               {"gaokao_score", 0},
               {"internship_job", ""},
               {"failed_courses_count", 0},
               {"unlocked_endings", Value::array()},
               {"ad_watched_endings", Value::array()},
               {"run_finished", false},
               {"consecutive_sickness_weeks", 0},
               {"npc_triggers_fired", Value::object()},
               {"ui_tips_shown", Value::object()},
               {"current_week_tips", Value::array()},
               {"has_unread_tips", false},
               {"run_diary", ""},
               {"run_series", Value::array()}};
}

// Week 0 stands in a fresh record until a live week, which starts at 1, is copied in.
Value GameSave::default_game_attrs() {
  return Value{{"cloth_max", Value::array()},
               {"cloth_ind", Value::array()},
               {"current_week", 0},
               {"hosting_event", Value::object()}};
}

GameSave GameSave::fresh(double unix_time) {
  GameSave save;
  save.save_timestamp = unix_time;
  return save;
}

Value GameSave::get_save_info() const {
  return Value{{"version", save_version},
               {"timestamp", save_timestamp},
               {"player_name", get_str(player_basic_attrs, "player_name", "")},
               {"current_week", get_int(game_attrs, "current_week", 0)}};
}

bool GameSave::holds_active_run() const {
  // Either sign ends the run: the flag, or a final ending that still has content after sanitizing,
  // so an ending counts even when the flag is missing.
  const bool finished = get_bool(player_basic_attrs, "run_finished", false) ||
                        !save_fields::sanitize_final_ending(get(player_basic_attrs, "final_ending")).empty();
  const bool entered = get_bool(get(player_basic_attrs, "ui_tips_shown"), "first_main_scene", false);
  return entered && !finished;
}

// Const but caching: a null record with a kept text is parsed once into the mutable member. The
// text stays, so append_npc_text still copies it instead of writing the record anew. A later
// set_npc_attrs or keep_npc_text changes what the returned reference shows.
const Value& GameSave::npc_attrs() const {
  if (npc_attrs_.is_null() && !npc_text_.empty()) {
    // Whole numbers are kept signed, as the roster holds them.
    npc_attrs_ = Value::parse(npc_text_, [](int, Value::parse_event_t event, Value& parsed) {
      // The parser makes a non-negative whole number such as 5 unsigned and -5 signed; this turns
      // the first into a long long as well.
      if (event == Value::parse_event_t::value && parsed.is_number_unsigned()) parsed = parsed.get<long long>();
      // True keeps the element; false would drop it from the result.
      return true;
    });
  }
  return npc_attrs_;
}

}  // namespace veltrano
