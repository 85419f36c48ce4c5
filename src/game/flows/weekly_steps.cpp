// The steps of the weekly cycle that belong to other services, in the
// calendar's order: between the club effects and the new week's energy.
#include "game/career/internship_manager.h"
#include "game/core/game.h"
#include "game/flows/run_flow.h"

namespace veltrano {

void GameRunFlow::area_week_steps() {
  student_union_week();
  internship_week();
  students_week();
  hosting_week();
}

// The union's weekly update (reputation, missed works) is called from here
// once the student union service exists.
void GameRunFlow::student_union_week() {}

// The internship's weekly update: decisions by mail, missed work, dismissal.
void GameRunFlow::internship_week() {
  if (InternshipManager* market = game_.internship_manager()) market->weekly_update();
}

// The other students' growth, the soul mate's growth and the reset of the
// weekly dating records are called from here once the roster service exists.
void GameRunFlow::students_week() {}

// The hosted activity's progress and the reset of the week's refusals are
// called from here once the event service exists.
void GameRunFlow::hosting_week() {}

void install_run_flow(Game& game) {
  if (TimeManager* time = game.time_manager()) time->set_run_flow(std::make_unique<GameRunFlow>(game));
}

}  // namespace veltrano
