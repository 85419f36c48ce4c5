#pragma once
// The live state of the current run and its attribute rules, together with
// the few values that outlast a run (elite points, endings, achievements).
// Every screen and service reads and changes the run through it.
#include "engine/signal.h"
#include "engine/value.h"
#include "game/state/game_save.h"
#include "game/state/run_diary.h"
#include "game/state/run_series.h"
#include "game/state/save_deferred.h"
#include "game/state/tracked_value.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace veltrano {

class Game;

class Global {
 public:
  static constexpr int GRADUATION_CREDITS = 100;
  // The last week of the four years.
  static constexpr int LAST_WEEK = 64;
  // Sick at this many week ends in a row, the student drops out.
  static constexpr int SICK_WEEK_ENDS_TO_DROP_OUT = 3;

  explicit Global(Game& game);
  Game& game() const { return game_; }

  // --- resources -----------------------------------------------------------
  // The resource's value, or dflt when other_attrs has no such key.
  Value get_other_attr(const std::string& attr_name, const Value& dflt = 0) const;
  long long other_int(const std::string& attr_name, long long dflt = 0) const;
  // The standard way to change a resource: life-philosophy adjustments, then
  // the clamps of the catalogue (energy never above 7).
  void set_other_attr(const std::string& attr_name, long long value);
  // Stores the value as it is, past the clamps (a meal's action point above
  // the weekly cap, a random event's outcome).
  void put_other_attr(const std::string& attr_name, long long value);
  // Emitted after every change through the two setters above and of the
  // sickness mark: whatever shows a resource redraws on it.
  Signal<> resources_changed;

  void initialize_attributes();
  void initialize_other_attributes();
  void ensure_all_attributes_exist();
  void ensure_all_other_attributes_exist();
  void initialize_from_config();

  // "大一下 第1周" for week 9, "无效周数" below week 1.
  std::string calculate_week() const { return week_name(current_week); }
  static std::string week_name(int week);
  // 1 for "大一上" up to 8 for "大四下"; 0 for any other name.
  static int term_number(std::string_view term_name);
  // "大一上" for 1 up to "大四下" for 8; "" for any other number.
  static std::string term_name(int number);
  void reset_turn_data();

  // The shared outcome roll without an attribute check: "好", "中" or "坏".
  std::string calculate_event_result_with_state();
  // With an attribute check: 2 (great success), 1 (success) or 0 (failure).
  // An empty check_attr rolls without a check and maps 好/中/坏 to 2/1/0.
  int calculate_event_result_with_state(const std::string& check_attr, int difficulty);

  bool is_player_sick() const;
  void set_player_sick(bool value);
  // The week end's health loss of a tired or unhappy student, and the
  // sickness mark below 50 health; says why in health_note.
  void apply_weekly_sickness_check();
  // Why health changed at the last week end, for the week's opening ("" when
  // it did not); taken once.
  std::string take_health_note();
  // A treatment this week: the week end tells that it helped.
  void note_treatment() { treated_this_week_ = true; }

  // Whether the shop item was bought in this run.
  bool has_item(const std::string& item_id) const;
  // Whether the student holds a job: a non-empty current_job record.
  bool has_job() const;

  void set_current_viewing_npc_id(const std::string& id) { current_viewing_npc_id = id; }
  const std::string& get_current_viewing_npc_id() const { return current_viewing_npc_id; }

  // The new-run values of the union and internship records.
  static Value new_student_union_data();
  static Value new_internship_data();
  static Value new_turn_date();
  static Value new_achievement_counters();
  // Copies the attributes into any snapshot that is still empty.
  void ensure_initial_snapshots();

  // --- save game (save_*.cpp) ----------------------------------------------
  // Restores the stored run (game_save, else the backup) or, when neither
  // reads, starts a new run in memory; true when a stored run was restored.
  bool load_game();
  // A new run in memory, keeping what outlasts runs; writes nothing.
  void create_new_save();
  // A deferred write: done once at the next per-frame check.
  bool save_game();
  bool save_game_immediate();
  bool auto_save(const std::string& operation_name = "自动存档");
  bool manual_save();
  bool weekly_save(int week_number);
  bool scene_transition_save(const std::string& scene_name);
  bool has_save_file() const;
  // The stored run (game_save, else the backup) reached the main screen and
  // is not finished.
  bool has_active_run() const;
  void invalidate_active_run();
  bool delete_save_file();
  bool create_save_backup();
  bool validate_save_data() const;
  Value get_save_info() const;
  // The week end that opens a term summary is applied in steps the player
  // walks through; a restart in the middle must find the week before it,
  // neither half-ended nor ended twice. From the hold until its release,
  // every write stores the run as it was when the hold began, with the
  // ranking students as they are now (drawn once, when the summary opens).
  // A finished run is always written as it is.
  void hold_saves_at_week_end();
  void release_held_save() { held_record_.reset(); }
  bool saves_held() const { return held_record_.has_value(); }
  // False until the first load or new run puts a record into game_data.
  bool has_save_record() const { return save_record_in_memory_; }
  // After every write of the save, deferred or immediate: whether game_save
  // now holds the run. A failed write leaves both files as they were.
  Signal<bool> save_written;
  // Writes of the save that failed since the start, for tools that report
  // each failure.
  int failed_saves() const { return failed_saves_; }

  // --- state ---------------------------------------------------------------
  // The records the save copies are TrackedValues, so that a save skips the
  // unchanged ones: they read like a Value, and are written through edit(),
  // operator[] or an assignment (see tracked_value.h).
  GameSave game_data;
  bool suppress_auto_save = false;
  bool privacy_policy_accepted = false;
  std::string player_name = "默认名字";
  std::string player_sex = "男";
  std::string game_type = "未记录";
  TrackedValue outfits = Value{{"cloth", 0}, {"eyebrush", 0}, {"hair", 0}, {"eyes", 0}, {"nose", 0}, {"mouth", 0}};
  TrackedValue cloth_max = Value::array();
  TrackedValue cloth_ind = Value{"cloth", "eyebrush", "eyes", "hair", "mouth", "nose"};
  TrackedValue attrs = Value::object();
  TrackedValue other_attrs = Value::object();
  TrackedValue universitiy = Value{{"university", "默认大学"}, {"category", ""}};
  TrackedValue talents = Value::object();
  TrackedValue pending_talent_choices = Value::array();
  long long family = 1000;
  long long family_health_max = 100;
  long long family_feeling_max = 100;
  long long jingyingdian = 0;
  Value current_jyd = Value{{"talent", 0}, {"family", 0}, {"exim", 0}};
  TrackedValue attribute_purchase_counts = Value{{"energy", 0}, {"money", 0}, {"reputation", 0}};
  long long foodpay = 0;
  int current_week = 1;
  std::string diet_mode = "均衡饮食";
  Value turn_date = new_turn_date();
  Value term_date = Value{{"is_join_activity", false}};
  TrackedValue course_selection = Value{{"current_semester", 1},
                                 {"selected_courses", Value::array()},
                                 {"total_credits", 0},
                                 {"passed_courses", Value::array()}};
  TrackedValue course_estimated_scores = Value::object();
  TrackedValue transcript_history = Value::array();
  TrackedValue ranking_students = Value::array();
  long long total_credits = 0;
  int consecutive_sickness_weeks = 0;
  TrackedValue initial_attrs_snapshot = Value::object();
  TrackedValue initial_other_attrs_snapshot = Value::object();
  TrackedValue last_term_attrs_snapshot = Value::object();
  TrackedValue last_term_other_attrs_snapshot = Value::object();
  long long last_term_total_credits = 0;
  TrackedValue final_ending = Value::object();
  long long gaokao_score = 0;
  std::string internship_job;
  int failed_courses_count = 0;
  TrackedValue unlocked_endings = Value::array();
  TrackedValue ad_watched_endings = Value::array();
  std::string joined_club;
  TrackedValue student_union_data = new_student_union_data();
  TrackedValue hosted_activities_history = Value::array();
  TrackedValue internship_data = new_internship_data();
  Value npcs = Value::object();
  std::string current_viewing_npc_id;
  TrackedValue npc_triggers_fired = Value{{"first_dorm", false}, {"first_academy", false}};
  TrackedValue ui_tips_shown = Value{{"first_main_scene", false}};
  TrackedValue achievement_counters = new_achievement_counters();
  TrackedValue achievements = Value::object();
  TrackedValue purchased_items = Value::array();
  bool run_finished = false;
  RunDiary diary;
  RunSeries run_series;

 // Copies the live state into the save record in memory (the first step of
  // every write; tools call it to show what a save would hold).
  void sync_all_data_to_save();

 private:
  // One write with its outcome told (save_written, failed_saves).
  bool do_save();
  // What a write stores now: the record, or the held one.
  const GameSave& record_to_write();
  bool write_both_files();

  Game& game_;
  std::optional<GameSave> held_record_;
  // The text of the last save this game wrote, and whether it holds an
  // active run.
  struct WrittenSave {
    std::shared_ptr<const std::string> text;
    bool active_run = false;
  };
  std::optional<WrittenSave> last_written_;
  std::string health_note_;
  bool treated_this_week_ = false;
  bool save_record_in_memory_ = false;
  int failed_saves_ = 0;
  DeferredSave save_dirty_{game_, [this] { do_save(); }};
};

// While it lives, achievement unlocks and claims ask for no save; then the
// flag is what it was before.
class SuppressAutoSave {
 public:
  explicit SuppressAutoSave(Global& global) : global_(global), was_(global.suppress_auto_save) {
    global.suppress_auto_save = true;
  }
  ~SuppressAutoSave() { global_.suppress_auto_save = was_; }
  SuppressAutoSave(const SuppressAutoSave&) = delete;
  SuppressAutoSave& operator=(const SuppressAutoSave&) = delete;

 private:
  Global& global_;
  bool was_;
};

}  // namespace veltrano
