/*
 * Leads the player through hosting an event: an entry screen, a setup screen that gathers the
 * choices, and a status screen that shows the stages and invites students. The setup keeps its
 * choices in its own fields until confirm hands them to EventManager. From then on the status
 * screen reads the manager's record anew at each call, so it needs no updating of its own. Moves
 * from one screen to the next go through replace_with.
 */
#include "game/organisations/hosting_screens.h"

#include <fmt/printf.h>

#include <algorithm>

#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/events/event_manager.h"
#include "game/messages/tips_manager.h"
#include "game/people/npc_manager.h"
#include "game/people/relationship_actions.h"

namespace veltrano {

namespace {

// Opens another of the hosting screens in place of the one closing.
void replace_with(Game& game, engine::PopupModel& closing, const char* next) {
  // Without a TipsManager no new screen opens, but the current one still closes.
  if (TipsManager* tips = game.tips_manager()) tips->open_named(next);
  closing.close();
}

// Returns the manager's live record, not a copy. The empty object stands in when there is no
// manager, so callers can read fields with defaults and need no null check.
const Value& hosting_record(const Game& game) {
  const EventManager* events = game.event_manager();
  return events ? events->hosting_event : empty_object();
}

// A list that is absent or not an array contains nobody, so a record without invitations needs no
// special case.
bool listed(const Value& ids, const std::string& id) {
  return ids.is_array() && std::find(ids.begin(), ids.end(), Value(id)) != ids.end();
}

}  // namespace

// --- hosting_event_empty ------------------------------------------------------------

bool HostingEventEmpty::press(const std::string& control) {
  if (is_closed()) return false;
  if (control == "host") on_host_pressed();
  else if (control == "close") close();
  else return false;
  return true;
}

void HostingEventEmpty::on_host_pressed() { replace_with(game_, *this, HostingEventSetup::NAME); }

// --- hosting_event_setup ------------------------------------------------------------

std::vector<std::string> HostingEventSetup::controls() const {
  std::vector<std::string> names;
  for (const HostingType& type : HOSTING_TYPES) names.emplace_back(type.name);
  for (const HostingScale& scale : HOSTING_SCALES) names.emplace_back(scale.name);
  for (const char* control : {"budget-", "budget+", "headcount-", "headcount+", "confirm", "close"})
    names.emplace_back(control);
  return names;
}

// Both numbers start at their lower limit and change only through clamped steps, so they are in
// range even if the player confirms without touching them.
HostingEventSetup::HostingEventSetup(Game& game)
    : game_(game), budget_(HOSTING_MIN_BUDGET), headcount_(HOSTING_MIN_HEADCOUNT) {}

bool HostingEventSetup::press(const std::string& control) {
  if (is_closed()) return false;
  // Type and scale names are tried before the fixed controls, so neither may share a name with one
  // of those, or the button would stop working.
  if (hosting_type(control)) select_type(control);
  else if (std::any_of(HOSTING_SCALES.begin(), HOSTING_SCALES.end(),
                       [&](const HostingScale& scale) { return scale.name == control; }))
    select_scale(control);
  else if (control == "budget-") change_budget(-1);
  else if (control == "budget+") change_budget(+1);
  else if (control == "headcount-") change_headcount(-1);
  else if (control == "headcount+") change_headcount(+1);
  else if (control == "confirm") on_confirm_pressed();
  else if (control == "close") close();
  else return false;
  return true;
}

void HostingEventSetup::select_type(const std::string& type) {
  if (!hosting_type(type)) return;
  type_ = type;
  changed.emit();
}

void HostingEventSetup::select_scale(const std::string& scale) {
  // hosting_scale yields a scale rather than a null, so an unknown name shows itself by the result
  // bearing a different one.
  if (hosting_scale(scale).name != scale) return;
  scale_ = scale;
  changed.emit();
}

void HostingEventSetup::change_budget(int steps) {
  // steps is signed and counts whole budget steps. At a limit the value stays put, though changed
  // is still emitted.
  budget_ = std::clamp(budget_ + steps * HOSTING_BUDGET_STEP, HOSTING_MIN_BUDGET, HOSTING_MAX_BUDGET);
  changed.emit();
}

void HostingEventSetup::change_headcount(int steps) {
  headcount_ = std::clamp(headcount_ + steps, HOSTING_MIN_HEADCOUNT, HOSTING_MAX_HEADCOUNT);
  changed.emit();
}

void HostingEventSetup::on_confirm_pressed() {
  // Budget and headcount always hold a value, so type and scale are the two choices that can be
  // missing.
  if (type_.empty() || scale_.empty()) return float_tip(game_, "请选择类型和规模");
  EventManager* events = game_.event_manager();
  // If the manager turns the event down, the popup stays open with its choices intact.
  if (!events || !events->start_hosting_event(type_, scale_, budget_, headcount_)) return;
  request_redraw(game_);
  // Comes after the start has succeeded, so the status screen finds the new event's record when it
  // reads it.
  replace_with(game_, *this, HostingEventStatus::NAME);
}

Value HostingEventSetup::describe() const {
  return Value{{"kind", NAME}, {"type", type_}, {"scale", scale_}, {"budget", budget_}, {"headcount", headcount_}};
}

// --- hosting_event_status -----------------------------------------------------------

bool HostingEventStatus::finished() const {
  const EventManager* events = game_.event_manager();
  return events && events->hosting_stage() == HostingStage::FINISHED;
}

std::string HostingEventStatus::info_text() const {
  const Value& event = hosting_record(game_);
  return fmt::sprintf("类型: %s | 规模: %s | 预算: %d", get_str(event, "type"), get_str(event, "scale"),
                      get_int(event, "budget", HOSTING_MIN_BUDGET));
}

std::vector<HostingEventStatus::Row> HostingEventStatus::rows() const {
  const EventManager* events = game_.event_manager();
  // Stages are compared as integers, so the order of HostingStage has to follow the course of the
  // event.
  const int current = events ? static_cast<int>(events->hosting_stage()) : 0;
  const double progress = get_real(hosting_record(game_), "progress", 0.0);
  std::vector<Row> out;
  for (int stage = static_cast<int>(HostingStage::PLANNING); stage <= static_cast<int>(HostingStage::WAITING);
       ++stage) {
    // Each row starts as done and is changed only for the current stage or a later one. With the
    // second stage current, the first row stays done, the second shows its percentage and the
    // others read as not started. A current value above WAITING leaves all rows done.
    Row row{EventManager::get_stage_name(stage), "已完成", RowState::Done};
    if (stage == current) {
      // progress is a fraction and the cast cuts it: 0.456 shows as 45%.
      row.status = fmt::sprintf("进行中 (%d%%)", static_cast<int>(progress * 100));
      row.state = RowState::Current;
    } else if (stage > current) {
      row.status = "未开始";
      row.state = RowState::Later;
    }
    out.push_back(row);
  }
  return out;
}

std::string HostingEventStatus::invitee_text() const {
  const Value& invited = get(hosting_record(game_), "invited_npcs");
  const NPCManager* roster = game_.npc_manager();
  std::string names;
  // Ids that are not strings or that the roster does not know are skipped; if no name remains, the
  // text says that nobody is invited.
  if (invited.is_array() && roster)
    for (const Value& id : invited)
      if (const NPCData* npc = id.is_string() ? roster->get_npc(id.get<std::string>()) : nullptr)
        names += (names.empty() ? "" : "、") + npc->name;
  return names.empty() ? "已邀请: 无 (请前往NPC页面邀请)" : "已邀请: " + names;
}

const char* HostingEventStatus::Candidate::label() const {
  switch (state) {
    case InviteState::Invited: return "已邀请";
    case InviteState::Refused: return "已拒绝";
    // Open leaves the switch for the label below, the one that offers the invitation.
    case InviteState::Open: break;
  }
  return "邀请";
}

std::vector<HostingEventStatus::Candidate> HostingEventStatus::candidates() const {
  std::vector<Candidate> out;
  const NPCManager* roster = game_.npc_manager();
  if (!roster) return out;
  const Value& event = hosting_record(game_);
  for (const NPCData* npc : roster->get_known_npcs_sorted()) {
    Candidate candidate{npc->id, npc->name, npc->affection};
    // The invited list is tested first, so a student found in both lists counts as invited.
    if (listed(get(event, "invited_npcs"), npc->id)) candidate.state = InviteState::Invited;
    else if (listed(get(event, "refused_npcs"), npc->id)) candidate.state = InviteState::Refused;
    out.push_back(std::move(candidate));
  }
  return out;
}

void HostingEventStatus::invite(const std::string& npc_id) {
  // The outcome is not looked at here: changed is emitted either way, and candidates() then reads
  // each student's state from the record again.
  RelationshipActions(game_).invite(npc_id);
  changed.emit();
}

std::vector<std::string> HostingEventStatus::controls() const {
  std::vector<std::string> out{"close"};
  for (const Candidate& candidate : candidates()) out.push_back(INVITE_PREFIX + candidate.id);
  return out;
}

bool HostingEventStatus::press(const std::string& control) {
  if (is_closed()) return false;
  if (control == "close") {
    close();
    return true;
  }
  const std::string_view prefix = INVITE_PREFIX;
  // rfind with position 0 matches only at the very start, which makes it a prefix test. What
  // follows the prefix is the student's id, as controls() built it.
  if (control.rfind(prefix, 0) != 0) return false;
  invite(control.substr(prefix.size()));
  // True means that the control was recognised, not that the student accepted.
  return true;
}

Value HostingEventStatus::describe() const {
  Value rows_out = Value::array();
  for (const Row& row : rows()) rows_out.push_back(row.stage + " " + row.status);
  Value students = Value::array();
  for (const Candidate& candidate : candidates())
    students.push_back(Value{{"id", candidate.id}, {"name", candidate.name}, {"affection", candidate.affection},
                             {"button", candidate.label()}});
  Value out{{"kind", NAME}, {"info", info_text()}, {"rows", rows_out}, {"invited", invitee_text()},
            {"students", students}, {"hold", hold_text()}};
  // The hint appears only once the event has reached its finished stage.
  if (finished()) out["hint"] = HOLD_HINT;
  return out;
}

}  // namespace veltrano
