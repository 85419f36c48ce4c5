/*
 * Handles three everyday actions in the same pattern: check the conditions, take the cost, roll
 * the effects, write them to the global state and report them in a popup. Refusals return early
 * with a floating tip, before any cost is taken. Eating is limited by a weekly flag and money, the
 * other two by action points.
 */
#include "game/campus/everyday_actions.h"

#include <algorithm>

#include "game/campus/campus_context.h"
#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/events/action_prices.h"
#include "game/state/global.h"

namespace veltrano {

namespace {
constexpr const char* NO_ENERGY = "行动点不足，请进入下周";
}

void EverydayActions::handle_eat_action() {
  Global& global = ctx_.global();
  if (get_bool(global.turn_date, "is_eat")) return float_tip(ctx_.game, "吃太多会长胖的，下周再来加餐吧。");
  const ActionPrice price = action_price("吃饭");
  if (ctx_.resource("money") < price.money) return float_tip(ctx_.game, money_refusal(price) + "，无法在食堂用餐");
  ctx_.change_resource("money", -price.money);
  // Set only after payment, so a refusal for lack of money leaves the meal available this week.
  global.turn_date["is_eat"] = true;
  const long long mood = ctx_.game.rng().randi_range(5, 8);
  // A good meal is worth an action point even above the weekly cap.
  global.put_other_attr("energy", ctx_.resource("energy") + 1);
  ctx_.change_resource("feeling", mood);
  ctx_.result_popup("吃饭", "加餐使人快乐，部分状态恢复了！", "好", changes_of({{"energy", 1}, {"money", -price.money}, {"feeling", mood}}));
}

void EverydayActions::handle_rest_action() {
  if (!ctx_.has_energy_for("休息")) return float_tip(ctx_.game, NO_ENERGY);
  ctx_.spend_energy_for("休息");
  engine::Rng& rng = ctx_.game.rng();
  const long long rest = rng.randi_range(10, 15);
  const long long mood = rng.randi_range(7, 11);
  // Tiredness stops at zero: with 6 left and a roll of 12 it becomes 0, not -6.
  ctx_.global().set_other_attr("tired", std::max(0LL, ctx_.resource("tired") - rest));
  ctx_.change_resource("feeling", mood);
  ctx_.result_popup("休息", "你休息了一会，状态恢复了不少。", "好", changes_of({{"tired", -rest}, {"feeling", mood}}));
}

void EverydayActions::handle_medical_action() {
  Global& global = ctx_.global();
  const long long health = ctx_.resource("health");
  // A student marked sick is always treated, whatever the health bar says:
  // only treatment clears the mark.
  if (!global.is_player_sick()) {
    if (health > 80) return float_tip(ctx_.game, "你很健康，无需治疗");
    if (health >= 50) return float_tip(ctx_.game, "你现在没有生病，无需治疗");
    // Health below 50 marks the student sick before the action points are checked, so the mark
    // stays even when treatment is then refused for lack of them.
    global.set_player_sick(true);
  }
  if (!ctx_.has_energy_for("医务室")) return float_tip(ctx_.game, NO_ENERGY);
  ctx_.spend_energy_for("医务室");
  global.note_treatment();
  engine::Rng& rng = ctx_.game.rng();
  const long long healing = rng.randi_range(8, 15);
  const long long mood_loss = rng.randi_range(15, 20);
  global.set_other_attr("health", health + healing);
  ctx_.change_resource("feeling", -mood_loss);
  // The mark is judged on the health after healing. From 42 even the lowest roll of 8 reaches 50
  // and clears it; from 34 the highest roll of 15 gives 49 and the student stays sick.
  global.set_player_sick(health + healing < 50);
  ctx_.result_popup("医务室", "你接受了治疗，病情有所好转，但药物让你提不起精神。", "中",
                    changes_of({{"health", healing}, {"feeling", -mood_loss}}));
}

}  // namespace veltrano
