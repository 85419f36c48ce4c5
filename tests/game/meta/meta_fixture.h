#pragma once
// A run over a resource directory of the test's own: each test writes the
// achievement and shop tables it needs, then starts the services. Popups go
// to a fake host, so the test sees every notice, tip and message.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/log.h"
#include "engine/scratch_dir.h"
#include "game/core/game.h"
#include "game/messages/tips_manager.h"
#include "game/meta/achievement_manager.h"
#include "game/state/global.h"
#include "support/fakes.h"

namespace veltrano::testing_meta {

// An achievement record with the condition given.
inline Value achievement(int id, const std::string& name, Value condition) {
  return Value{{"id", id}, {"name", name}, {"description", name + "的说明"}, {"condition", std::move(condition)}};
}

class MetaFixture : public ::testing::Test {
 protected:
  MetaFixture() : game(GameOptions{assets.path(), data.path(), 11}), log(game.log()) {
    global = game.install_global(std::make_unique<Global>(game));
    tips = game.install_tips_manager(std::make_unique<TipsManager>(game));
    game.set_popup_host(&host);
    game.set_screen_host(&host);
    host.set_screen("main");
    global->create_new_save();
    global->other_attrs = Value{{"money", 1000}, {"energy", 7}, {"health", 100}, {"feeling", 80},
                                {"reputation", 0}, {"tired", 0},  {"is_sick", 0}};
    log.clear();  // a run without a catalogue says so; the tests look at their own lines
  }

  void write_asset(const std::string& rel, const std::string& text) {
    const std::filesystem::path path = assets.path() / rel;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  void write_shop(const Value& items) { write_asset("DATA/json/shop_items.json", items.dump()); }
  // Writes the table and starts the service that reads it.
  AchievementManager* start_achievements(const Value& table) {
    write_asset("DATA/json/achievements.json", table.dump());
    achievements = game.install_achievement_manager(std::make_unique<AchievementManager>(game));
    return achievements;
  }
  std::vector<std::string> notices() const {
    std::vector<std::string> out;
    for (const auto& popup : host.opened_named("achievement_unlock_notification")) out.push_back(popup->text());
    return out;
  }
  // Floating tips go through a queue that shows them frame by frame.
  std::vector<std::string> floats() {
    game.scheduler().run_until_idle(2000);
    return host.texts_of("float_tips");
  }

  engine::ScratchDir assets{"meta-assets"};
  engine::ScratchDir data{"meta-data"};
  Game game;
  engine::LogCapture log;
  fakes::FakeHost host;
  Global* global = nullptr;
  TipsManager* tips = nullptr;
  AchievementManager* achievements = nullptr;
};

}  // namespace veltrano::testing_meta
