#include "game/events/action_prices.h"

#include <fmt/printf.h>

#include "game/events/generic_event_groups.h"

namespace veltrano {

namespace {
constexpr long long PAID_ACTION_PRICE = 200;
constexpr long long MEAL_PRICE = 200;
}  // namespace

ActionPrice action_price(std::string_view action) {
  using generic_events::in;
  // A meal is paid for and gives an action point back.
  if (action == "吃饭") return {0, MEAL_PRICE};
  if (in(generic_events::PAID_200, action) || in(generic_events::BEAUTY_OR_MASSAGE, action))
    return {1, PAID_ACTION_PRICE};
  return {1, 0};
}

std::string money_refusal(const ActionPrice& price) { return fmt::sprintf("金钱不足(需要%d)", price.money); }

}  // namespace veltrano
