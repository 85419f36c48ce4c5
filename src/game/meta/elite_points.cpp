/*
 * Works out how many elite points can still be spent and tells the counters to show it again. The
 * figure is computed from the balance and the pending charges at each call, so there is no stored
 * copy to update.
 */
#include "game/meta/elite_points.h"

#include <fmt/printf.h>

#include "game/core/game.h"
#include "game/messages/tips_manager.h"
#include "game/state/global.h"

namespace veltrano {

long long pending_elite_charges(const Global& global) {
  return get_int(global.current_jyd, "talent") + get_int(global.current_jyd, "family") +
         get_int(global.current_jyd, "exim");
}

// A balance of 10 with charges of 3, 2 and 0 leaves 5.
long long available_elite_points(const Global& global) { return global.jingyingdian - pending_elite_charges(global); }

std::string EliteCounter::text(const Global& global) {
  return fmt::sprintf("精英点：%d", available_elite_points(global));
}

void EliteCounter::open_popup(Game& game) {
  if (TipsManager* tips = game.tips_manager()) tips->open_named(POPUP);
}

void refresh_elite_counters(Game& game) { game.redraw_requested.emit(); }

EliteCounterLink::EliteCounterLink(Game& game, engine::UiModel& screen)
    : game_(game), connection_(game.redraw_requested.connect([&screen] { screen.changed.emit(); })) {}

// The connected lambda refers to the screen, so without this a later redraw would reach a
// destroyed one.
EliteCounterLink::~EliteCounterLink() { game_.redraw_requested.disconnect(connection_); }

}  // namespace veltrano
