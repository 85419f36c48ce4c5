/*
 * Checks the life philosophy rules on real run state: which groups are open, which choice is kept,
 * and what the chosen options do. Choices are stored by group in player_basic_attrs and read back
 * through static LifePhilosophyManager calls, so the tests can also place bad stored data there.
 * Some options act when chosen, some at a later check, and some inside Global's resource setter,
 * so each sort is triggered in its own way.
 */
#include "game/state/life_philosophy.h"

#include <gtest/gtest.h>

#include "game/meta/meta_fixture.h"
#include "game/state/attribute_keys.h"

namespace veltrano {
namespace {

using testing_meta::MetaFixture;

class LifePhilosophyTest : public MetaFixture {
 protected:
  // Every attribute at `each`, in the game's own order.
  void attributes_at(long long each) {
    // Starts from an empty object so that no value from the new save remains. ALL_ATTRS supplies
    // the keys, which makes the sums and the highest value predictable.
    global->attrs = Value::object();
    for (const AttrName& attr : ALL_ATTRS) global->attrs[std::string(attr.key)] = each;
  }
  long long attr(const char* key) { return get_int(global->attrs, key); }
};

TEST_F(LifePhilosophyTest, AGroupOpensAtItsScoreAndKeepsItsFirstChoice) {
  // A single attribute makes the total equal to it, so 999 and 1000 stand on either side of the
  // first group's score.
  global->attrs = Value{{"meili", 999}};
  EXPECT_FALSE(LifePhilosophyManager::is_group_open(game, 0));
  global->attrs["meili"] = 1000;
  EXPECT_EQ(LifePhilosophyManager::get_total_attributes(game), 1000);
  EXPECT_TRUE(LifePhilosophyManager::is_group_open(game, 0));
  EXPECT_FALSE(LifePhilosophyManager::is_group_open(game, 1));

  EXPECT_TRUE(LifePhilosophyManager::set_selected_option(game, 0, "step_by_step"));
  // The first choice is final: another option of the same group is refused and the stored one
  // stays.
  EXPECT_FALSE(LifePhilosophyManager::set_selected_option(game, 0, "follow_heart"));
  EXPECT_FALSE(LifePhilosophyManager::set_selected_option(game, 1, "realist"));  // not of that group
  EXPECT_EQ(LifePhilosophyManager::get_selected_option(game, 0), "step_by_step");
  EXPECT_TRUE(LifePhilosophyManager::is_active(game, "step_by_step"));
  EXPECT_FALSE(LifePhilosophyManager::is_active(game, "follow_heart"));
  // The group number is the key, written as text because JSON object keys are strings. A refused
  // choice leaves no entry behind.
  EXPECT_EQ(get(global->game_data.player_basic_attrs, "life_philosophy"), (Value{{"0", "step_by_step"}}));

  global->attrs["meili"] = 10;  // the group closes again; the choice stays
  EXPECT_TRUE(LifePhilosophyManager::is_active(game, "step_by_step"));

  global->create_new_save();  // a new run starts without choices
  EXPECT_EQ(LifePhilosophyManager::get_selected_option(game, 0), "");
}

TEST_F(LifePhilosophyTest, DeepDiverRaisesTheFirstOfTheHighestAttributesOnce) {
  attributes_at(100);
  // Two attributes tie at 400. shenmei comes first in ALL_ATTRS, so it gets the whole 200 and
  // xiezuo gets nothing.
  global->attrs["shenmei"] = 400;
  global->attrs["xiezuo"] = 400;
  // This option pays at the moment of choosing, so no later check is needed, and the check below
  // must not pay again.
  ASSERT_TRUE(LifePhilosophyManager::set_selected_option(game, 3, "deep_diver"));
  EXPECT_EQ(attr("shenmei"), 600);
  EXPECT_EQ(attr("xiezuo"), 400);
  EXPECT_EQ(floats(), std::vector<std::string>{"潜心钻研生效：审美 +200"});
  LifePhilosophyManager::check_broad_interests_trigger(game);
  EXPECT_EQ(attr("shenmei"), 600);
}

TEST_F(LifePhilosophyTest, BroadInterestsGivesItsBonusOnceAtTheFirstCheckWithThreeAttributesAt200) {
  attributes_at(150);
  global->attrs["meili"] = 200;
  global->attrs["tizhi"] = 200;
  ASSERT_TRUE(LifePhilosophyManager::set_selected_option(game, 3, "broad_interests"));
  LifePhilosophyManager::check_broad_interests_trigger(game);
  EXPECT_EQ(attr("meili"), 200);  // two are not enough, and choosing gives nothing

  // The third attribute at 200 triggers the bonus, and it goes to all attributes: meili rises from
  // 200 to 250 and waiyu from 150 to 200.
  global->attrs["zhishang"] = 200;
  LifePhilosophyManager::check_broad_interests_trigger(game);
  EXPECT_EQ(attr("meili"), 250);
  EXPECT_EQ(attr("waiyu"), 200);
  EXPECT_TRUE(get_bool(global->game_data.player_basic_attrs, "broad_interests_triggered"));

  // After the bonus every attribute stands at 200 or more, so the condition keeps holding. The
  // stored flag is what stops another 50.
  global->attrs["pinde"] = 200;
  LifePhilosophyManager::check_broad_interests_trigger(game);
  EXPECT_EQ(attr("meili"), 250);
  EXPECT_EQ(floats(), std::vector<std::string>{"爱好广泛生效：所有属性 +50"});
}

TEST_F(LifePhilosophyTest, ChosenMoodAndReputationOptionsChangeTheResourceSetter) {
  struct Case {
    const char* option;
    int group;
    const char* key;
    long long from, to, expected;
  };
  // Both options work on the change, not the new value, and drop fractions of the adjustment. A
  // tenth of 20 saves 2, a tenth of 9 saves nothing; a fifth of 100 adds 20, a fifth of 4 adds
  // nothing.
  const Case cases[] = {
      {"calm_collected", 1, "feeling", 80, 60, 62},  // a loss of 20 becomes 18
      {"calm_collected", 1, "feeling", 80, 71, 71},  // a loss of 9 stays 9
      {"fame_seeker", 1, "reputation", 0, 100, 120},
      {"fame_seeker", 1, "reputation", 0, 4, 4},
  };
  for (const Case& c : cases) {
    // Both options of a pair share group 1, which keeps its first choice, so each case needs a new
    // run.
    global->create_new_save();
    // Written directly to set the old value without the option acting on it; the setter below then
    // sees the change from it.
    global->other_attrs[c.key] = c.from;
    ASSERT_TRUE(LifePhilosophyManager::set_selected_option(game, c.group, c.option));
    global->set_other_attr(c.key, c.to);
    EXPECT_EQ(global->other_int(c.key), c.expected) << c.option << " " << c.to;
  }
}

TEST_F(LifePhilosophyTest, UnknownStoredChoicesAreLoggedAndForgottenSoTheGroupCanBeChosen) {
  // Three sorts of stored choice: an option that does not exist, a real one under the wrong group,
  // and a valid one that must survive.
  global->game_data.player_basic_attrs["life_philosophy"] = Value{{"0", "sleep_in"}, {"1", "realist"}, {"2", "idealist"}};
  EXPECT_EQ(LifePhilosophyManager::get_selected_option(game, 0), "");
  EXPECT_EQ(LifePhilosophyManager::get_selected_option(game, 1), "");  // an option of another group
  // Reading already treats the two bad entries as no choice; this call removes them from the save
  // data and logs one error for each.
  LifePhilosophyManager::forget_unknown_choices(game);
  EXPECT_EQ(log.errors().size(), 2u);
  EXPECT_EQ(get(global->game_data.player_basic_attrs, "life_philosophy"), (Value{{"2", "idealist"}}));
  EXPECT_TRUE(LifePhilosophyManager::set_selected_option(game, 0, "follow_heart"));
}

TEST(LifePhilosophyNames, AttributeNamesAreChineseAndUnknownKeysComeBackAsTheyAre) {
  EXPECT_EQ(LifePhilosophyManager::get_attr_name_cn("jisuanji"), "计算机");
  // An unknown key is returned unchanged, so a message built from it still names something.
  EXPECT_EQ(LifePhilosophyManager::get_attr_name_cn("luck"), "luck");
}

}  // namespace
}  // namespace veltrano
