/*
 * Fills a ViewRegistry by passing the same reference to one subsystem's registration function
 * after another. It keeps no state of its own, and a new subsystem joins by adding its include and
 * its call here.
 */
#include "ui/standard_views.h"

#include "ui/academics/course_details_view.h"
#include "ui/academics/course_views.h"
#include "ui/academics/term_summary_view.h"
#include "ui/campus/character_views.h"
#include "ui/campus/location_grid_view.h"
#include "ui/campus/main_screen_view.h"
#include "ui/career/career_views.h"
#ifdef VELTRANO_DEV_TOOLS
#include "ui/debug/debug_panel_view.h"
#endif
#include "ui/endings/ending_gallery_view.h"
#include "ui/endings/ending_scene_view.h"
#include "ui/events/event_tip_view.h"
#include "ui/messages/message_views.h"
#include "ui/messages/tips_panel_view.h"
#include "ui/meta/meta_views.h"
#include "ui/organisations/organisations_views.h"
#include "ui/people/people_views.h"
#include "ui/start/main_menu_view.h"
#include "ui/state/run_diary_view.h"
#include "ui/state/settings_view.h"

namespace veltrano::ui {

// The calls run in the order written. Nothing here checks for a name registered twice, so the
// outcome of that is up to the registry.
void register_standard_views(ViewRegistry& views) {
  register_message_views(views);
  register_tips_panel_view(views);
  register_state_views(views);
  register_run_diary_view(views);
  register_campus_views(views);
  register_location_views(views);
  register_event_views(views);
  register_meta_views(views);
  register_start_views(views);
  register_term_summary_view(views);
  register_course_details_view(views);
  register_ending_scene_view(views);
  register_ending_gallery_views(views);
  register_course_views(views);
  register_career_views(views);
  register_organisations_views(views);
  register_people_views(views);
  register_character_views(views);
#ifdef VELTRANO_DEV_TOOLS
  // The function's declaration comes from an include under the same macro, so the two guards have
  // to change together.
  register_debug_views(views);
#endif
}

}  // namespace veltrano::ui
