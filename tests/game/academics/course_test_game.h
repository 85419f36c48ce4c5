#pragma once
// A small run for the course screens: a catalogue of courses chosen per
// test, a healthy student with a full week of action points, the popup
// service over a host that keeps every popup, and the main screen current.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/scratch_dir.h"
#include "game/core/game.h"
#include "game/data/data_manager.h"
#include "game/events/event_tip.h"
#include "game/messages/tips_manager.h"
#include "game/state/global.h"
#include "support/fakes.h"

namespace veltrano::testing {

inline Value course(const std::string& name, int term = 1, const std::string& up = "", const std::string& down = "",
                    int credits = 3) {
  Value c{{"course_name", name}, {"appear_semester", term}, {"increase_attr_type", up}, {"decrease_attr_type", down}};
  if (credits >= 0) c["credits"] = credits;
  return c;
}

// "课1" .. "课n", all offered from term 1 with 2 credits.
inline Value numbered_courses(int n) {
  Value list = Value::array();
  for (int i = 1; i <= n; ++i) list.push_back(course("课" + std::to_string(i), 1, "", "", 2));
  return list;
}

class CourseTestGame {
 public:
  CourseTestGame() : game(GameOptions{VELTRANO_TEST_ASSETS, scratch_.path(), 7}), log(game.log()) {
    data = game.install_data_manager(std::make_unique<DataManager>(game));
    data->attributes_data = Value{{"zhishang", {{"min_value", 0}, {"max_value", 999}}},
                                  {"tizhi", {{"min_value", 0}, {"max_value", 999}}},
                                  {"tired", {{"min_value", 0}, {"max_value", 100}}},
                                  {"feeling", {{"min_value", 0}, {"max_value", 100}}}};
    global = game.install_global(std::make_unique<Global>(game));
    global->attrs = Value{{"zhishang", 100}, {"tizhi", 100}, {"meili", 100}};
    global->other_attrs = Value{{"money", 1000}, {"energy", 7}, {"health", 100}, {"feeling", 100},
                                {"reputation", 0}, {"tired", 0},  {"is_sick", 0}};
    host.set_screen("main");
    game.set_popup_host(&host);
    game.set_screen_host(&host);
    game.install_tips_manager(std::make_unique<TipsManager>(game));
  }

  void choose(const std::vector<std::string>& courses) { global->course_selection["selected_courses"] = Value(courses); }

  // Floating tips shown so far, in order (lets the float queue run).
  std::vector<std::string> floats() {
    game.scheduler().run_until_idle();
    return host.texts_of("float_tips");
  }
  // Popups other than floating tips, in the order opened.
  std::vector<std::shared_ptr<engine::PopupModel>> popups(const std::string& name) const {
    return host.opened_named(name);
  }
  long long res(const char* key) const { return global->other_int(key, -1); }
  long long attr(const char* key) const { return get_int(global->attrs, key, -1); }
  long long score(const std::string& course) const { return get_int(global->course_estimated_scores, course, -1); }

  engine::ScratchDir scratch_{"courses"};  // the user files of the game
  Game game;
  engine::LogCapture log;
  DataManager* data;
  Global* global;
  fakes::FakeHost host;
};

}  // namespace veltrano::testing
