/*
 * Shows the student's attributes and diet, and leads on to the screens behind the panel's buttons.
 * The displayed values are a cache that refresh marks stale and shown refills from Global on the
 * next read. One button table serves both controls and press, so what is offered and what is
 * accepted follow the same conditions. Popups opened through cover_with hide the panel until they
 * close, then make it refresh.
 */
#include "game/campus/role_attr.h"

#include <algorithm>
#include <array>

#include "game/calendar/time_manager.h"
#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/core/screen_names.h"
#include "game/events/event_manager.h"
#include "game/messages/tips_manager.h"
#include "game/people/npc_screens.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

struct BoxSpec {
  const char* key;
  const char* name;
  bool basic;
};
// Two columns, read row by row.
constexpr std::array<BoxSpec, 16> BOXES{{
    {"meili", "魅力", true},     {"yongqi", "勇气", true},   {"tizhi", "体质", true},    {"shenmei", "审美", true},
    {"zhishang", "智商", true},  {"ganshou", "感受", true},  {"qingshang", "情商", true}, {"pinde", "品德", true},
    {"sheji", "设计", false},    {"yundong", "运动", false}, {"yinyue", "音乐", false},  {"biaoyan", "表演", false},
    {"jisuanji", "计算机", false}, {"xiezuo", "写作", false}, {"guanli", "管理", false},  {"waiyu", "外语", false},
}};

// The order is the cycle the change button follows, with the last entry leading back to the first.
constexpr std::array<const char*, 3> DIETS{"减肥饮食", "均衡饮食", "营养饮食"};

}  // namespace

// An unknown or empty diet is labelled as the balanced one, in line with the fallback of
// next_diet.
std::string RoleAttr::diet_label(const std::string& diet) {
  if (diet == "减肥饮食") return "饮食方式：  减肥";
  if (diet == "营养饮食") return "饮食方式：  营养";
  return "饮食方式：  均衡";
}

// Finds the diet and takes its neighbour, wrapping round: "营养饮食" at index 2 gives (2 + 1) % 3 = 0,
// "减肥饮食". An unknown value restarts at "均衡饮食".
std::string RoleAttr::next_diet(const std::string& diet) {
  for (std::size_t i = 0; i < DIETS.size(); ++i)
    if (diet == DIETS[i]) return DIETS[(i + 1) % DIETS.size()];
  return "均衡饮食";
}

RoleAttr::RoleAttr(Game& game, bool show_portrait)
    : game_(game), show_portrait_(show_portrait), available_(available_in(game)) {}

void RoleAttr::refresh() {
  stale_ = true;
  changed.emit();
}

const RoleAttr::Shown& RoleAttr::shown() const {
  if (!stale_) return shown_;
  stale_ = false;
  // Starts from an empty Shown, so the attribute boxes do not pile up from one refill to the next,
  // and without a Global the panel shows blanks.
  shown_ = Shown{};
  if (const Global* global = game_.global()) {
    shown_.player_name = global->player_name;
    shown_.school = get_str(global->universitiy, "university", "");
    shown_.diet_text = diet_label(global->diet_mode);
    shown_.sex = global->player_sex;
    shown_.outfits = global->outfits;
    for (const BoxSpec& box : BOXES)
      shown_.attributes.push_back({box.key, box.name, get_int(global->attrs, box.key), box.basic});
  }
  return shown_;
}

RoleAttr::Available RoleAttr::available_in(const Game& game) {
  const TipsManager* tips = game.tips_manager();
  if (!tips) return {};
  // Hosting needs both of its popups, since on_activity_pressed picks one of them by the stage at
  // the time of the press.
  return {tips->has_popup(HOSTING_EMPTY) && tips->has_popup(HOSTING_STATUS), tips->has_popup(COURSE_DETAILS),
          tips->has_popup(LIFE_PHILOSOPHY), tips->has_popup(ACHIEVEMENT_MENU)};
}

void RoleAttr::on_change_pressed() {
  Global* global = game_.global();
  if (!global) return;
  // The run is changed first, and the calendar and the tip are then given the new diet. Without a
  // TimeManager the switch still takes effect, just without a tip.
  global->diet_mode = next_diet(global->diet_mode);
  std::string tip;
  if (TimeManager* time = game_.time_manager()) {
    time->set_diet_mode(global->diet_mode);
    tip = time->get_diet_switch_tip_text(global->diet_mode);
  }
  refresh();
  if (TipsManager* tips = game_.tips_manager(); tips && !tip.empty()) tips->show_message(tip);
}

void RoleAttr::on_close_pressed() {
  // The callback replaces the change to the main screen rather than adding to it, so an opener
  // that wants to stay where it is sets an empty one.
  if (close_callback) close_callback();
  else change_screen_at_frame_end(game_, screen_names::MAIN);
  close();
}

void RoleAttr::on_activity_pressed() {
  TipsManager* tips = game_.tips_manager();
  if (!tips || !activity_available()) return;
  const EventManager* events = game_.event_manager();
  const bool hosting = events && events->hosting_stage() != HostingStage::NONE;
  tips->open_named(hosting ? HOSTING_STATUS : HOSTING_EMPTY);
}

// While hidden_ is set, shows refuses every button, so nothing can be pressed under the popup. A
// null popup leaves the panel visible, as no closing signal would ever bring it back.
void RoleAttr::cover_with(const std::shared_ptr<engine::PopupModel>& popup) {
  if (!popup) return;
  hidden_ = true;
  changed.emit();
  popup->closed_signal.connect([this, alive = std::weak_ptr<int>(alive_)] {
    // The popup can outlive the panel, so alive_ is checked before any member is touched.
    if (!alive.lock()) return;
    hidden_ = false;
    refresh();
  });
}

void RoleAttr::on_relation_pressed() {
  TipsManager* tips = game_.tips_manager();
  if (!tips) return;
  auto list = std::make_shared<NpcRelationship>(game_);
  // Its back button closes it, and the panel comes back.
  list->back_action.set([] {});
  // Connected before the list opens, so even a list that closes at once brings the panel back.
  cover_with(list);
  tips->open(list);
}

void RoleAttr::on_kecheng_pressed() {
  if (TipsManager* tips = game_.tips_manager(); tips && courses_available()) cover_with(tips->open_named(COURSE_DETAILS));
}

void RoleAttr::on_talent_pressed() {
  if (TipsManager* tips = game_.tips_manager(); tips && life_philosophy_available())
    cover_with(tips->open_named(LIFE_PHILOSOPHY));
}

void RoleAttr::on_chengjiu_pressed() {
  // Opens without cover_with, so the panel stays visible and usable beneath the achievements.
  if (TipsManager* tips = game_.tips_manager(); tips && achievements_available()) tips->open_named(ACHIEVEMENT_MENU);
}

namespace {

// The panel's buttons in the order shown; those with a condition show only
// where the popup behind them exists.
struct Button {
  std::string_view name;
  bool (RoleAttr::*shown)() const;  // null: always shown
  void (RoleAttr::*run)();
};
constexpr std::array<Button, 7> BUTTONS{{
    {"change", nullptr, &RoleAttr::on_change_pressed},
    {"close", nullptr, &RoleAttr::on_close_pressed},
    {"relation", nullptr, &RoleAttr::on_relation_pressed},
    {"activity", &RoleAttr::activity_available, &RoleAttr::on_activity_pressed},
    {"kecheng", &RoleAttr::courses_available, &RoleAttr::on_kecheng_pressed},
    {"talent", &RoleAttr::life_philosophy_available, &RoleAttr::on_talent_pressed},
    {"chengjiu", &RoleAttr::achievements_available, &RoleAttr::on_chengjiu_pressed},
}};

// A hidden panel shows no buttons at all, not even those without a condition.
bool shows(const RoleAttr& panel, const Button& button) {
  return !panel.hidden() && (!button.shown || (panel.*button.shown)());
}

}  // namespace

std::vector<std::string> RoleAttr::controls() const {
  std::vector<std::string> out;
  for (const Button& button : BUTTONS)
    if (shows(*this, button)) out.emplace_back(button.name);
  return out;
}

bool RoleAttr::press(const std::string& control) {
  const auto button = std::find_if(BUTTONS.begin(), BUTTONS.end(), [&](const Button& b) { return b.name == control; });
  // Applies the same test as controls(), so a button that is not shown cannot be pressed by name
  // either.
  if (button == BUTTONS.end() || !shows(*this, *button)) return false;
  (this->*button->run)();
  return true;
}

Value RoleAttr::describe() const {
  Value attrs = Value::object();
  for (const AttrBox& box : attributes()) attrs[std::string(box.name)] = box.value;
  return Value{{"name", player_name()}, {"school", school()}, {"diet", diet_text()}, {"attrs", std::move(attrs)},
               {"hidden", hidden_}};
}

}  // namespace veltrano
