// A new run in memory. What outlasts runs is kept: elite points, unlocked
// endings, endings revealed by an ad, achievements and the privacy consent.
#include "game/calendar/time_manager.h"
#include "game/core/game.h"
#include "game/events/event_manager.h"
#include "game/messages/tips_manager.h"
#include "game/people/npc_manager.h"
#include "game/saving/save_files.h"
#include "game/state/global.h"
#include "game/state/save_fields.h"

namespace veltrano {

void Global::create_new_save() {
  release_held_save();
  if (unlocked_endings.empty()) {
    // Nothing loaded yet: the endings may still be in the stored file.
    if (const std::optional<GameSave> stored = SaveFiles(game_.user_files(), game_.log()).read(SaveFiles::MAIN)) {
      unlocked_endings = save_fields::texts(stored->player_basic_attrs, "unlocked_endings");
      ad_watched_endings = save_fields::texts(stored->player_basic_attrs, "ad_watched_endings");
    }
  }
  pending_talent_choices = Value::array();
  talents = Value::object();
  const long long kept_elite_points = jingyingdian;

  run_finished = false;
  diet_mode = "均衡饮食";
  if (TimeManager* time = game_.time_manager()) time->set_diet_mode(diet_mode);

  player_name = "";
  game_type = "";
  player_sex = game_.rng().randi() % 2 == 0 ? "男" : "女";
  universitiy = Value{{"university", "默认大学"}, {"category", ""}};
  outfits = Value{{"cloth", 0}, {"eyebrush", 0}, {"hair", 0}, {"eyes", 0}, {"nose", 0}, {"mouth", 0}};
  cloth_max = Value::array();
  cloth_ind = Value{"cloth", "eyebrush", "eyes", "hair", "mouth", "nose"};
  current_jyd = Value{{"talent", 0}, {"family", 0}, {"exim", 0}};
  family_health_max = 100;
  family_feeling_max = 100;

  initialize_from_config();
  jingyingdian = kept_elite_points;

  current_week = 1;
  final_ending = Value::object();
  gaokao_score = 0;
  course_selection = Value{{"current_semester", 1},
                           {"selected_courses", Value::array()},
                           {"total_credits", 0},
                           {"passed_courses", Value::array()}};
  course_estimated_scores = Value::object();
  total_credits = 0;
  last_term_total_credits = 0;
  transcript_history = Value::array();
  failed_courses_count = 0;
  ranking_students = Value::array();
  student_union_data = new_student_union_data();
  hosted_activities_history = Value::array();
  internship_data = new_internship_data();
  internship_job = "";
  achievement_counters = new_achievement_counters();
  initial_attrs_snapshot = Value::object();
  initial_other_attrs_snapshot = Value::object();
  last_term_attrs_snapshot = Value::object();
  last_term_other_attrs_snapshot = Value::object();
  attribute_purchase_counts = Value{{"energy", 0}, {"money", 0}, {"reputation", 0}};
  purchased_items = Value::array();
  joined_club = "";
  consecutive_sickness_weeks = 0;
  npcs = Value::object();
  current_viewing_npc_id.clear();
  turn_date = new_turn_date();
  term_date = Value{{"is_join_activity", false}};
  npc_triggers_fired = Value{{"first_dorm", false}, {"first_academy", false}};
  ui_tips_shown = Value::object();
  diary.clear();
  run_series.clear();
  if (EventManager* events = game_.event_manager()) events->reset_hosting_event();

  // The tips of the old run are not the new run's: none until the first
  // week of the new run rebuilds them.
  if (TipsManager* tips = game_.tips_manager()) tips->clear_weekly_tips();

  if (attrs.empty() || other_attrs.empty()) {
    initialize_from_config();
    jingyingdian = kept_elite_points;
  }
  game_data = GameSave::fresh(game_.platform().unix_time());
  save_record_in_memory_ = true;
  // The start snapshots wait for the admission letter: by then the
  // attributes are rolled and the talents and family apply.
  sync_all_data_to_save();
  if (NPCManager* roster = game_.npc_manager()) roster->generate_initial_npcs();
}

}  // namespace veltrano
