#include "game/academics/class_feedback.h"

#include "game/core/game.h"

namespace veltrano {

void redraw_main_screen(Game& game) { game.redraw_requested.emit(); }

}  // namespace veltrano
