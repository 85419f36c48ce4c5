/*
 * Follows a random event from its trigger to its outcome. An action first narrows the table to
 * eligible events, one of them is picked and given its chance, and the popup's buttons then lead
 * to an option whose check decides between success and failure. Events that fired are listed in
 * the player's record, which is what makes them happen once per run. Draws are scripted: an
 * integer for the pick or the points, a real number for the chance.
 */
#include "game/events/random_event_manager.h"

#include <gtest/gtest.h>

#include "game/events/random_event_table.h"
#include "support/campus_game_fixture.h"

namespace veltrano {
namespace {

class RandomEventTest : public testing::CampusGameTest {
 protected:
  // The game owns the manager; the fixture keeps only a plain pointer to it, valid as long as the
  // game holds it.
  RandomEventTest() { random = game.install_random_event_manager(std::make_unique<RandomEventManager>(game)); }

  const Value& happened() { return global->game_data.player_basic_attrs["triggered_random_events"]; }
  std::shared_ptr<PopTips> question() { return last_popup<PopTips>(); }

  RandomEventManager* random;
};

TEST_F(RandomEventTest, TheTableHoldsEighteenTwoOptionEventsOncePerRun) {
  const Value& table = random_events_config();
  EXPECT_EQ(table.size(), 18u);
  for (const auto& [id, event] : table.items()) {
    EXPECT_DOUBLE_EQ(get_real(event, "probability"), 0.1) << id;
    EXPECT_TRUE(get_bool(event, "once_only")) << id;
    EXPECT_FALSE(get_str(event, "description").empty()) << id;
    // This stops the test on a wrong count, since both options are read right after it.
    ASSERT_EQ(entry_count(get(event, "options")), 2u) << id;
    for (const Value& option : event["options"])
      for (const char* side : {"success", "failure"}) EXPECT_FALSE(get_str(get(option, side), "text").empty()) << id;
  }
}

TEST_F(RandomEventTest, OneEligibleEventFiresWithChanceOneTenthAndTakesAnActionPoint) {
  set("tired", 80);
  global->attrs["zhishang"] = 120;  // both class events are eligible
  // Two events qualify, so an integer picks between them first and 1 means the second,
  // class_serious. The chance is strict: 0.1 fails and costs nothing, while 0.0999 fires.
  game.rng().script_ints({1});
  game.rng().script_reals({0.1});
  EXPECT_FALSE(random->try_trigger_event("上课"));
  EXPECT_EQ(res("energy"), 7);
  EXPECT_TRUE(happened().empty());

  game.rng().script_ints({1});
  game.rng().script_reals({0.0999});
  EXPECT_TRUE(random->try_trigger_event("上课"));
  EXPECT_EQ(res("energy"), 6);
  EXPECT_EQ(happened(), Value::array({"class_serious"}));
  auto popup = question();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->text(), "老师抛出一道难题，教室里鸦雀无声，你却好像想到了答案。");
  EXPECT_EQ(popup->yes_text(), "举手回答");
  EXPECT_EQ(popup->no_text(), "低头");
}

TEST_F(RandomEventTest, AnEventHappensOncePerRunAndANewRunForgetsIt) {
  set("tired", 80);  // only class_sleep is eligible
  // With a single candidate only the chance is scripted and no pick is needed.
  game.rng().script_reals({0.0});
  ASSERT_TRUE(random->try_trigger_event("上课"));
  game.rng().script_reals({0.0});
  EXPECT_FALSE(random->try_trigger_event("上课"));

  // A record restored from a save keeps the mark; a new run's record has none.
  const Value saved = global->game_data.player_basic_attrs;
  // The mark lives in this record and not in the manager, so swapping the record is enough to
  // forget the event or to bring the mark back.
  global->game_data.player_basic_attrs = Value::object();
  game.rng().script_reals({0.0});
  EXPECT_TRUE(random->try_trigger_event("上课"));
  global->game_data.player_basic_attrs = saved;
  game.rng().script_reals({0.0});
  EXPECT_FALSE(random->try_trigger_event("上课"));
}

TEST_F(RandomEventTest, WithoutActionPointsNothingHappens) {
  set("tired", 80);
  set("energy", 0);
  game.rng().script_reals({0.0});
  // Even a draw that would surely fire must leave no mark and open no popup.
  EXPECT_FALSE(random->try_trigger_event("上课"));
  EXPECT_TRUE(happened().empty());
  EXPECT_TRUE(host.opened.empty());
}

TEST_F(RandomEventTest, OptionsTestAttributesAndEveryOutcomeGrantsPoints) {
  struct Case {
    const char* event;
    int option;
    long long total;
    const char* message;
  };
  const Case cases[] = {
      // tizhi 1000 is out of reach: the failure's health loss, the points go to 感受.
      {"internship_break_plate", 0, 15, "你蹲下去捡碎片，一不小心划破了手指。\n\n健康-10，感受+15"},
      {"class_serious", 1, 10, "你默默低下头，把答案写在了笔记本的角落里。\n\n心情+1，感受+10"},
      // Two gaining keys share the total, the first takes the odd point.
      {"class_sleep", 1, 15, "你选择了站着听讲，精神百倍。\n\n智商+8，体质+7"},
  };
  global->attrs["tizhi"] = 120;
  for (const auto& c : cases) {
    // The integer is the total of attribute points for the outcome; it replaces the amounts listed
    // for the gaining attributes.
    game.rng().script_ints({c.total});
    random->process_option(c.event, c.option);
    auto box = last_popup<SimpleMessage>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), c.message) << c.event;
  }
  // The three outcomes add up: health 100-10, ganshou 50+15+10, zhishang 50+8 and tizhi 120+7.
  EXPECT_EQ(res("health"), 90);
  EXPECT_EQ(attr("ganshou"), 75);
  EXPECT_EQ(attr("zhishang"), 58);
  EXPECT_EQ(attr("tizhi"), 127);

  // 180 is exactly what the check asks for, so reaching the value is enough to succeed.
  global->attrs["zhishang"] = 180;
  game.rng().script_ints({15});
  random->process_option("class_serious", 0);
  EXPECT_EQ(last_popup<SimpleMessage>()->text(), "你条理清晰地讲完了思路，老师带头鼓起了掌。\n\n智商+15，心情+5");
}

TEST_F(RandomEventTest, ResourcesNeverFallBelowNothingButMoneyMayRunIntoDebt) {
  set("energy", 0);
  set("health", 4);
  set("money", 50);
  game.rng().script_ints({10});
  // The returned line reports the full listed losses, even where the floor absorbs part of them,
  // as with health 4-5, which ends at 0.
  EXPECT_EQ(random->apply_effects(Value{{"energy", -1}, {"health", -5}, {"money", -100}}),
            "精力-1，健康-5，金钱-100，感受+10");
  EXPECT_EQ(res("energy"), 0);
  EXPECT_EQ(res("health"), 0);
  EXPECT_EQ(res("money"), -50);
}

TEST_F(RandomEventTest, TheMoneyGuardRefusesAnOptionAndKeepsThePopupOpen) {
  global->attrs["shenmei"] = 120;
  set("money", 1999);
  random->trigger_event("shop_budget");
  auto popup = question();
  ASSERT_TRUE(popup);
  // Clearing the opened popups drops the question itself, so the next check sees only what the
  // button press produced.
  host.opened.clear();
  popup->press_yes();
  EXPECT_FALSE(popup->is_closed());
  EXPECT_EQ(shown(), std::vector<std::string>{"金钱不足"});
  EXPECT_EQ(res("money"), 1999);

  global->attrs["zhishang"] = 120;
  // The other option has a listed money change of 0, which passes the guard and is left out of the
  // message.
  game.rng().script_ints({12});
  popup->press_no();
  EXPECT_TRUE(popup->is_closed());
  EXPECT_EQ(shown(), std::vector<std::string>{"你放弃了买下，努力攒钱，当你攒够钱后发现你已经不喜欢了。\n\n智商+12"});
}

TEST_F(RandomEventTest, AnEventNeitherOfWhoseOptionsIsAffordableIsNotOffered) {
  // 散步 has two events, and the other one needs pinde 50. At the stall both options can cost 50, so
  // 49 rules out the event and 50 allows it.
  global->attrs["pinde"] = 10;  // only the barbecue stall waits in the park
  set("money", 49);
  game.rng().script_reals({0.0});
  EXPECT_FALSE(random->try_trigger_event("散步"));
  EXPECT_TRUE(happened().empty());
  EXPECT_EQ(res("energy"), 7);

  set("money", 50);
  game.rng().script_reals({0.0});
  EXPECT_TRUE(random->try_trigger_event("散步"));
  EXPECT_EQ(happened(), Value::array({"walk_bbq"}));
}

TEST_F(RandomEventTest, RequiredMoneyIsTheLargestCostOfAnOption) {
  const Value& options = random_events_config()["beauty_package"]["options"];
  EXPECT_EQ(RandomEventManager::get_option_required_money(options[0]), 600);
  EXPECT_EQ(RandomEventManager::get_option_required_money(options[1]), 100);
  // Money demanded by a check counts as required too, even when no outcome takes any.
  EXPECT_EQ(RandomEventManager::get_option_required_money(Value{{"check", {{"money", 300}}}}), 300);
  EXPECT_EQ(RandomEventManager::get_option_required_money(random_events_config()["class_sleep"]["options"][0]), 0);
}

}  // namespace
}  // namespace veltrano
