#include "game/flows/game_setup.h"

#include "game/academics/course_details.h"
#include "game/academics/have_class_screen.h"
#include "game/academics/term_summary.h"
#include "game/ads/ad_manager.h"
#include "game/calendar/time_manager.h"
#include "game/campus/campus_models.h"
#include "game/campus/location_grid.h"
#include "game/campus/main_screen.h"
#include "game/career/computer_desk.h"
#include "game/career/internship_manager.h"
#include "game/core/game.h"
#include "game/data/data_manager.h"
#include "game/data/game_data.h"
#ifdef VELTRANO_DEV_TOOLS
#include "game/debug/debug_models.h"
#endif
#include "game/endings/ending_gallery.h"
#include "game/endings/ending_manager.h"
#include "game/endings/ending_scene.h"
#include "game/events/event_manager.h"
#include "game/events/event_tip.h"
#include "game/events/random_event_manager.h"
#include "game/flows/run_flow.h"
#include "game/flows/weekly_tips_source.h"
#include "game/messages/tips_manager.h"
#include "game/meta/achievement_manager.h"
#include "game/meta/meta_models.h"
#include "game/organisations/organisations_models.h"
#include "game/organisations/student_union_manager.h"
#include "game/people/npc_manager.h"
#include "game/people/people_models.h"
#include "game/start/start_models.h"
#include "game/state/audio_settings.h"
#include "game/state/global.h"
#include "game/state/failed_save_notice.h"
#include "game/state/run_diary_popup.h"
#include "game/state/settings_popup.h"

namespace veltrano {

void install_standard_services(Game& game) {
  game.install_data_manager(std::make_unique<DataManager>(game))->load_all_data();
  game.install_game_data(std::make_unique<GameData>(game));
  game.install_event_manager(std::make_unique<EventManager>(game));
  game.install_global(std::make_unique<Global>(game));
  game.install_random_event_manager(std::make_unique<RandomEventManager>(game));
  game.install_internship_manager(std::make_unique<InternshipManager>(game));
  game.install_achievement_manager(std::make_unique<AchievementManager>(game));
  game.install_time_manager(std::make_unique<TimeManager>(game));
  install_run_flow(game);
  game.install_student_union_manager(std::make_unique<StudentUnionManager>(game));
  game.install_ending_manager(std::make_unique<EndingManager>(game));
  game.install_ad_manager(std::make_unique<AdManager>(game, AdSettings::load(game.resources(), game.log())));
  game.install_tips_manager(std::make_unique<TipsManager>(game))
      ->register_popup("settings", [](Game& g, const Value&) { return std::make_shared<SettingsPopup>(g); });
  game.tips_manager()->register_popup(RunDiaryPopup::NAME,
                                      [](Game& g, const Value&) { return std::make_shared<RunDiaryPopup>(g); });
  game.tips_manager()->register_popup("event_tip", [](Game&, const Value& args) {
    return std::make_shared<EventTip>(get_str(args, "text"), get_str(args, "result", "中"));
  });
  game.tips_manager()->register_popup("have_class", [](Game& g, const Value& args) {
    return std::make_shared<HaveClass>(g, get_str(args, "mode", HaveClass::CLASS_MODE));
  });
  game.tips_manager()->register_popup("computer", [](Game& g, const Value& args) {
    return std::make_shared<ComputerDesk>(g, get_str(args, "location"));
  });
  game.tips_manager()->register_popup("course_details",
                                      [](Game& g, const Value&) { return std::make_shared<CourseDetails>(g); });
  game.tips_manager()->register_popup("ending_gallery_popup",
                                      [](Game& g, const Value&) { return std::make_shared<EndingGalleryPopup>(g); });
  install_weekly_tips(game);
  game.screens().add("final_summary", [](Game& g) { return std::make_unique<TermSummary>(g); });
  game.screens().add("ending_scene", [](Game& g) { return std::make_unique<EndingScene>(g); });
  game.install_npc_manager(std::make_unique<NPCManager>(game));
  register_people_models(game);
  register_campus_models(game);
#ifdef VELTRANO_DEV_TOOLS
  register_debug_models(game);
#endif
  game.screens().add("main", [](Game& g) {
    auto screen = std::make_unique<MainScreen>(g);
    attach_location_grid(g, *screen);
    return screen;
  });
  register_meta_models(game);
  register_organisations_models(game);
  register_start_models(game);
}

void start_services(Game& game) {
  notify_failed_saves(game);
  if (auto* time = game.time_manager(); time && game.global())
    time->week_saved_requested.connect([&game](int week) {
      if (Global* global = game.global()) global->weekly_save(week);
    });
  game.scheduler().defer([&game] { audio::start_audio(game); });
  // Then the stored run is loaded (or a new one made), before the calendar
  // copies its week.
  game.scheduler().defer([&game] {
    if (Global* global = game.global()) global->load_game();
  });
  if (auto* time = game.time_manager()) time->start();
}

}  // namespace veltrano
