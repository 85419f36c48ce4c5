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

constexpr std::array<const char*, 3> DIETS{"减肥饮食", "均衡饮食", "营养饮食"};

}  // namespace

std::string RoleAttr::diet_label(const std::string& diet) {
  if (diet == "减肥饮食") return "饮食方式：  减肥";
  if (diet == "营养饮食") return "饮食方式：  营养";
  return "饮食方式：  均衡";
}

std::string RoleAttr::next_diet(const std::string& diet) {
  for (std::size_t i = 0; i < DIETS.size(); ++i)
    if (diet == DIETS[i]) return DIETS[(i + 1) % DIETS.size()];
  return "均衡饮食";
}

RoleAttr::RoleAttr(Game& game, bool show_portrait)
    : game_(game), show_portrait_(show_portrait), available_(available_in(game)) {
  refresh();
}

void RoleAttr::refresh() {
  const Global* global = game_.global();
  attributes_.clear();
  if (global) {
    player_name_ = global->player_name;
    school_ = get_str(global->universitiy, "university", "");
    diet_text_ = diet_label(global->diet_mode);
    sex_ = global->player_sex;
    outfits_ = global->outfits;
    for (const BoxSpec& box : BOXES) attributes_.push_back({box.key, box.name, get_int(global->attrs, box.key), box.basic});
  }
  changed.emit();
}

RoleAttr::Available RoleAttr::available_in(const Game& game) {
  const TipsManager* tips = game.tips_manager();
  if (!tips) return {};
  return {tips->has_popup(HOSTING_EMPTY) && tips->has_popup(HOSTING_STATUS), tips->has_popup(COURSE_DETAILS),
          tips->has_popup(LIFE_PHILOSOPHY), tips->has_popup(ACHIEVEMENT_MENU)};
}

void RoleAttr::on_change_pressed() {
  Global* global = game_.global();
  if (!global) return;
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

void RoleAttr::cover_with(const std::shared_ptr<engine::PopupModel>& popup) {
  if (!popup) return;
  hidden_ = true;
  changed.emit();
  popup->closed_signal.connect([this, alive = std::weak_ptr<int>(alive_)] {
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
  if (TipsManager* tips = game_.tips_manager(); tips && achievements_available()) tips->open_named(ACHIEVEMENT_MENU);
}

std::vector<std::string> RoleAttr::controls() const {
  if (hidden_) return {};
  std::vector<std::string> out{"change", "close", "relation"};
  if (activity_available()) out.emplace_back("activity");
  if (courses_available()) out.emplace_back("kecheng");
  if (life_philosophy_available()) out.emplace_back("talent");
  if (achievements_available()) out.emplace_back("chengjiu");
  return out;
}

bool RoleAttr::press(const std::string& control) {
  const auto allowed = controls();
  if (std::find(allowed.begin(), allowed.end(), control) == allowed.end()) return false;
  if (control == "change") on_change_pressed();
  else if (control == "close") on_close_pressed();
  else if (control == "relation") on_relation_pressed();
  else if (control == "activity") on_activity_pressed();
  else if (control == "kecheng") on_kecheng_pressed();
  else if (control == "talent") on_talent_pressed();
  else if (control == "chengjiu") on_chengjiu_pressed();
  return true;
}

Value RoleAttr::describe() const {
  Value attrs = Value::object();
  for (const AttrBox& box : attributes_) attrs[std::string(box.name)] = box.value;
  return Value{{"name", player_name_}, {"school", school_}, {"diet", diet_text_}, {"attrs", std::move(attrs)},
               {"hidden", hidden_}};
}

}  // namespace veltrano
