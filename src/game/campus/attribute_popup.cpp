/*
 * Sells a fixed gain of one resource for elite points. update_display derives the lines, the label
 * and get_enabled_ from the run's state, and on_get_pressed relies on that flag, so update_display
 * has to run again whenever the points or the count change. With too few points the popup hides
 * behind the elite-point popup and comes back when that one closes.
 */
#include "game/campus/attribute_popup.h"

#include <fmt/printf.h>

#include <array>

#include "game/core/game.h"
#include "game/messages/tips_manager.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

constexpr std::array<AttributePopup::TopUp, 3> TOP_UPS{{
    {"energy", "行动点", "行动点决定了你每周可以进行的活动次数。如果行动点不足，你将无法进行大部分活动。", 1},
    {"money", "金钱", "可用于购买物品、参加活动、送礼等。", 300},
    {"reputation", "声望", "你在校园中的知名度，高声望有助于竞选学生会职位和触发特殊事件。", 100},
}};

}  // namespace

const AttributePopup::TopUp& AttributePopup::top_up(const std::string& type) {
  for (const TopUp& row : TOP_UPS)
    if (type == row.type) return row;
  // The energy row has to stay first, as it is the fallback for an unknown type.
  return TOP_UPS[0];
}

AttributePopup::AttributePopup(Game& game, const std::string& type) : game_(game), top_up_(top_up(type)) {
  update_display();
}

// The count lives in the run's state, so reopening the popup does not reset it.
long long AttributePopup::purchases() const {
  const Global* global = game_.global();
  return global ? get_int(global->attribute_purchase_counts, top_up_.type, 0) : 0;
}

void AttributePopup::update_display() {
  const Global* global = game_.global();
  cost_line_ = fmt::sprintf("消耗：%d精英点（拥有%d）", COST, global ? global->jingyingdian : 0);
  count_line_ = fmt::sprintf("本局次数：%d/%d", purchases(), MAX_COUNT);
  get_enabled_ = purchases() < MAX_COUNT;
  get_label_ = get_enabled_ ? fmt::sprintf("获取%d%s", top_up_.gain, top_up_.title) : "次数已满";
  changed.emit();
}

void AttributePopup::on_get_pressed() {
  Global* global = game_.global();
  if (!global || !get_enabled_ || pressed_this_frame_) return;
  pressed_this_frame_ = true;
  // The popup may be gone before this runs; the weak copy then no longer locks and the members are
  // left alone.
  game_.scheduler().defer([this, alive = std::weak_ptr<int>(alive_)] {
    if (alive.lock()) pressed_this_frame_ = false;
  });
  TipsManager* tips = game_.tips_manager();
  auto float_tip = [&](const std::string& text) {
    if (tips) tips->show_float(text);
  };
  if (global->jingyingdian < COST) {
    float_tip("精英点不足");
    return ask_for_elite_points();
  }
  // A gain the resource cannot hold (action points already full) buys
  // nothing and spends nothing.
  const long long before = global->other_int(top_up_.type);
  // Compared by reading back: money at 500 should become 800, and if it still reads 500 nothing is
  // paid. A gain cut short by a limit still counts as a purchase at full cost.
  global->set_other_attr(top_up_.type, before + top_up_.gain);
  if (global->other_int(top_up_.type) == before) return float_tip(fmt::sprintf("%s已满", top_up_.title));

  global->jingyingdian -= COST;
  global->attribute_purchase_counts[top_up_.type] = purchases() + 1;
  update_display();
  float_tip("获取成功！");
  // The main screen and every elite-point counter redraw on this.
  game_.redraw_requested.emit();
}

void AttributePopup::ask_for_elite_points() {
  TipsManager* tips = game_.tips_manager();
  if (!tips || !tips->has_popup(ELITE_POINTS_POPUP)) return;
  auto elite = tips->open_named(ELITE_POINTS_POPUP);
  if (!elite) return;
  // Set only once the other popup is open, because its closing is what shows this one again.
  hidden_ = true;
  changed.emit();
  elite->closed_signal.connect([this, alive = std::weak_ptr<int>(alive_)] {
    if (!alive.lock()) return;
    hidden_ = false;
    update_display();
  });
}

std::vector<std::string> AttributePopup::controls() const {
  if (hidden_) return {};
  std::vector<std::string> out;
  if (get_enabled_) out.emplace_back("get");
  out.emplace_back("close");
  return out;
}

std::vector<engine::ShownControl> AttributePopup::shown_controls() const {
  if (hidden_) return {};
  return {{"get", get_label_, get_enabled_}, {"close", engine::CLOSE_LABEL}};
}

bool AttributePopup::press(const std::string& control) {
  if (hidden_) return false;
  // True means the press was taken, not that something was bought: too few points also end here.
  if (control == "get" && get_enabled_) return on_get_pressed(), true;
  if (control == "close") return close(), true;
  return false;
}

Value AttributePopup::describe() const {
  return Value{{"type", top_up_.type},   {"title", top_up_.title},  {"description", top_up_.description},
               {"button", get_label_},   {"cost", cost_line_},      {"count", count_line_},
               {"hidden", hidden_}};
}

}  // namespace veltrano
