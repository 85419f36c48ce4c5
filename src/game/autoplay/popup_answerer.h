#pragma once
// How every simulated player answers popups, one policy for all: the
// topmost open popup it answers (any but a floating tip, unless the player
// narrows it) is answered, then the next, until none is left. A question is
// answered yes, and no when yes is refused (a blocked button keeps it open);
// any other popup gets its first control pressed (a message box's close, so
// a sequence goes on); a popup still open after that is closed. At most
// MAX_ANSWERS popups per call, so popups that keep opening others cannot
// hold a player forever.
#include "engine/ports.h"
#include "engine/ui_model.h"

#include <functional>
#include <string>

namespace veltrano {

class Game;

inline constexpr int MAX_ANSWERS = 64;

using PopupFilter = engine::PopupHost::PopupTest;

// Every open popup but the floating tips.
bool any_but_floating_tips(const engine::PopupModel& popup);

void answer_open_popups(Game& game, const PopupFilter& answers = any_but_floating_tips);

// The topmost open popup of that name; null when none is open.
engine::PopupModel* top_popup_named(Game& game, const std::string& name);

}  // namespace veltrano
