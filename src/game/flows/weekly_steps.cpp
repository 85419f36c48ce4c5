// The steps of the weekly cycle that belong to other services, in the
// calendar's order: between the club effects and the new week's energy.
#include "game/career/internship_manager.h"
#include "game/core/game.h"
#include "game/events/event_manager.h"
#include "game/flows/run_flow.h"
#include "game/organisations/student_union_manager.h"
#include "game/people/npc_manager.h"

namespace veltrano {

void GameRunFlow::area_week_steps() {
  student_union_week();
  internship_week();
  students_week();
  hosting_week();
}

// The union's weekly pay and its push on the hosted event; it runs before
// the event's own progress.
void GameRunFlow::student_union_week() {
  if (StudentUnionManager* union_manager = game_.student_union_manager()) union_manager->weekly_update();
}

// The internship's weekly update: decisions by mail, missed work, dismissal.
void GameRunFlow::internship_week() {
  if (InternshipManager* market = game_.internship_manager()) market->weekly_update();
}

// The other students' growth, the soul mate's gift and the reset of the
// week's dates, gifts and confession.
void GameRunFlow::students_week() {
  if (NPCManager* npcs = game_.npc_manager()) npcs->weekly_update();
}

// The hosted event's own progress, and a new week for invitations.
void GameRunFlow::hosting_week() {
  if (EventManager* events = game_.event_manager()) {
    events->advance_hosting_progress();
    events->reset_hosting_invite_weekly();
  }
}

// A member who worked fewer than three times last term leaves the union;
// the new term's first week brings fresh dates, gifts and a confession.
void GameRunFlow::area_term_steps() {
  if (StudentUnionManager* union_manager = game_.student_union_manager()) union_manager->check_semester_requirement();
  if (NPCManager* npcs = game_.npc_manager()) npcs->reset_weekly_records();
}

void install_run_flow(Game& game) {
  if (TimeManager* time = game.time_manager()) time->set_run_flow(std::make_unique<GameRunFlow>(game));
}

}  // namespace veltrano
