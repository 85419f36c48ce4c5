// Copying the live state of the run into the save record before a write.
// Keys the copy does not know (those the random events and the life
// philosophies write straight into the record) are never removed.
#include <algorithm>
#include <iterator>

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

// Whether the offered talents are already in the form the save gives them,
// as they are whenever the game made them: then they are put as they are.
bool in_saved_form(const Value& choices) {
  return choices.is_array() && std::all_of(choices.begin(), choices.end(), [](const Value& choice) {
           if (!choice.is_object() || choice.size() != 2) return false;
           const auto& name = *choice.get_ref<const Value::object_t&>().begin();
           const auto& data = *std::next(choice.get_ref<const Value::object_t&>().begin());
           return name.first == "name" && name.second.is_string() && data.first == "data" && data.second.is_object();
         });
}

}  // namespace

void Global::sync_all_data_to_save() {
  if (current_week <= 0) current_week = 1;
  if (Value ending = save_fields::sanitize_final_ending(final_ending); !identical(ending, final_ending))
    final_ending = std::move(ending);
  if (!final_ending.empty()) run_finished = true;

  if (!game_data.player_basic_attrs.is_object()) game_data.player_basic_attrs = Value::object();
  // Most of the run does not change between two saves: an unchanged field
  // is neither copied nor written again.
  const auto player = [this](std::string_view key, const auto& value) { game_data.put_player_field(key, value); };
  player("player_name", player_name);
  player("player_sex", player_sex);
  player("privacy_policy_accepted", privacy_policy_accepted);
  player("outfits", outfits);
  player("universitiy", universitiy);
  player("family", family);
  player("family_health_max", family_health_max);
  player("family_feeling_max", family_feeling_max);
  player("attrs", attrs);
  player("other_attrs", other_attrs);
  player("talents", talents);
  if (in_saved_form(pending_talent_choices))
    player("pending_talent_choices", pending_talent_choices);
  else
    player("pending_talent_choices", talent_choices_for_save(pending_talent_choices));
  player("jingyingdian", jingyingdian);
  player("attribute_purchase_counts", attribute_purchase_counts);
  player("diet_mode", diet_mode);
  player("course_selection", course_selection);
  player("course_estimated_scores", course_estimated_scores);
  player("transcript_history", transcript_history);
  player("ranking_students", ranking_students);
  player("total_credits", total_credits);
  player("initial_attrs_snapshot", initial_attrs_snapshot);
  player("initial_other_attrs_snapshot", initial_other_attrs_snapshot);
  player("last_term_attrs_snapshot", last_term_attrs_snapshot);
  player("last_term_other_attrs_snapshot", last_term_other_attrs_snapshot);
  player("last_term_total_credits", last_term_total_credits);
  player("joined_club", joined_club);
  player("student_union_data", student_union_data);
  player("hosted_activities_history", hosted_activities_history);
  player("internship_data", internship_data);
  player("achievements", achievements);
  player("achievement_counters", achievement_counters);
  player("purchased_items", purchased_items);
  player("final_ending", final_ending);
  player("gaokao_score", gaokao_score);
  player("internship_job", internship_job);
  player("failed_courses_count", failed_courses_count);
  player("unlocked_endings", unlocked_endings);
  player("ad_watched_endings", ad_watched_endings);
  player("run_finished", run_finished);
  player("consecutive_sickness_weeks", consecutive_sickness_weeks);
  player("npc_triggers_fired", npc_triggers_fired);
  player("ui_tips_shown", ui_tips_shown);
  game_data.put_player_text("run_diary", diary.saved(), diary.saved_json(), diary.revision());
  game_data.put_player_field("run_series", run_series.saved(), run_series.saved_json(), run_series.revision());
  if (const TipsManager* tips = game_.tips_manager()) {
    player("current_week_tips", tips->current_week_tips());
    player("has_unread_tips", tips->has_unread_tips());
  }

  if (!game_data.game_attrs.is_object()) game_data.game_attrs = Value::object();
  const auto progress = [this](std::string_view key, const auto& value) { game_data.put_progress_field(key, value); };
  progress("cloth_max", cloth_max);
  progress("cloth_ind", cloth_ind);
  progress("current_week", current_week);
  if (const EventManager* events = game_.event_manager()) progress("hosting_event", events->hosting_event);

  // The students: the roster service's, or what Global holds without one.
  if (const NPCManager* roster = game_.npc_manager())
    game_data.keep_npc_text([roster](std::string& out) { return roster->append_save_text(out); });
  else
    game_data.set_npc_attrs(npcs.is_object() ? npcs : Value::object());
}

}  // namespace veltrano
