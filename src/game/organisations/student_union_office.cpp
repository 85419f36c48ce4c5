/*
 * Presents the student union as a popup with three panels: joining, member and expelled. The panel
 * is not stored but worked out from the union on each call, so texts, controls and accepted
 * presses follow the union's state. Presses are handed to the StudentUnionManager, which applies
 * the rules and emits its changed signal; the office passes that on as its own so the view
 * redraws. The office keeps no copy of the career's numbers.
 */
#include "game/organisations/student_union_office.h"

#include <fmt/printf.h>

#include "game/core/game.h"
#include "game/organisations/student_union_manager.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

long long reputation(const Game& game) {
  const Global* global = game.global();
  return global ? global->other_int("reputation") : 0;
}

// Joining leaves the switch and shares the final return, which also covers a value outside the
// enum.
const char* panel_name(StudentUnionOffice::Panel panel) {
  switch (panel) {
    case StudentUnionOffice::Panel::Expelled: return "expelled";
    case StudentUnionOffice::Panel::Member: return "member";
    case StudentUnionOffice::Panel::Joining: break;
  }
  return "joining";
}

}  // namespace

// The office listens to the union until it closes. A host may free the model
// only after the game is gone, so nothing is undone in the destructor.
StudentUnionOffice::StudentUnionOffice(Game& game, StudentUnionManager& union_manager)
    : game_(game), union_(union_manager) {
  // The weak pointer tells whether the office still exists: if it was freed without being closed,
  // the lock fails and the callback does not touch this.
  connection_ = union_.changed.connect([this, alive = std::weak_ptr<int>(alive_)] {
    if (alive.lock()) changed.emit();
  });
  // The union is fetched from the game again rather than through union_, so closing does nothing
  // when the game no longer has a manager.
  closed_signal.connect([this] {
    if (StudentUnionManager* open_union = game_.student_union_manager()) open_union->changed.disconnect(connection_);
  });
}

// Expulsion is tested first because an expelled student is also no longer joined, and would
// otherwise be shown the joining panel.
StudentUnionOffice::Panel StudentUnionOffice::panel() const {
  if (union_.is_kicked_out()) return Panel::Expelled;
  return union_.is_joined() ? Panel::Member : Panel::Joining;
}

std::string StudentUnionOffice::condition_text() const {
  return fmt::sprintf("所需声望 %d / %d", reputation(game_), StudentUnionManager::JOIN_REPUTATION);
}

bool StudentUnionOffice::condition_met() const { return union_.can_join(); }

std::string StudentUnionOffice::work_count_text() const {
  return fmt::sprintf("本学期工作: %d (本周: %d/%d)", union_.get_semester_work_count(), union_.get_weekly_work_count(),
                      StudentUnionManager::WORKS_PER_WEEK);
}

long long StudentUnionOffice::experience_max() const { return union_.position_row().experience_max; }

long long StudentUnionOffice::experience_value() const {
  // At the top the bar stays full.
  if (union_.get_position() == StudentUnionManager::TOP_POSITION) return experience_max();
  return union_.get_experience();
}

// Experience is not capped at the bar's maximum, so a member who has 120 and is not yet promoted
// reads "120/100".
std::string StudentUnionOffice::experience_label() const {
  if (union_.get_position() == StudentUnionManager::TOP_POSITION) return "MAX";
  return fmt::sprintf("%d/%d", union_.get_experience(), experience_max());
}

// The top position gets a suffix on its name; the progress range is in percent, such as 10~15 for
// the first position.
std::vector<std::string> StudentUnionOffice::bonus_lines() const {
  const auto& row = union_.position_row();
  const bool top = union_.get_position() == StudentUnionManager::TOP_POSITION;
  return {fmt::sprintf("当前职位: %s", top ? std::string(row.name) + " (最高职位)" : std::string(row.name)),
          fmt::sprintf("每周声望 +%d", row.weekly_reputation),
          fmt::sprintf("每周活动进度 +%d~%d", row.progress_min, row.progress_max)};
}

// Experience is also required, but it appears in the experience label instead of here.
std::string StudentUnionOffice::promotion_text() const {
  const int position = union_.get_position();
  if (position == StudentUnionManager::TOP_POSITION) return "晋升条件:\n无 (已达最高职位)";
  const auto& needs = StudentUnionManager::PROMOTION[static_cast<std::size_t>(position)];
  std::string text = fmt::sprintf("晋升条件:\n声望 %d/%d", reputation(game_), needs.reputation);
  // The first promotion needs no hosted event, so its text ends with the line 声望 x/500.
  if (needs.hosted_activities > 0)
    text += fmt::sprintf("\n举办活动 %d/%d", union_.get_hosted_activities_count(), needs.hosted_activities);
  return text;
}

// Visibility depends on the position alone. A visible button can be pressed before the conditions
// are met, and the union then answers with a tip.
bool StudentUnionOffice::promote_visible() const {
  return union_.get_position() < StudentUnionManager::TOP_POSITION;
}

bool StudentUnionOffice::promote_highlighted() const { return union_.can_promote(); }

std::string StudentUnionOffice::text() const {
  switch (panel()) {
    case Panel::Expelled: return EXPELLED_TEXT;
    case Panel::Member: return work_count_text();
    case Panel::Joining: break;
  }
  return condition_text();
}

// These lists must agree with the conditions in press, which checks the panel again for each name.
std::vector<std::string> StudentUnionOffice::controls() const {
  switch (panel()) {
    case Panel::Expelled: return {"close"};
    case Panel::Member:
      if (promote_visible()) return {"work", "promote", "close"};
      return {"work", "close"};
    case Panel::Joining: break;
  }
  return {"join", "close"};
}

// True means the control belonged to the panel shown, not that the union agreed: joining with too
// little reputation still returns true. The panel is read once, before the action can change it.
bool StudentUnionOffice::press(const std::string& control) {
  if (is_closed()) return false;
  const Panel shown = panel();
  if (control == "close") close();
  else if (control == "join" && shown == Panel::Joining) union_.join();
  else if (control == "work" && shown == Panel::Member) union_.work();
  else if (control == "promote" && shown == Panel::Member && promote_visible()) union_.promote();
  else return false;
  return true;
}

Value StudentUnionOffice::describe() const {
  Value out{{"kind", NAME}, {"panel", panel_name(panel())}};
  switch (panel()) {
    case Panel::Expelled: out["text"] = EXPELLED_TEXT; break;
    case Panel::Joining:
      out["condition"] = condition_text();
      out["condition_met"] = condition_met();
      break;
    case Panel::Member:
      out["work_count"] = work_count_text();
      out["experience"] = experience_label();
      out["bonus"] = bonus_lines();
      out["promotion"] = promotion_text();
      // "bright" means a promotion would succeed now, "plain" that the button shows but conditions
      // are unmet, and "hidden" that the top is reached.
      out["promote"] = promote_visible() ? (promote_highlighted() ? "bright" : "plain") : "hidden";
      break;
  }
  return out;
}

}  // namespace veltrano
