// Copying the live state of the run into the save record before a write.
// Keys the copy does not know (those the random events and the life
// philosophies write straight into the record) are never removed.
#include "game/core/game.h"
#include "game/events/event_manager.h"
#include "game/messages/tips_manager.h"
#include "game/people/npc_manager.h"
#include "game/state/global.h"
#include "game/state/save_fields.h"

namespace veltrano {

namespace {

// Each offered talent as {name, data}, whatever else the entry carried.
Value talent_choices_for_save(const Value& choices) {
  Value out = Value::array();
  if (!choices.is_array()) return out;
  for (const Value& choice : choices)
    if (choice.is_object())
      out.push_back(Value{{"name", get_str(choice, "name", "")}, {"data", save_fields::dict(choice, "data")}});
  return out;
}

// Copies a field into the record. A field identical to the one the record
// holds is left alone: most of the run does not change between two saves,
// and comparing costs far less than copying it again.
void put(Value& record, const char* key, const Value& value) {
  Value& slot = record[key];
  if (!identical(slot, value)) slot = value;
}

}  // namespace

void Global::sync_all_data_to_save() {
  if (current_week <= 0) current_week = 1;
  final_ending = save_fields::sanitize_final_ending(final_ending);
  if (!final_ending.empty()) run_finished = true;

  Value& basic = game_data.player_basic_attrs;
  if (!basic.is_object()) basic = Value::object();
  put(basic, "player_name", player_name);
  put(basic, "player_sex", player_sex);
  put(basic, "privacy_policy_accepted", privacy_policy_accepted);
  put(basic, "outfits", outfits);
  put(basic, "universitiy", universitiy);
  put(basic, "family", family);
  put(basic, "family_health_max", family_health_max);
  put(basic, "family_feeling_max", family_feeling_max);
  put(basic, "attrs", attrs);
  put(basic, "other_attrs", other_attrs);
  put(basic, "talents", talents);
  put(basic, "pending_talent_choices", talent_choices_for_save(pending_talent_choices));
  put(basic, "jingyingdian", jingyingdian);
  put(basic, "attribute_purchase_counts", attribute_purchase_counts);
  put(basic, "diet_mode", diet_mode);
  put(basic, "course_selection", course_selection);
  put(basic, "course_estimated_scores", course_estimated_scores);
  put(basic, "transcript_history", transcript_history);
  put(basic, "ranking_students", ranking_students);
  put(basic, "total_credits", total_credits);
  put(basic, "initial_attrs_snapshot", initial_attrs_snapshot);
  put(basic, "initial_other_attrs_snapshot", initial_other_attrs_snapshot);
  put(basic, "last_term_attrs_snapshot", last_term_attrs_snapshot);
  put(basic, "last_term_other_attrs_snapshot", last_term_other_attrs_snapshot);
  put(basic, "last_term_total_credits", last_term_total_credits);
  put(basic, "joined_club", joined_club);
  put(basic, "student_union_data", student_union_data);
  put(basic, "hosted_activities_history", hosted_activities_history);
  put(basic, "internship_data", internship_data);
  put(basic, "achievements", achievements);
  put(basic, "achievement_counters", achievement_counters);
  put(basic, "purchased_items", purchased_items);
  put(basic, "final_ending", final_ending);
  put(basic, "gaokao_score", gaokao_score);
  put(basic, "internship_job", internship_job);
  put(basic, "failed_courses_count", failed_courses_count);
  put(basic, "unlocked_endings", unlocked_endings);
  put(basic, "ad_watched_endings", ad_watched_endings);
  put(basic, "run_finished", run_finished);
  put(basic, "consecutive_sickness_weeks", consecutive_sickness_weeks);
  put(basic, "npc_triggers_fired", npc_triggers_fired);
  put(basic, "ui_tips_shown", ui_tips_shown);
  put(basic, "run_diary", diary.saved());
  put(basic, "run_series", run_series.to_saved());
  if (const TipsManager* tips = game_.tips_manager()) {
    put(basic, "current_week_tips", tips->current_week_tips());
    put(basic, "has_unread_tips", tips->has_unread_tips());
  }

  Value& progress = game_data.game_attrs;
  if (!progress.is_object()) progress = Value::object();
  put(progress, "cloth_max", cloth_max);
  put(progress, "cloth_ind", cloth_ind);
  put(progress, "current_week", current_week);
  if (const EventManager* events = game_.event_manager()) put(progress, "hosting_event", events->hosting_event);

  // The students: the roster service's, or what Global holds without one.
  if (const NPCManager* roster = game_.npc_manager()) roster->write_save_data(game_data.npc_attrs);
  else game_data.npc_attrs = npcs.is_object() ? npcs : Value::object();
}

}  // namespace veltrano
