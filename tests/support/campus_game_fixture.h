#pragma once
// A small run for the campus and event tests: the catalogue's attribute
// records for the six resources, a student with every attribute at 50 and
// full resources, the popup service on a fake host showing "main", and the
// generic-event service. Each test sets the generic-event table it needs.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/scratch_dir.h"
#include "game/core/game.h"
#include "game/data/data_manager.h"
#include "game/events/event_manager.h"
#include "game/events/event_tip.h"
#include "game/messages/tips_manager.h"
#include "game/state/attribute_keys.h"
#include "game/state/global.h"
#include "support/fakes.h"

namespace veltrano::testing {

class CampusGameTest : public ::testing::Test {
 protected:
  CampusGameTest()
      : game(GameOptions{VELTRANO_TEST_ASSETS, scratch_.path(), 11}),
        host("main"),
        log(game.log()) {
    data = game.install_data_manager(std::make_unique<DataManager>(game));
    data->attributes_data = Value{
        {"money", {{"display_name", "金钱"}, {"min_value", -999999}, {"max_value", 99999999}}},
        {"energy", {{"display_name", "行动点"}, {"min_value", 0}, {"max_value", 7}}},
        {"health", {{"display_name", "健康"}, {"min_value", 0}, {"max_value", 100}}},
        {"feeling", {{"display_name", "心情"}, {"min_value", 0}, {"max_value", 100}}},
        {"reputation", {{"display_name", "声望"}, {"min_value", 0}, {"max_value", 999999}}},
        {"tired", {{"display_name", "疲劳"}, {"min_value", 0}, {"max_value", 100}}},
        {"zhishang", {{"display_name", "智商"}, {"min_value", 0}, {"max_value", 999}}},
        {"ganshou", {{"display_name", "感受"}, {"min_value", 0}, {"max_value", 999}}},
        {"waiyu", {{"display_name", "外语"}, {"min_value", 0}, {"max_value", 120}}},
    };
    events = game.install_event_manager(std::make_unique<EventManager>(game));
    global = game.install_global(std::make_unique<Global>(game));
    global->player_name = "林小满";
    for (const auto& a : ALL_ATTRS) global->attrs[std::string(a.key)] = 50;
    global->other_attrs = Value{{"money", 1000}, {"energy", 7}, {"health", 100}, {"feeling", 100},
                                {"reputation", 0}, {"tired", 0},  {"is_sick", 0}};
    game.set_popup_host(&host);
    game.set_screen_host(&host);
    tips = game.install_tips_manager(std::make_unique<TipsManager>(game));
  }

  long long res(const char* key) const { return global->other_int(key); }
  long long attr(const char* key) const { return get_int(global->attrs, key, -1); }
  void set(const char* key, long long value) { global->other_attrs[key] = value; }

  // Lets a second of game time pass, so queued floating tips are on screen.
  void frames() {
    for (int i = 0; i < 4; ++i) game.scheduler().tick(0.25);
  }
  // Every text the player was shown since the last call.
  std::vector<std::string> shown() {
    frames();
    std::vector<std::string> texts = host.texts();
    host.opened.clear();
    return texts;
  }
  // The last popup of a model class opened, or null.
  template <typename T>
  std::shared_ptr<T> last_popup() const {
    for (auto it = host.opened.rbegin(); it != host.opened.rend(); ++it)
      if (auto typed = std::dynamic_pointer_cast<T>(it->popup)) return typed;
    return nullptr;
  }

  engine::ScratchDir scratch_{"campus"};  // the user files of the game
  Game game;
  fakes::FakeHost host;
  engine::LogCapture log;
  DataManager* data;
  EventManager* events;
  Global* global;
  TipsManager* tips;
};

}  // namespace veltrano::testing
