/*
 * Carries out an action picked at a place. handle_action_event asks refused_before_costs first,
 * charges money for the paid actions, and then offers the action to the random events. What is
 * left goes to rest, to a generic event, or through handle_special_event to a row of OWN_ACTIONS.
 * The members that do the work share one CampusContext, through which they reach the run's state.
 */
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
#include "game/meta/shop_screen.h"
#include "game/organisations/club_popups.h"
#include "game/organisations/school_activity_manager.h"
#include "game/organisations/student_union_manager.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

using generic_events::ALWAYS_SPECIAL;
using generic_events::in;

constexpr const char* SICK_MESSAGE = "你生病了，请休息或去看医生。";
constexpr const char* NO_JOB = "你当前没有工作，请通过电脑投递简历寻找工作。";

// Matched against the name from event_name, so the canteen's work needs its own entry beside 勤工俭学.
// Actions left out, such as 吃饭 and 医务室, are not refused for sickness here.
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

// ctx is kept by reference, so it must outlive the dispatcher.
ActionDispatcher::ActionDispatcher(CampusContext& ctx)
    : ctx_(ctx),
      everyday_(ctx),
      library_(ctx),
      review_(ctx),
      evaluations_(ctx),
      stroll_(ctx),
      internship_(ctx),
      hosting_(ctx) {}

// A term has 8 weeks, an even number, so the run's week has the same parity as the week in the
// term: week 11 is week 3 of the second term, and both are odd.
int ActionDispatcher::week_in_term() const {
  if (const TimeManager* time = ctx_.game.time_manager()) return time->week_in_term;
  return ctx_.global().current_week;  // only its parity is asked
}

// The first reason that applies wins. A sick student with shenmei 50 who picks 兼职 gets the
// sickness message, not the skill tip.
bool ActionDispatcher::refused_before_costs(const std::string& internal_name) {
  if (ctx_.global().is_player_sick() && in(SICK_REFUSED, internal_name)) {
    message_box(ctx_.game, SICK_MESSAGE);
    return true;
  }
  // Closed in weeks 1, 3, 5 and 7 of a term, open in the even ones.
  if (internal_name == "外语角" && week_in_term() % 2 == 1) {
    float_tip(ctx_.game, "本周不开放");
    return true;
  }
  for (const SkillGate& gate : SKILL_GATES) {
    // The minimum itself passes: 99 is refused, 100 is not.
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
  // CampusContext::global() dereferences the run's state without a check, so this must come before
  // its first use.
  if (!ctx_.game.global()) return;
  const std::string internal_name = event_name(action_name, place_name);
  if (refused_before_costs(internal_name)) return;

  Value charged = Value::object();
  if (in(generic_events::PAID_200, internal_name)) {
    const ActionPrice price = action_price(internal_name);
    // Both checks come before the charge, so a refusal costs nothing. Action points are only
    // compared here; the charge below takes money alone.
    if (ctx_.resource("energy") < price.energy) return float_tip(ctx_.game, "行动点不足，请进入下周");
    if (ctx_.resource("money") < price.money) return float_tip(ctx_.game, money_refusal(price));
    ctx_.change_resource("money", -price.money);
    // Tells the generic event what was already taken, as a negative change: a price of 200 is
    // noted as -200.
    charged["money"] = -price.money;
  }
  // A random event replaces the action; money already charged stays spent.
  if (auto* random = ctx_.game.random_event_manager(); random && random->try_trigger_event(internal_name))
    return ctx_.redraw();
  if (internal_name == REST) {
    everyday_.handle_rest_action();
    return ctx_.redraw();
  }
  EventManager* events = ctx_.game.event_manager();
  if (events && events->has_event(internal_name) && !in(ALWAYS_SPECIAL, internal_name)) {
    events->process_generic_event(internal_name, charged);
    return ctx_.redraw();
  }
  // Gets the menu's action name, not internal_name. Canteen work without a generic event is thus
  // looked up as 勤工俭学, finds no row and ends in the log.
  handle_special_event(action_name, place_name);
  ctx_.redraw();
}

// The size is also fixed in the header. One row too many does not compile, but a size above the
// number of rows leaves entries with an empty name and a null run.
const std::array<ActionDispatcher::OwnAction, 15> ActionDispatcher::OWN_ACTIONS{{
    {"上课",
     [](ActionDispatcher& self, const std::string&) {
       CampusContext& ctx = self.ctx_;
       // handle_special_event is public and can be called without refused_before_costs, so the
       // courses are checked here too.
       if (!check_course_selection_for_class(ctx.global())) return float_tip(ctx.game, NO_COURSES_TIP);
       static const Value CLASS_MODE{{"mode", "class"}};  // opened every week
       open_named_popup(ctx.game, HaveClass::NAME, CLASS_MODE, MainScreen::NAME);
     }},
    {"复习",
     [](ActionDispatcher& self, const std::string&) {
       if (!check_course_selection_for_class(self.ctx_.global())) return float_tip(self.ctx_.game, NO_COURSES_TIP);
       self.review_.handle_review_event();
     }},
    {"吃饭", [](ActionDispatcher& self, const std::string&) { self.everyday_.handle_eat_action(); }},
    {"医务室", [](ActionDispatcher& self, const std::string&) { self.everyday_.handle_medical_action(); }},
    {"电脑",
     [](ActionDispatcher& self, const std::string& place_name) {
       CampusContext& ctx = self.ctx_;
       // Only the dorm asks for the student's own laptop; elsewhere the desk opens without one.
       if (place_name == "宿舍" && !ctx.global().has_item("laptop"))
         return float_tip(ctx.game, "你还未拥有电脑，请在商城中进行购买");
       open_named_popup(ctx.game, ComputerDesk::NAME, Value{{"location", place_name}}, MainScreen::NAME);
     }},
    {"购物", [](ActionDispatcher& self, const std::string&) { open_named_popup(self.ctx_.game, ShopScreen::NAME); }},
    {"读书", [](ActionDispatcher& self, const std::string&) { self.library_.handle_read_book_event(); }},
    {"社团活动",
     [](ActionDispatcher& self, const std::string&) { open_named_popup(self.ctx_.game, ClubActivityPopup::NAME); }},
    {"我的社团", [](ActionDispatcher& self, const std::string&) { open_named_popup(self.ctx_.game, MyClubPopup::NAME); }},
    {"举办活动", [](ActionDispatcher& self, const std::string&) { self.hosting_.handle_hosting_event_action(); }},
    {"听取评价", [](ActionDispatcher& self, const std::string&) { self.evaluations_.handle_evaluation_event(); }},
    {"实习", [](ActionDispatcher& self, const std::string&) { self.internship_.handle_internship_event(); }},
    {"学生会",
     [](ActionDispatcher& self, const std::string&) {
       if (StudentUnionManager* union_manager = self.ctx_.game.student_union_manager())
         return union_manager->show_interface();
       // Without a union manager the action is logged like one that has no row.
       self.ctx_.game.log().infof("没有处理的行动: %s", "学生会");
     }},
    {"参加活动",
     [](ActionDispatcher& self, const std::string&) {
       SchoolActivityManager::try_participate(self.ctx_.game, MainScreen::NAME);
     }},
    // The stroll runs from the encounter hook after this.
    {"闲逛", [](ActionDispatcher&, const std::string&) {}},
}};

std::string ActionDispatcher::event_name(std::string_view action_name, std::string_view place_name) {
  if (action_name == "勤工俭学" && place_name == "食堂") return "食堂勤工俭学";
  return std::string(action_name);
}

// The views point at string literals of the table, so they stay valid after the call.
std::vector<std::string_view> ActionDispatcher::own_action_names() {
  std::vector<std::string_view> names;
  for (const OwnAction& action : OWN_ACTIONS) names.push_back(action.name);
  return names;
}

void ActionDispatcher::handle_special_event(const std::string& action_name, const std::string& place_name) {
  for (const OwnAction& action : OWN_ACTIONS)
    if (action.name == action_name) return action.run(*this, place_name);
  ctx_.game.log().infof("没有处理的行动: %s", action_name);
}

}  // namespace veltrano
