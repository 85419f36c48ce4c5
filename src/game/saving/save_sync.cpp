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

}  // namespace

void Global::sync_all_data_to_save() {
  if (current_week <= 0) current_week = 1;
  final_ending = save_fields::sanitize_final_ending(final_ending);
  if (!final_ending.empty()) run_finished = true;

  Value& basic = game_data.player_basic_attrs;
  if (!basic.is_object()) basic = Value::object();
  basic["player_name"] = player_name;
  basic["player_sex"] = player_sex;
  basic["privacy_policy_accepted"] = privacy_policy_accepted;
  basic["outfits"] = outfits;
  basic["universitiy"] = universitiy;
  basic["family"] = family;
  basic["family_health_max"] = family_health_max;
  basic["family_feeling_max"] = family_feeling_max;
  basic["attrs"] = attrs;
  basic["other_attrs"] = other_attrs;
  basic["talents"] = talents;
  basic["pending_talent_choices"] = talent_choices_for_save(pending_talent_choices);
  basic["jingyingdian"] = jingyingdian;
  basic["attribute_purchase_counts"] = attribute_purchase_counts;
  basic["diet_mode"] = diet_mode;
  basic["course_selection"] = course_selection;
  basic["course_estimated_scores"] = course_estimated_scores;
  basic["transcript_history"] = transcript_history;
  basic["ranking_students"] = ranking_students;
  basic["total_credits"] = total_credits;
  basic["initial_attrs_snapshot"] = initial_attrs_snapshot;
  basic["initial_other_attrs_snapshot"] = initial_other_attrs_snapshot;
  basic["last_term_attrs_snapshot"] = last_term_attrs_snapshot;
  basic["last_term_other_attrs_snapshot"] = last_term_other_attrs_snapshot;
  basic["last_term_total_credits"] = last_term_total_credits;
  basic["joined_club"] = joined_club;
  basic["student_union_data"] = student_union_data;
  basic["hosted_activities_history"] = hosted_activities_history;
  basic["internship_data"] = internship_data;
  basic["achievements"] = achievements;
  basic["achievement_counters"] = achievement_counters;
  basic["purchased_items"] = purchased_items;
  basic["final_ending"] = final_ending;
  basic["gaokao_score"] = gaokao_score;
  basic["internship_job"] = internship_job;
  basic["failed_courses_count"] = failed_courses_count;
  basic["unlocked_endings"] = unlocked_endings;
  basic["ad_watched_endings"] = ad_watched_endings;
  basic["run_finished"] = run_finished;
  basic["consecutive_sickness_weeks"] = consecutive_sickness_weeks;
  basic["npc_triggers_fired"] = npc_triggers_fired;
  basic["ui_tips_shown"] = ui_tips_shown;
  basic["run_diary"] = diary.saved();
  basic["run_series"] = run_series.to_saved();
  if (const TipsManager* tips = game_.tips_manager()) {
    basic["current_week_tips"] = tips->current_week_tips();
    basic["has_unread_tips"] = tips->has_unread_tips();
  }

  Value& progress = game_data.game_attrs;
  if (!progress.is_object()) progress = Value::object();
  progress["cloth_max"] = cloth_max;
  progress["cloth_ind"] = cloth_ind;
  progress["current_week"] = current_week;
  if (const EventManager* events = game_.event_manager()) progress["hosting_event"] = events->hosting_event;

  // The students: the roster service's, or what Global holds without one.
  if (const NPCManager* roster = game_.npc_manager()) game_data.npc_attrs = roster->get_save_data();
  else game_data.npc_attrs = npcs.is_object() ? npcs : Value::object();
}

}  // namespace veltrano
