/*
 * Registers the factory that builds the result popup from its "text" and "result" arguments, the
 * grade defaulting to "中".
 */
#include "game/events/events_models.h"

#include "game/core/game.h"
#include "game/events/event_tip.h"

namespace veltrano {

void register_events_models(Game& game) {
  game.screens().add_popup(EventTip::NAME, [](Game&, const Value& args) {
    return std::make_shared<EventTip>(get_str(args, "text"), get_str(args, "result", "中"));
  });
}

}  // namespace veltrano
