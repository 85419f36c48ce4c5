#include "game/campus/action_dispatcher.h"

#include <array>
#include <string_view>

#include "game/academics/course_rules.h"
#include "game/academics/have_class_screen.h"
#include "game/calendar/time_manager.h"
#include "game/campus/campus_context.h"
#include "game/campus/main_screen.h"
#include "game/career/computer_desk.h"
#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/events/action_prices.h"
#include "game/events/event_manager.h"
#include "game/events/generic_event_groups.h"
#include "game/events/random_event_manager.h"
#include "game/organisations/school_activity_manager.h"
#include "game/organisations/student_union_manager.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

using generic_events::ALWAYS_SPECIAL;
using generic_events::in;

constexpr const char* SICK_MESSAGE = "你生病了，请休息或去看医生。";
constexpr const char* NO_JOB = "你当前没有工作，请通过电脑投递简历寻找工作。";

constexpr std::array<std::string_view, 18> SICK_REFUSED{
    "勤工俭学", "食堂勤工俭学", "兼职",     "上课",     "复习",     "运动",
    "公益活动", "实习",         "游玩",     "看演唱会", "看比赛",   "看艺术展",
    "看演出",   "学习绘画",     "学习唱歌", "学习计算机", "学习写作", "外语角"};

struct SkillGate {
  std::string_view action, attr;
  long long minimum;
  const char* refusal;
};
constexpr SkillGate SKILL_GATES[] = {
    {"当群演", "biaoyan", 100, "表演至少需要达到100才能当群演"},
    {"兼职", "shenmei", 100, "审美至少需要达到100才能在艺术馆兼职"},
};

}  // namespace

ActionDispatcher::ActionDispatcher(CampusContext& ctx)
    : ctx_(ctx),
      everyday_(ctx),
      library_(ctx),
      review_(ctx),
      evaluations_(ctx),
      stroll_(ctx),
      internship_(ctx),
      hosting_(ctx) {}

int ActionDispatcher::week_in_term() const {
  if (const TimeManager* time = ctx_.game.time_manager()) return time->week_in_term;
  return ctx_.global().current_week;  // only its parity is asked
}

bool ActionDispatcher::refused_before_costs(const std::string& internal_name) {
  if (ctx_.global().is_player_sick() && in(SICK_REFUSED, internal_name)) {
    message_box(ctx_.game, SICK_MESSAGE);
    return true;
  }
  if (internal_name == "外语角" && week_in_term() % 2 == 1) {
    float_tip(ctx_.game, "本周不开放");
    return true;
  }
  for (const SkillGate& gate : SKILL_GATES) {
    if (internal_name == gate.action && ctx_.attr(std::string(gate.attr)) < gate.minimum) {
      float_tip(ctx_.game, gate.refusal);
      return true;
    }
  }
  // Class and work need courses and a job before a random event may stand
  // in for them.
  if (internal_name == "上课" && !check_course_selection_for_class(ctx_.global())) {
    float_tip(ctx_.game, NO_COURSES_TIP);
    return true;
  }
  if (internal_name == "实习" && !ctx_.global().has_job()) {
    float_tip(ctx_.game, NO_JOB);
    return true;
  }
  return false;
}

void ActionDispatcher::handle_action_event(const std::string& action_name, const std::string& place_name) {
  if (!ctx_.game.global()) return;
  const std::string internal_name =
      action_name == "勤工俭学" && place_name == "食堂" ? "食堂勤工俭学" : action_name;
  if (refused_before_costs(internal_name)) return;

  Value charged = Value::object();
  if (in(generic_events::PAID_200, internal_name)) {
    const ActionPrice price = action_price(internal_name);
    if (ctx_.resource("energy") < price.energy) return float_tip(ctx_.game, "行动点不足，请进入下周");
    if (ctx_.resource("money") < price.money) return float_tip(ctx_.game, money_refusal(price));
    ctx_.change_resource("money", -price.money);
    charged["money"] = -price.money;
  }
  // A random event replaces the action; money already charged stays spent.
  if (auto* random = ctx_.game.random_event_manager(); random && random->try_trigger_event(internal_name))
    return ctx_.redraw();
  if (internal_name == "休息") {
    everyday_.handle_rest_action();
    return ctx_.redraw();
  }
  EventManager* events = ctx_.game.event_manager();
  if (events && events->has_event(internal_name) && !in(ALWAYS_SPECIAL, internal_name)) {
    events->process_generic_event(internal_name, charged);
    return ctx_.redraw();
  }
  handle_special_event(action_name, place_name);
  ctx_.redraw();
}

void ActionDispatcher::handle_special_event(const std::string& action_name, const std::string& place_name) {
  if (action_name == "上课") {
    if (!check_course_selection_for_class(ctx_.global())) return float_tip(ctx_.game, NO_COURSES_TIP);
    return open_named_popup(ctx_.game, HaveClass::NAME, Value{{"mode", "class"}}, MainScreen::NAME);
  }
  if (action_name == "复习") {
    if (!check_course_selection_for_class(ctx_.global())) return float_tip(ctx_.game, NO_COURSES_TIP);
    return review_.handle_review_event();
  }
  if (action_name == "吃饭") return everyday_.handle_eat_action();
  if (action_name == "医务室") return everyday_.handle_medical_action();
  if (action_name == "电脑") {
    if (place_name == "宿舍" && !ctx_.global().has_item("laptop")) return float_tip(ctx_.game, "你还未拥有电脑，请在商城中进行购买");
    return open_named_popup(ctx_.game, ComputerDesk::NAME, Value{{"location", place_name}}, MainScreen::NAME);
  }
  if (action_name == "购物") return open_named_popup(ctx_.game, "shop");
  if (action_name == "读书") return library_.handle_read_book_event();
  if (action_name == "社团活动") return open_named_popup(ctx_.game, "club_activity_popup");
  if (action_name == "我的社团") return open_named_popup(ctx_.game, "MyClubPopup");
  if (action_name == "举办活动") return hosting_.handle_hosting_event_action();
  if (action_name == "听取评价") return evaluations_.handle_evaluation_event();
  if (action_name == "实习") return internship_.handle_internship_event();
  if (action_name == "学生会") {
    if (StudentUnionManager* union_manager = ctx_.game.student_union_manager()) return union_manager->show_interface();
  }
  if (action_name == "参加活动") return SchoolActivityManager::try_participate(ctx_.game, MainScreen::NAME);
  // The stroll runs from the encounter hook after this.
  if (action_name == "闲逛") return;
  ctx_.game.log().infof("没有处理的行动: %s", action_name);
}

}  // namespace veltrano
