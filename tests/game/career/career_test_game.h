#pragma once
// A small run for the internship market and the computer desk: the
// student of a first-rate university in the first week of the third year,
// the market service, and the popup service over a host that keeps every
// popup, with the main screen current.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/scratch_dir.h"
#include "game/career/internship_manager.h"
#include "game/core/game.h"
#include "game/data/data_manager.h"
#include "game/messages/tips_manager.h"
#include "game/state/attribute_keys.h"
#include "game/state/global.h"
#include "support/fakes.h"

namespace veltrano::testing {

// A job as the market makes them, with the given requirements.
inline Value job(const std::string& position, Value requirements, long long resume_req = 140, int tier = 1,
                 long long salary = 240) {
  return Value{{"position", position},  {"ending", position + "结局"}, {"salary_base", salary / 2},
               {"resume_req", resume_req}, {"requirements", std::move(requirements)},
               {"id", "job_" + position},  {"company", position + "有限公司"},
               {"salary", salary},         {"work_attr", ""},
               {"school_tier", tier},      {"school_req_text", "一本及以上"}};
}

class CareerTestGame {
 public:
  explicit CareerTestGame(std::filesystem::path assets = VELTRANO_TEST_ASSETS)
      : game(GameOptions{std::move(assets), scratch_.path(), 11}), log(game.log()) {
    data = game.install_data_manager(std::make_unique<DataManager>(game));
    data->attributes_data = Value{{"money", {{"min_value", -999999}, {"max_value", 99999999}}},
                                  {"jisuanji", {{"min_value", 0}, {"max_value", 999}}},
                                  {"tired", {{"min_value", 0}, {"max_value", 100}}},
                                  {"feeling", {{"min_value", 0}, {"max_value", 100}}}};
    global = game.install_global(std::make_unique<Global>(game));
    global->current_week = InternshipManager::UNLOCK_WEEK;
    global->universitiy = Value{{"university", "澜川大学"}, {"category", "双一流"}};
    set_all_attrs(0);
    global->other_attrs = Value{{"money", 1000}, {"energy", 7}, {"health", 100}, {"feeling", 100},
                                {"reputation", 0}, {"tired", 0},  {"is_sick", 0}};
    market = game.install_internship_manager(std::make_unique<InternshipManager>(game));
    host.set_screen("main");
    game.set_popup_host(&host);
    game.set_screen_host(&host);
    game.install_tips_manager(std::make_unique<TipsManager>(game));
  }

  void set_all_attrs(long long value) {
    global->attrs = Value::object();
    for (const AttrName& a : ALL_ATTRS) global->attrs[std::string(a.key)] = value;
  }
  Value& record() { return global->internship_data.edit(); }

  // Floating tips shown so far, in order (lets the float queue run).
  std::vector<std::string> floats() {
    game.scheduler().run_until_idle();
    return host.texts_of("float_tips");
  }
  template <typename Model = engine::PopupModel>
  std::vector<std::shared_ptr<Model>> popups(const std::string& name) const {
    return host.opened_named<Model>(name);
  }
  long long res(const char* key) const { return global->other_int(key, -1); }

  engine::ScratchDir scratch_{"career"};  // the user files of the game
  Game game;
  engine::LogCapture log;
  DataManager* data;
  Global* global;
  InternshipManager* market;
  fakes::FakeHost host;
};

}  // namespace veltrano::testing
