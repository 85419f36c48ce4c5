#pragma once
// A small run for the tests of term ends and endings: a game over the
// shipped catalogue and a scratch data directory, with Global holding a new
// run's record, the calendar, the endings service and the popup service on a
// fake host. Each test shapes the run it needs.
#include <gtest/gtest.h>

#include <fmt/printf.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/scratch_dir.h"
#include "game/calendar/time_manager.h"
#include "game/career/internship_manager.h"
#include "game/core/game.h"
#include "game/data/data_manager.h"
#include "game/endings/ending_manager.h"
#include "game/flows/run_flow.h"
#include "game/messages/tips_manager.h"
#include "game/state/global.h"
#include "game/state/life_philosophy.h"
#include "support/fakes.h"

namespace veltrano::testing_runs {

using engine::ScratchDir;

// An ending record with the given requirements and no salary or rank unless
// the test names them.
inline Value ending(const std::string& name, Value fields = Value::object()) {
  Value record{{"name", name}, {"description", name + "的故事。"}};
  for (auto& [key, value] : fields.items()) record[key] = value;
  return record;
}

class RunFixture : public ::testing::Test {
 protected:
  RunFixture() : game(GameOptions{VELTRANO_TEST_ASSETS, scratch.path(), 5}), log(game.log()) {
    data = game.install_data_manager(std::make_unique<DataManager>(game));
    data->load_all_data();
    global = game.install_global(std::make_unique<Global>(game));
    game.install_internship_manager(std::make_unique<InternshipManager>(game));
    time = game.install_time_manager(std::make_unique<TimeManager>(game));
    install_run_flow(game);
    endings = game.install_ending_manager(std::make_unique<EndingManager>(game));
    tips = game.install_tips_manager(std::make_unique<TipsManager>(game));
    game.set_popup_host(&host);
    game.set_screen_host(&host);
    // The hosts here make no models; the registry only has to know the name.
    game.screens().add("ending_scene", [](Game&) { return nullptr; });

    global->create_new_save();
    global->player_name = "林同学";
    global->attrs = Value::object();
    global->other_attrs = Value{{"money", 1000}, {"energy", 7}, {"health", 100}, {"feeling", 100},
                                {"reputation", 0}, {"tired", 0},  {"is_sick", 0}};
    global->universitiy = Value{{"university", "青岚大学"}, {"category", "二本"}};
    go_to_week(1);
    host.set_screen("main");
    log.clear();
  }

  void go_to_week(int week) {
    global->current_week = week;
    global->ui_tips_shown["first_week_allowance_given"] = true;
    global->ui_tips_shown[fmt::sprintf("week_%d_popup_shown", week)] = true;
    time->initialize_time_system();
  }
  // This term's courses and their estimated scores; a score below 0 leaves
  // the course without one.
  void choose_courses(const std::vector<std::pair<std::string, int>>& courses) {
    Value names = Value::array();
    global->course_estimated_scores = Value::object();
    for (const auto& [name, score] : courses) {
      names.push_back(name);
      if (score >= 0) global->course_estimated_scores[name] = score;
    }
    global->course_selection["selected_courses"] = names;
  }
  // A finished term in the transcript with these scores.
  void add_term(const std::vector<int>& scores) {
    Value courses = Value::array();
    for (int score : scores)
      courses.push_back(Value{{"name", "课" + std::to_string(courses.size())}, {"score", score}, {"credit", 3}});
    global->transcript_history.push_back(Value{{"semester", "大一上"}, {"courses", courses}, {"gpa", 0.0}});
  }
  // Stored under its own group, as the life-philosophy screen stores it.
  void choose_life_view(const std::string& option) {
    int group = -1;
    ASSERT_TRUE(LifePhilosophyManager::find_option(option, &group)) << option;
    global->game_data.player_basic_attrs["life_philosophy"][std::to_string(group)] = option;
  }
  void hold_job(const std::string& job_ending, int works) {
    global->internship_data["current_job"] = Value{{"position", "实习生"}, {"ending", job_ending}};
    global->internship_data["total_work_count"] = works;
  }
  void frame() { game.scheduler().tick(); }

  ScratchDir scratch;
  Game game;
  engine::LogCapture log;
  fakes::FakeHost host{"main"};
  DataManager* data = nullptr;
  Global* global = nullptr;
  TimeManager* time = nullptr;
  EndingManager* endings = nullptr;
  TipsManager* tips = nullptr;
};

}  // namespace veltrano::testing_runs
