/*
 * Feeds scripted random numbers to the dating draw and checks which class of event, good, medium
 * or bad, comes out at moods of 0, 50 and 100, and what an empty class gives.
 */
#include <gtest/gtest.h>

#include "game/core/game.h"
#include "game/data/catalogue_dir.h"
#include "game/data/data_manager.h"
#include "game/state/dating_draw.h"
#include "game/state/global.h"

namespace veltrano {
namespace {

using testing::CatalogueDir;

class DatingDrawTest : public ::testing::Test {
 protected:
  DatingDrawTest() : game(dir.options()) {
    data = game.install_data_manager(std::make_unique<DataManager>(game));
    data->load_all_data();
    // Replaces the loaded events after load_all_data, with one event per class named after its
    // class, so the id returned by draw() tells which class was picked.
    data->dating_events = Value::parse(R"({"good": [{"id": "good"}], "medium": [{"id": "medium"}], "bad": [{"id": "bad"}]})");
  }
  std::string draw(double r) {
    game.rng().script_reals({r});
    return get_str(draw_dating_event(game), "id");
  }
  CatalogueDir dir;
  Game game;
  DataManager* data;
};

TEST_F(DatingDrawTest, MoodIsFiftyWithoutTheRunState) {
  // good below 0.5, bad above 0.85.
  EXPECT_EQ(draw(0.49), "good");
  // Both bounds are strict: 0.5 is no longer good, and 0.85 is not yet bad.
  EXPECT_EQ(draw(0.5), "medium");
  EXPECT_EQ(draw(0.85), "medium");
  EXPECT_EQ(draw(0.86), "bad");
}

TEST_F(DatingDrawTest, MoodComesFromThePlayer) {
  auto* global = game.install_global(std::make_unique<Global>(game));
  global->other_attrs = Value::object();
  EXPECT_EQ(draw(0.49), "good") << "no feeling recorded counts as 50";
  EXPECT_EQ(draw(0.86), "bad");

  global->other_attrs["feeling"] = 100;  // good below 0.7, never bad
  EXPECT_EQ(draw(0.69), "good");
  EXPECT_EQ(draw(0.999), "medium");

  global->other_attrs["feeling"] = 0;  // never good, bad above 0.7
  EXPECT_EQ(draw(0.0), "medium");
  EXPECT_EQ(draw(0.71), "bad");
}

TEST_F(DatingDrawTest, AnEmptyClassGivesAnEmptyEvent) {
  data->dating_events.edit()["bad"] = Value::array();
  // At the default mood 0.9 lies above 0.85, so the draw lands in the emptied class and must not
  // borrow from another.
  game.rng().script_reals({0.9});
  EXPECT_EQ(draw_dating_event(game), Value::object());
}

}  // namespace
}  // namespace veltrano
