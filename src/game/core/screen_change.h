#pragma once
// A change of screen asked for by the rules of a term's or a run's end. It
// happens at the end of the frame, so the screen or popup whose button led
// to it finishes its own work before it is freed.
#include <string>

namespace veltrano {

class Game;

void change_screen_at_frame_end(Game& game, const std::string& name);

}  // namespace veltrano
