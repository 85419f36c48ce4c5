// Meeting the other students: roommates on the first visit to the dorm,
// classmates on the first visit to the academy, and the plaza's two kinds of
// chance meeting.
#include <string>

#include "game/data/data_manager.h"
#include "game/core/game.h"
#include "game/messages/markup.h"
#include "game/people/npc_manager.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

// Used when the trigger's entry gives no count, or one of zero or less.
constexpr int DEFAULT_NPC_COUNT = 5;
constexpr const char* PLAZA_NEW_TEXT = "你认识了{npc_name}，和他开心的聊了一会，好感度+5";
constexpr const char* PLAZA_MEET_TEXT = "你偶遇了{npc_name}，和他开心的聊了一会，好感度+5";

std::string with_name(std::string text, const std::string& name) {
  // Messages are drawn as rich text: a name opens no marker of its own.
  const std::string escaped = markup::escape_name(name);
  static constexpr std::string_view PLACEHOLDER = "{npc_name}";
  // The search goes on behind the inserted name, so a name that held the placeholder itself could
  // not be replaced again without end.
  for (std::size_t at = text.find(PLACEHOLDER); at != std::string::npos;
       at = text.find(PLACEHOLDER, at + escaped.size()))
    text.replace(at, PLACEHOLDER.size(), escaped);
  return text;
}

// The students' names, escaped, joined by "、".
std::string names_of(const Value& students) {
  std::string out;
  for (const Value& student : students) {
    if (!out.empty()) out += "、";
    out += markup::escape_name(get_str(student, "name"));
  }
  return out;
}

Value result(bool success, std::string message, Value new_npcs = Value::array()) {
  return Value{{"success", success}, {"message", std::move(message)}, {"new_npcs", std::move(new_npcs)}};
}

}  // namespace

Value NPCManager::trigger_npc_encounter(const std::string& trigger_type) {
  const DataManager* data = game_.data_manager();
  // A trigger without configuration gives an empty object, which lacks even the `success` field
  // that the other outcomes carry.
  if (!data || !has(data->npc_triggers, trigger_type)) return Value::object();
  const Value& stored = data->get_npc_trigger_config(trigger_type);
  const Value& entry = stored.is_object() ? stored : empty_object();

  if (trigger_type == "first_dorm" || trigger_type == "first_academy") {
    long long count = get_int(entry, "npc_count", DEFAULT_NPC_COUNT);
    if (count <= 0) count = DEFAULT_NPC_COUNT;
    std::string gender;
    if (trigger_type == "first_dorm") {
      const Global* global = game_.global();
      // Roommates share the player's gender; with no Global to ask, they are male. For the academy
      // `gender` stays empty, which pick_unknown_npcs takes as either.
      gender = global && global->player_sex != "男" ? NPCData::FEMALE : NPCData::MALE;
    }
    const Value met = meet_new_students(entry, static_cast<int>(count), gender);
    // With nobody left to meet, the result still counts as a success, but the diary gets no entry.
    if (const std::string names = names_of(get(met, "new_npcs")); !names.empty())
      note_in_diary(game_, DiaryKind::Encounter, trigger_type == "first_dorm" ? "认识了室友" : "认识了同学", names);
    return met;
  }
  if (trigger_type == "plaza_stroll_new" || trigger_type == "plaza_stroll_meet") {
    const Value met = trigger_type == "plaza_stroll_new" ? plaza_new(entry) : plaza_meet(entry);
    // The title follows what happened rather than the trigger, because plaza_meet turns into a
    // first meeting when nobody is known yet.
    if (get_bool(met, "success"))
      note_in_diary(game_, DiaryKind::Encounter, entry_count(get(met, "new_npcs")) > 0 ? "结识新同学" : "偶遇同学",
                    get_str(met, "message"));
    return met;
  }
  game_.log().errorf("未知的同学相遇类型: %s", trigger_type);
  return result(false, "");
}

Value NPCManager::meet_new_students(const Value& entry, int count, const std::string& gender) {
  // The roster is made on the first such visit if it is still empty, so there is someone to pick
  // from.
  if (npcs_.empty()) generate_initial_npcs();
  Value met = Value::array();
  for (NPCData* npc : pick_unknown_npcs(count, gender)) {
    // Must come before to_value, so that the returned record already shows the student as known
    // and with the meeting's affection.
    get_to_know(*npc);
    met.push_back(npc->to_value());
  }
  return result(true, get_str(entry, "popup_text", ""), std::move(met));
}

Value NPCManager::plaza_new(const Value& entry) {
  const std::vector<NPCData*> picked = pick_unknown_npcs(1);
  // Everyone is known already: the caller learns this from `reason`, since the message is empty.
  if (picked.empty()) {
    Value out = result(false, "");
    out["reason"] = "no_new_npc";
    return out;
  }
  NPCData& npc = *picked.front();
  get_to_know(npc);
  return result(true, with_name(get_str(entry, "popup_text", PLAZA_NEW_TEXT), npc.name), Value::array({npc.to_value()}));
}

Value NPCManager::plaza_meet(const Value& entry) {
  std::vector<NPCData*> known;
  for (NPCData& npc : npcs_)
    if (npc.counts_as_known()) known.push_back(&npc);
  // Nobody to run into, so this becomes a first meeting with the texts of the other trigger's
  // entry. Without data, the built-in text serves.
  if (known.empty()) {
    const DataManager* data = game_.data_manager();
    const Value& stored = data ? data->get_npc_trigger_config("plaza_stroll_new") : empty_object();
    return plaza_new(stored.is_object() ? stored : empty_object());
  }
  // The reference outlives the affection change below, which looks the same student up by id and
  // does not alter the roster's size.
  NPCData& npc = *known[game_.rng().pick_index(known.size())];
  increase_affection(npc.id, get_int(entry, "affection_change", MEETING_AFFECTION));
  return result(true, with_name(get_str(entry, "popup_text", PLAZA_MEET_TEXT), npc.name));
}

bool NPCManager::should_trigger_plaza_encounter() { return game_.rng().randf() < 0.5; }

// With no acquaintance yet, a new student is certain and no number is drawn; otherwise the chance
// is 3 in 10.
bool NPCManager::should_meet_new_npc() {
  for (const NPCData& npc : npcs_)
    if (npc.counts_as_known()) return game_.rng().randf() < 0.3;
  return true;
}

}  // namespace veltrano
