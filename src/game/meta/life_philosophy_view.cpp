/*
 * Shows the philosophy options in rows and lets the player choose among them. The view stores no
 * choices: each build of the rows asks LifePhilosophyManager what is chosen and which groups are
 * open. Pressing an option opens its details through the tips manager, and the button there makes
 * the choice through LifePhilosophyManager. When the details close, the view emits its change
 * signal so that the new state is read.
 */
#include "game/meta/life_philosophy_view.h"

#include <fmt/printf.h>

#include "game/core/game.h"
#include "game/messages/tips_manager.h"
#include "game/state/life_philosophy.h"

namespace veltrano {

namespace {

// The id is part of the file name: an option "x" looks for UI/new_ui/x_icon.png.
std::string icon_of(Game& game, std::string_view option_id) {
  const std::string path = "UI/new_ui/" + std::string(option_id) + "_icon.png";
  return game.resources().exists(path) ? path : "";
}

const char* look_name(LifePhilosophyView::Look look) {
  switch (look) {
    case LifePhilosophyView::Look::Closed: return "closed";
    case LifePhilosophyView::Look::NotChosen: return "not_chosen";
    // Normal has no case of its own, so a look added later is reported as "normal" until it gets
    // one.
    default: return "normal";
  }
}

}  // namespace

LifePhilosophyView::LifePhilosophyView(Game& game) : game_(game) {}

std::string LifePhilosophyView::total_text() const {
  return fmt::sprintf("当前属性总和 %d", LifePhilosophyManager::get_total_attributes(game_));
}

std::vector<LifePhilosophyView::Row> LifePhilosophyView::rows() const {
  std::vector<Row> rows;
  for (std::size_t g = 0; g < LifePhilosophyManager::GROUPS.size(); ++g) {
    const PhilosophyGroup& group = LifePhilosophyManager::GROUPS[g];
    const int index = static_cast<int>(g);
    const std::string chosen = LifePhilosophyManager::get_selected_option(game_, index);
    const bool open = LifePhilosophyManager::is_group_open(game_, index);
    Row row{fmt::sprintf("达到属性值 %d", group.unlock_score), {}};
    for (const PhilosophyOption& option : group.options) {
      // A choice outranks the group's score. Once an option is chosen it stays Normal and the
      // others are NotChosen, whether or not the group is open; Closed appears only while nothing
      // is chosen.
      Look look = Look::Normal;
      if (!chosen.empty() && chosen != option.id) look = Look::NotChosen;
      else if (chosen.empty() && !open) look = Look::Closed;
      row.items.push_back({std::string(option.id), std::string(option.name), icon_of(game_, option.id), look});
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::string> LifePhilosophyView::controls() const {
  std::vector<std::string> out;
  for (const PhilosophyGroup& group : LifePhilosophyManager::GROUPS)
    for (const PhilosophyOption& option : group.options) out.push_back(OPTION_PREFIX + std::string(option.id));
  out.emplace_back("close");
  return out;
}

bool LifePhilosophyView::press(const std::string& control) {
  if (control == "close") {
    close();
    return true;
  }
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  if (control.rfind(OPTION_PREFIX, 0) != 0) return false;
  const std::string id = control.substr(std::string(OPTION_PREFIX).size());
  // An unknown id is refused here, so the press reports false instead of counting as handled.
  if (!LifePhilosophyManager::find_option(id)) return false;
  open_option(id);
  return true;
}

void LifePhilosophyView::open_option(const std::string& option_id) {
  int group = -1;
  // The lookup also fills in the group index, which the details need to ask about the group's
  // choice and score.
  const PhilosophyOption* option = LifePhilosophyManager::find_option(option_id, &group);
  TipsManager* tips = game_.tips_manager();
  if (!option || !tips) return;
  auto detail = std::make_shared<LifePhilosophyDetailPopup>(game_, *option, group);
  // A choice made in the details shows here once they close.
  std::weak_ptr<int> alive = alive_;
  // The lambda holds a bare pointer to this view, and the popup may close after the view is gone.
  // alive_ is destroyed with the view, so a failed lock means the pointer must not be used.
  detail->closed_signal.connect([this, alive] {
    if (alive.lock()) changed.emit();
  });
  tips->open(detail);
}

Value LifePhilosophyView::describe() const {
  Value rows_out = Value::array();
  for (const Row& row : rows()) {
    Value items = Value::array();
    for (const Item& item : row.items)
      items.push_back(Value{{"id", item.id}, {"name", item.name}, {"look", look_name(item.look)}});
    rows_out.push_back(Value{{"header", row.header}, {"items", items}});
  }
  return Value{{"kind", NAME}, {"total", total_text()}, {"rows", rows_out}};
}

// --- details -----------------------------------------------------------------------

LifePhilosophyDetailPopup::LifePhilosophyDetailPopup(Game& game, const PhilosophyOption& option, int group_index)
    : game_(game), option_(option), title_(option.name), group_(group_index) {}

const std::string& LifePhilosophyDetailPopup::title() const { return title_; }

std::string LifePhilosophyDetailPopup::text() const { return std::string(option_.desc); }

std::string LifePhilosophyDetailPopup::effect_text() const { return "效果：" + std::string(option_.effect_desc); }

// The choice is looked at before the score: this option chosen, then another one chosen, and only
// without any choice does the open state of the group decide.
std::string LifePhilosophyDetailPopup::button_text() const {
  const std::string chosen = LifePhilosophyManager::get_selected_option(game_, group_);
  if (chosen == option_.id) return "已激活";
  if (!chosen.empty()) return "不可激活";
  return LifePhilosophyManager::is_group_open(game_, group_) ? "激活" : "未解锁";
}

// The caption doubles as the state, so the text compared here must stay the same as the one
// button_text returns.
bool LifePhilosophyDetailPopup::button_enabled() const { return button_text() == "激活"; }

std::vector<std::string> LifePhilosophyDetailPopup::controls() const {
  if (button_enabled()) return {ACTIVATE, "close"};
  return {"close"};
}

bool LifePhilosophyDetailPopup::press(const std::string& control) {
  if (control == "close") {
    close();
    return true;
  }
  if (control != ACTIVATE || !button_enabled()) return false;
  on_activate_pressed();
  return true;
}

void LifePhilosophyDetailPopup::on_activate_pressed() {
  // Tested again because this method is public and can be called without going through press.
  if (is_closed() || !button_enabled()) return;
  // A refused choice leaves the popup open and shows no message.
  if (!LifePhilosophyManager::set_selected_option(game_, group_, option_.id)) return;
  if (TipsManager* tips = game_.tips_manager()) tips->show_float("已选择人生观：" + title_);
  // Closing comes after the choice is stored, so a view that redraws on the close reads the new
  // choice.
  close();
}

Value LifePhilosophyDetailPopup::describe() const {
  return Value{{"kind", NAME},          {"name", title_},
               {"text", text()},         {"effect", effect_text()},
               {"button", button_text()}, {"enabled", button_enabled()}};
}

}  // namespace veltrano
