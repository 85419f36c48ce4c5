/*
 * Assembles the game's services and sets them going. install_standard_services creates them and
 * registers the models, and start_services, which must come after it, connects the weekly save and
 * queues audio and the loading of the run. read_ahead_first_run needs only the data manager and
 * changes no run. The services are reached through Game, so most steps here look them up when they
 * run and do nothing if one is absent.
 */
#include "game/flows/game_setup.h"

#include <algorithm>

#include "game/academics/academics_models.h"
#include "game/ads/ad_manager.h"
#include "game/calendar/time_manager.h"
#include "game/campus/campus_models.h"
#include "game/career/career_models.h"
#include "game/career/internship_manager.h"
#include "game/core/game.h"
#include "game/data/data_manager.h"
#include "game/data/game_data.h"
#ifdef VELTRANO_DEV_TOOLS
#include "game/debug/debug_models.h"
#endif
#include "game/endings/ending_manager.h"
#include "game/endings/endings_models.h"
#include "game/events/event_manager.h"
#include "game/events/events_models.h"
#include "game/events/random_event_manager.h"
#include "game/flows/run_flow.h"
#include "game/flows/weekly_tips_source.h"
#include "game/messages/tips_manager.h"
#include "game/meta/achievement_manager.h"
#include "game/meta/meta_models.h"
#include "game/organisations/organisations_models.h"
#include "game/organisations/student_union_manager.h"
#include "game/people/npc_data.h"
#include "game/people/npc_manager.h"
#include "game/people/people_models.h"
#include "game/start/start_models.h"
#include "game/state/audio_settings.h"
#include "game/state/global.h"
#include "game/state/failed_save_notice.h"
#include "game/state/state_models.h"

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
  // Must follow the time manager, because installing the flow does nothing without a calendar.
  install_run_flow(game);
  game.install_student_union_manager(std::make_unique<StudentUnionManager>(game));
  game.install_ending_manager(std::make_unique<EndingManager>(game));
  game.install_ad_manager(std::make_unique<AdManager>(game, AdSettings::load(game.resources(), game.log())));
  game.install_tips_manager(std::make_unique<TipsManager>(game));
  install_weekly_tips(game);
  game.install_npc_manager(std::make_unique<NPCManager>(game));
  // The friends goals count the roster's affections.
  game.achievement_manager()->set_friend_count([&game](long long threshold) -> long long {
    const NPCManager* npcs = game.npc_manager();
    if (!npcs) return 0;
    return std::count_if(npcs->npcs().begin(), npcs->npcs().end(),
                         [threshold](const NPCData& npc) { return npc.affection >= threshold; });
  });
  register_models(game);
}

void register_models(Game& game) {
  register_state_models(game);
  register_events_models(game);
  register_people_models(game);
#ifdef VELTRANO_DEV_TOOLS
  // The header is included under the same macro, so the two conditions must stay alike.
  register_debug_models(game);
#endif
  register_meta_models(game);
  register_academics_models(game);
  register_career_models(game);
  register_organisations_models(game);
  register_endings_models(game);
  register_campus_models(game);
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
  // Started after the load has been queued, so that start-up work the calendar defers itself comes
  // behind it.
  if (auto* time = game.time_manager()) time->start();
}

// The results are dropped: the calls serve only to have the tables read early. The data manager
// must already be installed, otherwise nothing is read.
void read_ahead_first_run(Game& game) {
  DataManager* data = game.data_manager();
  if (!data) return;
  // Any key reads the whole table: the settings and the attribute rules of
  // every run, then the names and faces of a new run's students.
  data->get_config("");
  data->get_attribute_config("");
  data->get_surnames();
  // Goes through every pairing of gender and face part, since a new run's students may need any of
  // them.
  for (const char* gender : {NPCData::MALE, NPCData::FEMALE})
    for (std::string_view part : NPCData::FACE_PARTS) data->get_lihui_count(gender, std::string(part));
}

}  // namespace veltrano
