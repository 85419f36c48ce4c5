/*
 * Checks the rules of the run state: how resources are limited, how event outcomes are rolled, how
 * sickness sets in, and how damaged or absent data is taken. The fixture builds a game with a data
 * manager and a Global and starts from known resources. Tests then set fields directly to choose a
 * starting point, script the random draws where an outcome depends on them, and call one rule.
 * Writing to other_attrs directly skips the limits, while set_other_attr applies them.
 */
#include "game/state/global.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scratch_dir.h"
#include "game/core/game.h"
#include "game/data/data_manager.h"

namespace veltrano {
namespace {

// A game with the catalogue and the run state; attributes.json is replaced by
// a record table chosen per test.
class GlobalTest : public ::testing::Test {
 protected:
  GlobalTest() : game(GameOptions{VELTRANO_TEST_ASSETS, scratch_.path(), 7}) {
    // The data manager is installed before Global, and its attribute records are emptied, so a
    // limit seen in a test comes from Global's own rules or from a record that test adds.
    data = game.install_data_manager(std::make_unique<DataManager>(game));
    data->attributes_data = Value::object();
    global = game.install_global(std::make_unique<Global>(game));
    global->other_attrs = Value{{"money", 1000}, {"energy", 7}, {"health", 100}, {"feeling", 100},
                                {"reputation", 0}, {"tired", 0},  {"is_sick", 0}};
  }
  void choose_philosophy(const char* id) {
    Value choices = Value::object();
    choices["1"] = id;
    global->game_data.player_basic_attrs["life_philosophy"] = choices;
  }
  engine::ScratchDir scratch_{"global"};  // the user files of the game
  Game game;
  DataManager* data;
  Global* global;
};

TEST_F(GlobalTest, SetOtherAttrClampsEachResource) {
  struct Case {
    const char* key;
    long long value;
    bool with_record;
    long long expected;
  };
  const Case cases[] = {
      {"energy", 9, false, 7},          {"energy", 9, true, 7},  // the record's max of 99 never lifts energy
      {"tired", -5, false, 0},          {"tired", -5, true, 0},
      {"health", 120, false, 110},      {"health", 120, true, 110},  // family cap wins over max_value
      {"feeling", -3, false, 0},        {"money", 5000000, false, 5000000},
      {"money", 5000, true, 999},       // a money record without max_value caps at 999
      {"reputation", 5000, true, 5000},  // reputation's cap is lifted to 999999
  };
  global->family_health_max = 110;
  for (const auto& c : cases) {
    // Cleared for each row so that the record of an earlier row cannot limit a later one. Global
    // keeps its values between rows, which is harmless because each row sets its own key anew.
    data->attributes_data = Value::object();
    if (c.with_record) data->attributes_data.edit()[c.key] = Value{{"min_value", 0}, {"max_value", 99}};
    // Money and reputation swap the general 0 to 99 record for one without a maximum, to reach the
    // limits used when max_value is absent.
    if (c.with_record && std::string(c.key) == "money") data->attributes_data.edit()[c.key] = Value{{"min_value", 0}};
    if (c.with_record && std::string(c.key) == "reputation") data->attributes_data.edit()[c.key] = Value::object();
    global->set_other_attr(c.key, c.value);
    EXPECT_EQ(global->other_int(c.key), c.expected) << c.key << " " << c.value << " record " << c.with_record;
  }
}

TEST_F(GlobalTest, LifePhilosophiesAdjustReputationGainsAndMoodLosses) {
  choose_philosophy("fame_seeker");
  global->other_attrs["reputation"] = 100;
  // A gain of 100 is raised by a fifth: 100 + 100 + 20 = 220. The next call gains 4, whose fifth
  // is 0.8 and is cut to 0.
  global->set_other_attr("reputation", 200);
  EXPECT_EQ(global->other_int("reputation"), 220);
  global->set_other_attr("reputation", 224);  // int(0.8) adds nothing
  EXPECT_EQ(global->other_int("reputation"), 224);

  choose_philosophy("calm_collected");
  global->other_attrs["feeling"] = 80;
  // Asks for a loss of 15 and loses 14, which gives 66; the following call starts from that 66.
  global->set_other_attr("feeling", 65);
  EXPECT_EQ(global->other_int("feeling"), 66);
  global->set_other_attr("feeling", 57);  // a drop of 9 is not reduced
  EXPECT_EQ(global->other_int("feeling"), 57);
}

TEST_F(GlobalTest, SettingAMissingResourceFillsTheOthersFirst) {
  global->other_attrs = Value::object();
  // The money filled in comes from the family value, hence 1200 and not the 1000 of the fixture.
  global->family = 1200;
  global->set_other_attr("reputation", 5);
  EXPECT_EQ(global->other_int("reputation"), 5);
  EXPECT_EQ(global->other_int("money"), 1200);
  EXPECT_EQ(global->other_int("energy"), 7);
  // The fallback of -1 tells a key that was filled with 0 from one that is still absent.
  EXPECT_EQ(global->other_int("is_sick", -1), 0);
}

TEST_F(GlobalTest, EnsureAllAttributesFillsEnergyWithTheWeeklyMaximum) {
  global->other_attrs = Value::object();
  global->attrs = Value{{"meili", 30}};
  global->ensure_all_attributes_exist();
  EXPECT_EQ(global->other_int("energy"), 7);
  // A value already present is kept; the missing ones are added as 0, up to 16 attributes.
  EXPECT_EQ(global->attrs["meili"], 30);
  EXPECT_EQ(global->attrs["waiyu"], 0);
  EXPECT_EQ(global->attrs.size(), 16u);
}

// Probability of each grade over a fine grid of scripted draws.
std::map<std::string, double> grade_odds(Global& g, Game& game) {
  std::map<std::string, double> odds;
  const int n = 200;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      // Takes the middle of each grid cell, from 0.0025 to 0.9975, so no draw falls on a bound
      // such as 0.5. The 40000 pairs weigh the same, and their sum is the probability of a grade.
      game.rng().script_reals({(i + 0.5) / n, (j + 0.5) / n});
      const std::string grade = g.calculate_event_result_with_state();
      // "好" uses one draw only; drop the unused second one
      if (grade == "好") {
        game.rng().randf();
      }
      odds[grade] += 1.0 / (n * n);
    }
  }
  return odds;
}

TEST_F(GlobalTest, OutcomeRollWithoutCheckFollowsMoodHealthAndFatigue) {
  global->other_attrs["feeling"] = 100;
  global->other_attrs["health"] = 100;
  EXPECT_NEAR(grade_odds(*global, game)["好"], 1.0, 1e-9);

  global->other_attrs["feeling"] = 50;
  global->other_attrs["health"] = 50;
  auto odds = grade_odds(*global, game);
  // The first draw gives the good grade half the time. The second splits the other half 85 to 15,
  // so 0.5 * 0.85 = 0.425 is medium and 0.5 * 0.15 = 0.075 is bad.
  EXPECT_NEAR(odds["好"], 0.5, 1e-6);
  EXPECT_NEAR(odds["中"], 0.425, 1e-6);
  EXPECT_NEAR(odds["坏"], 0.075, 1e-6);

  // With everything poor the bad chance is capped at 0.35.
  global->other_attrs["feeling"] = 0;
  global->other_attrs["health"] = 0;
  global->other_attrs["tired"] = 100;
  odds = grade_odds(*global, game);
  EXPECT_NEAR(odds["坏"], 0.35, 1e-6);
}

TEST_F(GlobalTest, OutcomeRollWithCheckGivesGreatSuccessSuccessAndFailure) {
  // An attribute of 100 against the 200 passed below gives the 0.5 in the formula. Both bounds are
  // strict, so a roll of exactly 0.24 is a plain success and one of 0.8 a failure.
  global->attrs = Value{{"jisuanji", 100}};
  // success = 1.0 * 0.6 + 0.5 * 0.4 = 0.8: great below 0.24, success below 0.8
  const std::pair<double, int> cases[] = {{0.0, 2}, {0.2399, 2}, {0.24, 1}, {0.7999, 1}, {0.8, 0}, {0.99, 0}};
  for (auto [roll, expected] : cases) {
    game.rng().script_reals({roll});
    EXPECT_EQ(global->calculate_event_result_with_state("jisuanji", 200), expected) << roll;
  }
}

TEST_F(GlobalTest, ASickStudentAlwaysRollsBadWithoutDrawing) {
  global->set_player_sick(true);
  // A draw of 0.0 would be the best possible roll, so the bad grade and the 0 can only come from
  // the sickness.
  game.rng().script_reals({0.0});
  EXPECT_EQ(global->calculate_event_result_with_state(), "坏");
  EXPECT_EQ(global->calculate_event_result_with_state("jisuanji", 10), 0);
  EXPECT_FALSE(game.rng().scripted_empty());  // the scripted draw is still there
}

TEST_F(GlobalTest, WeeklySicknessCheckCostsHealthAndMakesSick) {
  global->other_attrs["tired"] = 61;
  global->other_attrs["health"] = 60;
  // The scripted number is the health lost: 60 - 12 = 48.
  game.rng().script_ints({12});
  global->apply_weekly_sickness_check();
  EXPECT_EQ(global->other_int("health"), 48);
  EXPECT_TRUE(global->is_player_sick());

  // Recovered health does not clear sickness; only treatment does.
  global->other_attrs["tired"] = 0;
  global->other_attrs["health"] = 90;
  // No number is scripted for this call: with fatigue at 0 and mood still at 100 the check takes
  // no health.
  global->apply_weekly_sickness_check();
  EXPECT_TRUE(global->is_player_sick());
  EXPECT_EQ(global->other_int("health"), 90);

  // Low mood alone also costs health.
  global->other_attrs["feeling"] = 49;
  game.rng().script_ints({18});
  global->apply_weekly_sickness_check();
  EXPECT_EQ(global->other_int("health"), 72);
}

TEST_F(GlobalTest, ItemsAndJobsAreReadFromDamagedRecordsAsNone) {
  const struct {
    Value purchased;
    bool has_laptop;
  } items[] = {{Value{"soft_code", "laptop"}, true}, {Value{"soft_code"}, false},
               {Value::array(), false},             {Value{{"laptop", true}}, false},
               {Value("laptop"), false}};
  for (const auto& c : items) {
    global->purchased_items = c.purchased;
    EXPECT_EQ(global->has_item("laptop"), c.has_laptop) << c.purchased.dump();
  }
  const struct {
    Value job;
    bool holds;
  } jobs[] = {{Value{{"position", "实习生"}}, true}, {Value::object(), false},
              {Value("实习生"), false},               {Value(), false}};
  // A job counts when it is an object with a position; an empty object, a text and null all mean
  // no job.
  for (const auto& c : jobs) {
    global->internship_data["current_job"] = c.job;
    EXPECT_EQ(global->has_job(), c.holds) << c.job.dump();
  }
  global->internship_data = Value::array();
  EXPECT_FALSE(global->has_job());
}

TEST_F(GlobalTest, CalculateWeekNamesTermAndWeek) {
  // A term has 8 weeks, so week 9 opens the second term and week 64 closes the eighth. Week 65 has
  // no term of its own: the name stays at the last term while the week count starts again at 1.
  // Week 0 is refused.
  const std::pair<int, const char*> cases[] = {
      {1, "大一上 第1周"}, {9, "大一下 第1周"}, {64, "大四下 第8周"}, {65, "大四下 第1周"}, {0, "无效周数"}};
  for (auto [week, text] : cases) {
    global->current_week = week;
    EXPECT_EQ(global->calculate_week(), text);
  }
}

TEST_F(GlobalTest, ResetTurnDataClearsFlagsCountersAndTheBook) {
  global->turn_date["is_eat"] = true;
  global->turn_date["read_book_count"] = 3;
  global->turn_date["current_book"] = Value{{"name", "x"}, {"attr", "zhishang"}};
  global->reset_turn_data();
  EXPECT_EQ(global->turn_date["is_eat"], false);
  EXPECT_EQ(global->turn_date["read_book_count"], 0);
  // The book is removed, not set to null, so code may test for the key alone.
  EXPECT_FALSE(global->turn_date.contains("current_book"));
}

TEST_F(GlobalTest, InitialisersWithoutCatalogueLogAndChangeNothing) {
  Game bare(GameOptions{});
  // Attached before the initialisers run, since it has to be listening when they log.
  engine::LogCapture cap(bare.log());
  Global g(bare);
  g.attrs = Value{{"meili", 3}};
  g.initialize_attributes();
  g.initialize_from_config();
  EXPECT_EQ(g.attrs, (Value{{"meili", 3}}));
  EXPECT_TRUE(cap.has_error("DataManager未初始化，使用默认值"));
}

TEST_F(GlobalTest, MissingRequiredConfigStartsWithFallbacksAndSaysSo) {
  engine::LogCapture cap(game.log());
  // The configuration is emptied after loading, so the required keys are missing although a data
  // manager exists.
  data->game_config = Value::object();
  global->initialize_from_config();
  EXPECT_EQ(global->family, 1000);
  EXPECT_EQ(global->jingyingdian, 0);
  EXPECT_EQ(global->other_int("money"), 1000);
  EXPECT_TRUE(cap.has_error("jingyingdian"));
  // The starting attributes are not pinned to exact values here, but each must lie between 5 and
  // 95.
  for (auto& [key, value] : global->attrs.items()) {
    EXPECT_GE(value.get<int>(), 5);
    EXPECT_LE(value.get<int>(), 95);
  }
}

}  // namespace
}  // namespace veltrano
