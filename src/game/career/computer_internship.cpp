/*
 * Shows the market's jobs as tiles and sends an application for the one pressed. The constructor
 * either closes the popup with a tip or fills the list through rebuild; make_tile turns a job into
 * display text, and mark_status sets its button from the applications and the current job in the
 * internship data. After an application the tiles stay and mark_status runs over them again, so
 * the buttons follow the stored record rather than the press itself.
 */
#include "game/career/computer_internship.h"

#include <fmt/printf.h>

#include <algorithm>
#include <utility>

#include "game/career/desk_controls.h"
#include "game/career/internship_manager.h"
#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

constexpr std::string_view APPLY = "apply:";

// The names a job tile uses; 品德 and 外语 never appear in a requirement.
constexpr std::pair<std::string_view, std::string_view> TILE_LABELS[] = {
    {"zhishang", "智商"}, {"sheji", "设计"},   {"qingshang", "情商"}, {"guanli", "管理"}, {"shenmei", "审美"},
    {"jisuanji", "计算机"}, {"tizhi", "体质"}, {"yongqi", "勇气"},    {"xiezuo", "写作"}, {"yinyue", "音乐"},
    {"ganshou", "感受"},  {"meili", "魅力"},   {"biaoyan", "表演"},   {"yundong", "运动"},
};

}  // namespace

std::string ComputerInternship::attribute_label(const std::string& key) {
  for (const auto& [k, label] : TILE_LABELS)
    if (k == key) return std::string(label);
  return key;
}

ComputerInternship::ComputerInternship(Game& game) : game_(game) {
  const Global* global = game_.global();
  // A missing Global is caught before its week is read. A locked list closes without tiles, and
  // the desk tests is_closed to keep it from being shown.
  if (!global || global->current_week < InternshipManager::UNLOCK_WEEK) {
    float_tip(game_, LOCKED_TIP);
    close();
    return;
  }
  rebuild();
}

void ComputerInternship::rebuild() {
  tiles_.clear();
  if (InternshipManager* market = game_.internship_manager())
    for (const Value& job : market->get_job_list()) tiles_.push_back(make_tile(job));
  changed.emit();
}

ComputerInternship::JobTile ComputerInternship::make_tile(const Value& job) const {
  JobTile tile;
  // The whole job is kept because apply_for_job takes it and mark_status reads its id.
  tile.job = job;
  tile.position = get_str(job, "position");
  tile.wage = fmt::sprintf("日薪: %d", get_int(job, "salary", 0));
  tile.requirements.push_back(fmt::sprintf("学历: %s", get_str(job, "school_req_text")));
  const Value& requirements = get(job, "requirements");
  // Attributes follow the school line, so requirements of {"zhishang": 60} add "智商 ≥ 60" as the
  // second line. Without an object the tile has the school line alone.
  if (requirements.is_object())
    for (const auto& [key, value] : requirements.items())
      tile.requirements.push_back(fmt::sprintf("%s ≥ %d", attribute_label(key), to_int(value)));

  mark_status(tile);
  return tile;
}

void ComputerInternship::mark_status(JobTile& tile) const {
  const std::string id = get_str(tile.job, "id");
  // Requires a Global; the constructor calls rebuild only when there is one.
  const Value& record = game_.global()->internship_data;
  const Value& applications = get(record, "applications");
  const bool applied = std::any_of(applications.begin(), applications.end(),
                                   [&](const Value& a) { return get_str(a, "id") == id; });
  const bool employed = get_str(get(record, "current_job"), "id") == id;
  // Applied wins over employed: a job found in both records shows 已投递. Either one rules out a new
  // application.
  tile.button = applied ? APPLIED_TEXT : employed ? EMPLOYED_TEXT : APPLY_TEXT;
  tile.can_apply = !applied && !employed;
}

void ComputerInternship::on_apply_pressed(std::size_t index) {
  InternshipManager* market = game_.internship_manager();
  if (!market || index >= tiles_.size() || !tiles_[index].can_apply) return;
  if (market->apply_for_job(tiles_[index].job)) float_tip(game_, APPLIED_TIP);
  // Applying leaves the day's jobs as they are: only the buttons change.
  for (JobTile& tile : tiles_) mark_status(tile);
  changed.emit();
}

std::vector<std::string> ComputerInternship::controls() const {
  std::vector<std::string> out;
  // The number is the tile's position, not a running count: if the middle one of three tiles
  // cannot apply, the controls are "apply:0" and "apply:2".
  for (std::size_t i = 0; i < tiles_.size(); ++i)
    if (tiles_[i].can_apply) out.push_back(indexed_control_name(APPLY, i));
  out.push_back("close");
  return out;
}

bool ComputerInternship::press(const std::string& control) {
  if (is_closed()) return false;
  if (control == "close") {
    close();
    return true;
  }
  const auto i = indexed_control(control, APPLY);
  if (!i || *i >= tiles_.size() || !tiles_[*i].can_apply) return false;
  on_apply_pressed(*i);
  return true;
}

Value ComputerInternship::describe() const {
  Value jobs = Value::array();
  for (const JobTile& tile : tiles_)
    jobs.push_back(Value{{"position", tile.position}, {"wage", tile.wage}, {"requirements", tile.requirements},
                         {"button", tile.button}});
  return Value{{"kind", name()}, {"jobs", jobs}};
}

}  // namespace veltrano
