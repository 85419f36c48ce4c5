/*
 * Turns the loosely typed values of a save record into live fields of Global and, where those
 * services exist, of the event manager, the student roster and the tips manager. The helpers in
 * the unnamed namespace each clean one nested value, and the SaveRestore steps assign the results.
 * Order matters: the caps must be read before the idealist raise is added to them, and the
 * run-wide bounds come after every step. Several fields fall back on what Global holds at that
 * moment, so Global has to be in a sensible starting state beforehand; load_game() calls
 * initialize_from_config() for this.
 */
#include "game/saving/save_restore.h"

#include <algorithm>

#include "game/calendar/time_manager.h"
#include "game/core/game.h"
#include "game/events/event_manager.h"
#include "game/messages/tips_manager.h"
#include "game/organisations/clubs.h"
#include "game/organisations/student_union_manager.h"
#include "game/people/npc_manager.h"
#include "game/state/global.h"
#include "game/saving/run_bounds.h"
#include "game/state/life_philosophy.h"
#include "game/state/save_fields.h"

namespace veltrano {

namespace {

using save_fields::dict;
using save_fields::dicts;
using save_fields::list;
using save_fields::merge_typed;
using save_fields::small_whole;
using save_fields::texts;
using save_fields::whole;
using save_fields::whole_numbers;

// Highest stage a stored activity may have; hosting_event() clamps to it.
constexpr int HOSTING_LAST_STAGE = static_cast<int>(HostingStage::FINISHED);
constexpr int IDEALIST_FEELING_RAISE = 20;
// Key in the player part of the record. The sync before a save leaves keys it does not know in
// place, so the marker survives later saves of the same run.
constexpr const char* IDEALIST_MARKER = "idealist_cap_applied";

// Portrait part indices: never negative (an index past the end of a list
// shows the first picture, which the portrait does by itself).
Value portrait_indices(const Value& stored) {
  Value out = Value::object();
  // Every slot is kept, so a bad index costs only its own part: both -3 and a text become 0.
  for (auto& [slot, index] : stored.items()) out[slot] = std::max<long long>(0, index.is_number() ? to_int(index) : 0);
  return out;
}

// An entry needs a text name and an object as data, otherwise it is dropped. Accepted entries are
// kept whole, with any further keys they carry.
Value talent_choices(const Value& stored) {
  Value out = Value::array();
  for (const Value& choice : stored)
    if (get(choice, "name").is_string() && get(choice, "data").is_object()) out.push_back(choice);
  return out;
}

// Items that are not numbers are dropped, not replaced, so later ones move up: [1, "x", 3] becomes
// [1, 3].
Value whole_list(const Value& stored) {
  Value out = Value::array();
  for (const Value& item : stored)
    if (item.is_number()) out.push_back(to_int(item));
  return out;
}

// The hosted activity with its numbers of the right kinds and within the
// set-up's ranges, its stage in range and only ids in its lists; its type
// and scale are kept as stored (an unknown one scores nothing).
Value hosting_event(const Value& stored) {
  // Starts from a copy, so keys not handled below survive. A missing budget or headcount gets the
  // minimum, and one that is too large is cut to the maximum.
  Value event = stored;
  event["budget"] = std::clamp<long long>(whole(stored, "budget", HOSTING_MIN_BUDGET), HOSTING_MIN_BUDGET,
                                          HOSTING_MAX_BUDGET);
  event["headcount"] = std::clamp<long long>(whole(stored, "headcount", HOSTING_MIN_HEADCOUNT),
                                             HOSTING_MIN_HEADCOUNT, HOSTING_MAX_HEADCOUNT);
  event["stage"] = std::clamp<long long>(whole(stored, "stage", 0), 0, HOSTING_LAST_STAGE);
  event["start_week"] = whole(stored, "start_week", 0);
  // A stored 1.7 becomes 1.0 and a missing value 0.0.
  event["progress"] = std::clamp(get_real(stored, "progress", 0.0), 0.0, 1.0);
  event["type"] = get_str(stored, "type", "");
  event["scale"] = get_str(stored, "scale", "");
  event["invited_npcs"] = texts(stored, "invited_npcs");
  event["refused_npcs"] = texts(stored, "refused_npcs");
  return event;
}

// The union's record with its position in the table and no count below 0.
Value union_record(const Value& stored) {
  // Merging over a new record supplies the fields an incomplete one lacks. The counts are then
  // raised to at least 0, so -4 becomes 0, and a count that is absent even after the merge is not
  // added.
  Value record = merge_typed(Global::new_student_union_data(), stored);
  record["position"] = std::clamp<long long>(get_int(record, "position", 0), 0, StudentUnionManager::TOP_POSITION);
  for (const char* count : {"experience", "semester_work_count", "hosted_activities_count", "weekly_work_count"})
    if (has(record, count)) record[count] = std::max<long long>(0, whole(record, count, 0));
  return record;
}

// Only true booleans pass; a stored 1 is dropped, not read as true. Callers that merge the result
// therefore keep their own value for that key.
Value flags_only(const Value& stored) {
  Value out = Value::object();
  for (auto& [key, value] : stored.items())
    if (value.is_boolean()) out[key] = value;
  return out;
}

}  // namespace

void SaveRestore::restore() {
  const GameSave& save = global_.game_data;
  player_data(save.player_basic_attrs);
  game_data(save.game_attrs);
  students(save.npc_attrs());
  // Needs player_data() to have run: the idealist raise is added to the feeling cap set there, and
  // would be overwritten if the order were reversed.
  const bool raised = system_data(save.player_basic_attrs);
  // Comes after the raise so that the resources are held to the raised cap and not to the stored
  // one.
  run_bounds::apply(game_, global_);
  // Marked only now: the record is read, not changed, while it is restored.
  if (raised) global_.game_data.player_basic_attrs[IDEALIST_MARKER] = true;
}

void SaveRestore::player_data(const Value& basic) {
  Global& g = global_;
  g.player_name = get_str(basic, "player_name", "");
  const std::string sex = get_str(basic, "player_sex", "男");
  // Anything but "女" becomes "男", so the live field holds one of these two values.
  g.player_sex = sex == "女" ? "女" : "男";
  g.privacy_policy_accepted = get_bool(basic, "privacy_policy_accepted", false);
  g.outfits = portrait_indices(dict(basic, "outfits"));
  g.universitiy = dict(basic, "universitiy");
  g.talents = dict(basic, "talents");
  g.pending_talent_choices = talent_choices(list(basic, "pending_talent_choices"));
  // Read before the caps, which are derived from the family value when the record has none.
  g.family = whole(basic, "family", g.family);
  health_and_mood_caps(basic);

  g.jingyingdian = whole(basic, "jingyingdian", g.jingyingdian);
  g.attribute_purchase_counts =
      merge_typed(Value{{"energy", 0}, {"money", 0}, {"reputation", 0}}, dict(basic, "attribute_purchase_counts"));
  g.diet_mode = get_str(basic, "diet_mode", "均衡饮食");
  g.final_ending = save_fields::sanitize_final_ending(get(basic, "final_ending"));
  g.gaokao_score = whole(basic, "gaokao_score", g.gaokao_score);
  g.internship_job = get_str(basic, "internship_job", "");
  g.failed_courses_count = small_whole(basic, "failed_courses_count", 0);
  g.unlocked_endings = texts(basic, "unlocked_endings");
  g.ad_watched_endings = texts(basic, "ad_watched_endings");
  g.consecutive_sickness_weeks = small_whole(basic, "consecutive_sickness_weeks", 0);
  g.joined_club = get_str(basic, "joined_club", "");
  // An id that no longer matches a club is cleared, so the run continues without a club.
  if (!g.joined_club.empty() && !find_club(g.joined_club)) {
    game_.log().infof("未知的社团: %s", g.joined_club);
    g.joined_club.clear();
  }
  g.purchased_items = texts(basic, "purchased_items");
  g.student_union_data = union_record(dict(basic, "student_union_data"));
  g.hosted_activities_history = list(basic, "hosted_activities_history");
  g.internship_data = merge_typed(Global::new_internship_data(), dict(basic, "internship_data"));
  g.run_finished = get_bool(basic, "run_finished", false);
  // A stored ending finishes the run even when the flag is missing or false. The flag alone is
  // also enough; an ending is not required.
  if (!g.final_ending.empty()) g.run_finished = true;

  g.diary = RunDiary::from_saved(get(basic, "run_diary"), game_.log());
  g.run_series = RunSeries::from_saved(get(basic, "run_series"), game_.log());

  achievements(basic);
  attributes(basic);
}

// The presence of family_health_max decides for both caps; if only the feeling cap is missing, it
// becomes 100. Without family_health_max both follow the family value: 1000 gives 90, 1500 gives
// 110 and any other value 100.
void SaveRestore::health_and_mood_caps(const Value& basic) {
  Global& g = global_;
  if (has(basic, "family_health_max")) {
    g.family_health_max = whole(basic, "family_health_max", 100);
    g.family_feeling_max = whole(basic, "family_feeling_max", 100);
    return;
  }
  // Records from before the caps were stored follow the family background.
  const long long cap = g.family == 1000 ? 90 : g.family == 1500 ? 110 : 100;
  g.family_health_max = cap;
  g.family_feeling_max = cap;
}

void SaveRestore::achievements(const Value& basic) {
  Global& g = global_;
  // The achievements are replaced by those in the record, while the counters below are merged by
  // name, so a counter the record lacks keeps its present value.
  g.achievements = Value::object();
  const Value& stored = get(basic, "achievements");
  if (stored.is_object())
    for (auto& [id, state] : stored.items())
      if (state.is_object()) g.achievements[id] = state;
  const Value counters = whole_numbers(basic, "achievement_counters");
  for (auto& [name, count] : counters.items()) g.achievement_counters[name] = count;
}

void SaveRestore::attributes(const Value& basic) {
  Global& g = global_;
  Value stored_attrs = whole_numbers(basic, "attrs");
  // No usable attribute at all means a new set; a partial set is kept and then completed. The
  // resources below follow the same rule.
  if (stored_attrs.empty()) {
    g.initialize_attributes();
  } else {
    g.attrs = std::move(stored_attrs);
    g.ensure_all_attributes_exist();
  }

  Value stored_resources = whole_numbers(basic, "other_attrs");
  if (stored_resources.empty()) {
    g.initialize_other_attributes();
    return;
  }
  // The setter's clamps, the caps among them, are applied once the whole
  // run is restored (run_bounds).
  g.other_attrs = std::move(stored_resources);
  g.ensure_all_other_attributes_exist();
}

void SaveRestore::game_data(const Value& game_attrs) {
  Global& g = global_;
  g.cloth_max = whole_list(list(game_attrs, "cloth_max"));
  g.cloth_ind = texts(game_attrs, "cloth_ind");
  // 0 stands for a missing or unusable week, and current_week then stays as it is.
  const long long week = whole(game_attrs, "current_week", 0);
  // The limit is applied before the narrowing to int, so a huge stored number ends up as the last
  // week and does not wrap.
  if (week > 0) g.current_week = static_cast<int>(std::min<long long>(week, TimeManager::TOTAL_WEEKS));
  // An empty or missing activity leaves the event manager's own one untouched.
  const Value stored_event = dict(game_attrs, "hosting_event");
  if (EventManager* events = game_.event_manager(); events && !stored_event.empty())
    events->hosting_event = hosting_event(stored_event);
}

void SaveRestore::students(const Value& npc_attrs) {
  // Anything but an object counts as no students. Global's npcs receives the value when there is
  // no roster service or nothing is stored.
  const Value stored = npc_attrs.is_object() ? npc_attrs : Value::object();
  NPCManager* roster = game_.npc_manager();
  // A save without students (written before the roster existed) leaves the
  // roster alone; the main screen makes a full one when it opens.
  if (roster && !stored.empty()) roster->load_save_data(stored);
  else global_.npcs = stored;
}

bool SaveRestore::system_data(const Value& basic) {
  Global& g = global_;
  // Merged flag by flag, so a trigger missing from the record keeps its present value;
  // ui_tips_shown below is replaced as a whole.
  const Value triggers = flags_only(dict(basic, "npc_triggers_fired"));
  for (auto& [trigger, fired] : triggers.items()) g.npc_triggers_fired[trigger] = fired;
  const bool raised = idealist_cap(basic);
  if (get(basic, "ui_tips_shown").is_object()) g.ui_tips_shown = flags_only(get(basic, "ui_tips_shown"));
  weekly_tips(basic);
  courses(basic);

  g.transcript_history = dicts(basic, "transcript_history");
  g.ranking_students = dicts(basic, "ranking_students", g.ranking_students);
  g.total_credits = whole(basic, "total_credits", g.total_credits);
  g.initial_attrs_snapshot = dict(basic, "initial_attrs_snapshot", g.initial_attrs_snapshot);
  g.initial_other_attrs_snapshot = dict(basic, "initial_other_attrs_snapshot", g.initial_other_attrs_snapshot);
  g.last_term_attrs_snapshot = dict(basic, "last_term_attrs_snapshot", g.last_term_attrs_snapshot);
  g.last_term_other_attrs_snapshot = dict(basic, "last_term_other_attrs_snapshot", g.last_term_other_attrs_snapshot);
  g.last_term_total_credits = whole(basic, "last_term_total_credits", g.last_term_total_credits);
  // Has to follow the snapshot fields above, so that it works on what the record supplied.
  g.ensure_initial_snapshots();
  return raised;
}

// Returns whether the raise was applied so that restore() can set the marker afterwards.
bool SaveRestore::idealist_cap(const Value& basic) {
  // The stored cap already holds the raise once the marker is set, so the
  // raise happens once per run however often the run is loaded.
  if (!LifePhilosophyManager::is_active(game_, "idealist") || get_bool(basic, IDEALIST_MARKER, false)) return false;
  // With a stored cap of 100, the first load gives 120 and sets the marker. The next save stores
  // both, and later loads read 120 and add nothing.
  global_.family_feeling_max += IDEALIST_FEELING_RAISE;
  return true;
}

void SaveRestore::weekly_tips(const Value& basic) {
  TipsManager* tips = game_.tips_manager();
  if (!tips) return;
  // The tips are built anew; the list stored as current_week_tips is not read back. Only the read
  // state comes from the record, so it is applied after the rebuild.
  tips->refresh_weekly_tips();
  // Only a stored false marks the tips as read; a missing or wrongly typed flag leaves the state
  // the refresh gave them.
  if (get(basic, "has_unread_tips").is_boolean() && !get_bool(basic, "has_unread_tips", true))
    tips->mark_tips_as_read();
  // Emitted last so that listeners see the final read state.
  tips->tips_updated.emit();
}

void SaveRestore::courses(const Value& basic) {
  Global& g = global_;
  const Value stored = dict(basic, "course_selection");
  // The term itself follows the week (run_bounds).
  if (!stored.empty()) g.course_selection = merge_typed(g.course_selection, stored);
  // Scores are merged by course and copied unrounded; an entry that is not a number is skipped.
  const Value& scores = get(basic, "course_estimated_scores");
  if (scores.is_object())
    for (auto& [course, score] : scores.items())
      if (score.is_number()) g.course_estimated_scores[course] = score;
}

}  // namespace veltrano
