#pragma once
// Gives the popup service the weekly tips' source: the facts of the run as
// each area keeps them, compiled into this week's reminders.
namespace veltrano {

class Game;

void install_weekly_tips(Game& game);

}  // namespace veltrano
