/*
 * Builds the two relationship screens as views that are marked stale by a redraw and read the game
 * again only when a getter is next called. Pressing a tile in the list stores that student's id in
 * the global state and opens a detail, which takes the id from there when constructed. Presses on
 * the detail go to its relationship actions, and a successful one makes it stale again. Both
 * screens hand out a weak reference to their alive_ token, so that callbacks outliving a screen do
 * nothing.
 */
#include "game/people/npc_screens.h"

#include <fmt/printf.h>

#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/core/screen_names.h"
#include "game/data/data_manager.h"
#include "game/messages/tips_manager.h"
#include "game/people/npc_manager.h"
#include "game/state/global.h"

namespace veltrano {

// Copies what a screen shows, so a card stays readable after the roster pointer it was made from
// stops holding.
NpcCard NpcCard::of(const NPCData& npc) {
  return NpcCard{npc.id, npc.name, npc.gender, npc.affection, veltrano::affection_colour(npc.affection),
                 npc.face_parts()};
}

Value NpcCard::face() const { return NPCData::face_record(face_parts); }

Value NpcCard::describe() const {
  return Value{{"id", id}, {"name", name}, {"gender", gender}, {"affection", affection}};
}

// A closed screen stays with the host that showed it (which may outlive the
// game): it stops listening when it closes, and never reaches back into the
// game when it is freed.
void follow_redraws(Game& game, engine::PopupModel& screen, const std::shared_ptr<int>& alive,
                    std::function<void()> refresh) {
  // The token is held weakly because `refresh` captures a bare pointer to its screen: once the
  // screen is freed the lock fails and that pointer is not touched.
  const auto connection = game.redraw_requested.connect([alive = std::weak_ptr<int>(alive), refresh] {
    if (alive.lock()) refresh();
  });
  screen.closed_signal.connect([&game, connection] { game.redraw_requested.disconnect(connection); });
}

// --- the list ----------------------------------------------------------------------

NpcRelationship::NpcRelationship(Game& game) : game_(game) {
  follow_redraws(game_, *this, alive_, [this] { refresh(); });
  refresh();
}

void NpcRelationship::refresh() {
  // Stale is set before the signal goes out, so a listener that reads the screen at once gets
  // fresh data. The detail's refresh keeps the same order.
  stale_ = true;
  changed.emit();
}

// Const, with mutable fields behind it, because the getters and describe() reach it. Several
// redraws between two reads cost a single reading of the roster.
void NpcRelationship::read_if_stale() const {
  if (!stale_) return;
  stale_ = false;
  strip_ = ResourceStrip::read(game_);
  students_.clear();
  if (const NPCManager* npcs = game_.npc_manager()) {
    const std::vector<const NPCData*> known = npcs->get_known_npcs_sorted();
    students_.reserve(known.size());
    for (const NPCData* npc : known) students_.push_back(NpcCard::of(*npc));
  }
}

const ResourceStrip& NpcRelationship::strip() const {
  read_if_stale();
  return strip_;
}

const std::vector<NpcCard>& NpcRelationship::students() const {
  read_if_stale();
  return students_;
}

// The viewing id must be set before the detail is made, since its constructor reads it. Without a
// tips manager or global state nothing opens.
void NpcRelationship::open_student(const std::string& npc_id) {
  auto* tips = game_.tips_manager();
  if (!tips || !game_.global()) return;
  game_.global()->set_current_viewing_npc_id(npc_id);
  auto detail = std::make_shared<NpcDetail>(game_);
  // The action is stored inside the detail itself, so a shared pointer here would make the detail
  // own itself and never be freed. The list is guarded by its own token, as it may be gone by the
  // time the player goes back.
  std::weak_ptr<NpcDetail> opened = detail;
  detail->back_action.set([this, alive = std::weak_ptr<int>(alive_), opened] {
    if (alive.lock()) refresh();
    if (auto d = opened.lock()) d->close();
  });
  tips->open(detail);
}

void NpcRelationship::on_back_pressed() {
  back_action.run([this] { change_screen_at_frame_end(game_, screen_names::MAIN); });
  close();
}

std::vector<std::string> NpcRelationship::controls() const {
  std::vector<std::string> out;
  ResourceStrip::add_controls(out);
  for (const NpcCard& card : students()) out.push_back(STUDENT_PREFIX + card.id);
  out.emplace_back("back");
  return out;
}

bool NpcRelationship::press(const std::string& control) {
  if (ResourceStrip::press(game_, control)) return true;
  if (control == "back") return on_back_pressed(), true;
  // True only when the prefix stands at the very start: "npc:abc" gives the id "abc". An unknown
  // id or an unmet student falls through to false.
  if (control.rfind(STUDENT_PREFIX, 0) == 0) {
    // Every student the player knows has a tile. Asked of the roster, not
    // of the tiles: each return from a detail leaves them to be made again.
    const std::string id = control.substr(std::string_view(STUDENT_PREFIX).size());
    const NPCManager* npcs = game_.npc_manager();
    const NPCData* npc = npcs ? npcs->get_npc(id) : nullptr;
    if (npc && npc->counts_as_known()) return open_student(id), true;
  }
  return false;
}

Value NpcRelationship::describe() const {
  Value list = Value::array();
  for (const NpcCard& card : students()) list.push_back(card.describe());
  Value out{{"strip", strip().describe()}, {"students", std::move(list)}};
  if (empty_visible()) out["empty"] = EMPTY_TEXT;
  return out;
}

// --- one student -------------------------------------------------------------------

NpcDetail::NpcDetail(Game& game) : game_(game), actions_(game) {
  const Global* global = game_.global();
  // The id is fixed here for the life of the screen; a later change of the viewing id does not
  // move it to another student. With no id set, the first student in roster order is shown, and an
  // empty roster leaves the id empty.
  npc_id_ = global ? global->get_current_viewing_npc_id() : "";
  if (const NPCManager* npcs = game_.npc_manager(); npcs && npc_id_.empty() && npcs->size() > 0)
    npc_id_ = npcs->npcs().front().id;
  follow_redraws(game_, *this, alive_, [this] { refresh(); });
  refresh();
}

void NpcDetail::refresh() {
  stale_ = true;
  changed.emit();
}

void NpcDetail::read_if_stale() const {
  if (!stale_) return;
  stale_ = false;
  strip_ = ResourceStrip::read(game_);
  const NPCManager* npcs = game_.npc_manager();
  const NPCData* npc = npcs ? npcs->get_npc(npc_id_) : nullptr;
  // A student missing from the roster resets the card to an empty one, so nothing of an earlier
  // reading remains.
  card_ = npc ? NpcCard::of(*npc) : NpcCard{};
  soul_mate_ = npc && !npcs->soul_mate_id().empty() && npcs->soul_mate_id() == npc->id;
  soul_mate_text_ = soul_mate_ ? fmt::sprintf("%s现在是你的灵魂伴侣", npc->is_female() ? "她" : "他") : "";
  specialty_text_.clear();
  if (npc) {
    const DataManager* data = game_.data_manager();
    // The specialty's own key stands in for the display name when there is no data manager.
    specialty_text_ = data ? get_str(data->get_attribute_config(npc->specialty), "display_name", npc->specialty)
                           : npc->specialty;
  }
}

bool NpcDetail::has_student() const {
  const NPCManager* npcs = game_.npc_manager();
  return npcs && npcs->get_npc(npc_id_);
}

const NpcCard& NpcDetail::student() const {
  read_if_stale();
  return card_;
}

const std::string& NpcDetail::specialty_text() const {
  read_if_stale();
  return specialty_text_;
}

const std::string& NpcDetail::soul_mate_text() const {
  read_if_stale();
  return soul_mate_text_;
}

const char* NpcDetail::confess_label() const {
  read_if_stale();
  return soul_mate_ ? BREAK_UP_LABEL : CONFESS_LABEL;
}

const ResourceStrip& NpcDetail::strip() const {
  read_if_stale();
  return strip_;
}

void NpcDetail::on_invite_pressed() {
  if (has_student()) actions_.invite(npc_id_);
}

void NpcDetail::on_date_pressed() {
  // Refreshes only when the action reports success; a refused date or gift leaves the reading as
  // it was.
  if (has_student() && actions_.date(npc_id_)) refresh();
}

void NpcDetail::on_gift_pressed() {
  if (has_student() && actions_.give_gift(npc_id_)) refresh();
}

void NpcDetail::on_confess_pressed() {
  if (!has_student() || confession_in_progress_) return;
  // Set before the call, so that a callback run at once can clear it again. Until the callback
  // comes, controls() leaves out "confess" and press() refuses it, which keeps a second confession
  // from starting.
  confession_in_progress_ = true;
  actions_.confess_or_break_up(npc_id_, [this, alive = std::weak_ptr<int>(alive_)] {
    if (!alive.lock()) return;
    confession_in_progress_ = false;
    refresh();
  });
}

void NpcDetail::on_back_pressed() {
  // Opened by anyone else, the detail goes back to the list.
  back_action.run([this] {
    if (auto* tips = game_.tips_manager()) tips->open_named(NpcRelationship::NAME);
  });
  close();
}

std::vector<std::string> NpcDetail::controls() const {
  std::vector<std::string> out;
  if (has_student()) {
    ResourceStrip::add_controls(out);
    out.insert(out.end(), {"invite", "date", "gift"});
    if (!confession_in_progress_) out.emplace_back("confess");
  }
  out.emplace_back("back");
  return out;
}

bool NpcDetail::press(const std::string& control) {
  // The order matters: "back" is tested before the second roster check, so a detail without a
  // student can still be left, while the strip and the other buttons need one.
  if (has_student() && ResourceStrip::press(game_, control)) return true;
  if (control == "back") return on_back_pressed(), true;
  if (!has_student()) return false;
  if (control == "invite") return on_invite_pressed(), true;
  if (control == "date") return on_date_pressed(), true;
  if (control == "gift") return on_gift_pressed(), true;
  if (control == "confess" && !confession_in_progress_) return on_confess_pressed(), true;
  return false;
}

Value NpcDetail::describe() const {
  if (!has_student()) return Value::object();
  Value out = student().describe();
  out["specialty"] = specialty_text();
  out["confess"] = confess_label();
  if (!soul_mate_text().empty()) out["soul_mate"] = soul_mate_text();
  out["strip"] = strip().describe();
  return out;
}

}  // namespace veltrano
