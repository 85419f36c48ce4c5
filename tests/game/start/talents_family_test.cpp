// Talents and family: the deal by tiers, the cards, the redeal's price, the
// family caps and allowance, and going back without losing anything.
#include <gtest/gtest.h>

#include "engine/rng.h"
#include "game/start/appearance_editor.h"
#include "game/start/choose_family.h"
#include "game/start/choose_talents.h"
#include "game/start/exam_intro.h"
#include "game/start/talent_rules.h"
#include "game/start/creation_session.h"

namespace veltrano {
namespace {

using testing_creation::CreationSession;

// Only the cost varies, because it alone decides the tier of a talent.
Value talent(long long cost) { return Value{{"cost", cost}, {"type", "其他"}, {"desc", "d"}}; }

std::vector<std::string> names_of(const Value& deal) {
  std::vector<std::string> out;
  for (const Value& d : deal) out.push_back(d["name"].get<std::string>());
  return out;
}

TEST(TalentDeal, EachSlotDrawsItsTierAndFallsBackToEveryName) {
  const Value tiers = {{"c1", talent(1)}, {"c2", talent(4)}, {"m1", talent(5)}, {"m2", talent(6)},
                       {"t1", talent(7)}, {"t2", talent(9)}};
  engine::Rng rng;
  // Each slot draws a roll, then a pick within the pool.
  rng.script_ints({59, 1, 60, 0, 90, 1});
  EXPECT_EQ(names_of(deal_talents(tiers, rng)), (std::vector<std::string>{"c2", "m1", "t2"}));

  // Common talents only: a low roll never repeats, a roll of 60 or more
  // draws from every name and may repeat.
  const Value common = {{"a", talent(3)}, {"b", talent(3)}, {"c", talent(3)}};
  // The first low roll takes a. The second picks index 0 as well but gets b, since a has left the
  // pool. The roll of 75 finds no middle talents, draws from all names and gets a again.
  rng.script_ints({10, 0, 10, 0, 75, 0});
  EXPECT_EQ(names_of(deal_talents(common, rng)), (std::vector<std::string>{"a", "b", "a"}));

  // An empty top tier hands a top roll down to the every-name list; an
  // empty table deals nothing.
  rng.script_ints({95, 2});
  // Only the first slot is scripted, so only the first name can be foretold.
  EXPECT_EQ(names_of(deal_talents(common, rng))[0], "c");
  EXPECT_TRUE(deal_talents(Value::object(), rng).empty());
}

TEST(TalentCard, TextAndFrameFollowTheRecord) {
  struct Case {
    Value record;
    std::string text;
    std::string frame;
  };
  // A cost of 7 takes frame 09, costs of 5 and 6 take 10, and lower ones take 11. The text adds a
  // plus sign from zero upwards, while a negative value brings its own sign, and a talent that
  // changes no attribute shows only its description.
  const Case cases[] = {
      {{{"desc", "好看。"}, {"type", "加属性"}, {"attribute", "魅力"}, {"value", 10}, {"cost", 7}},
       "眉目：好看。 魅力+10", "UI/new_ui/normal_di_09.png"},
      {{{"desc", "虚弱。"}, {"type", "加属性"}, {"attribute", "体质"}, {"value", -5}, {"cost", 6}},
       "眉目：虚弱。 体质-5", "UI/new_ui/normal_di_10.png"},
      {{{"desc", "运气好。"}, {"type", "其他"}, {"cost", 5}}, "眉目：运气好。", "UI/new_ui/normal_di_10.png"},
      {{{"desc", "普通。"}, {"type", "加属性"}, {"attribute", "智商"}, {"value", 0}, {"cost", 4}},
       "眉目：普通。 智商+0", "UI/new_ui/normal_di_11.png"},
      {{{"desc", ""}}, "眉目：", "UI/new_ui/normal_di_11.png"},  // no cost counts as 3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record.dump());
    EXPECT_EQ(talent_card_text("眉目", c.record), c.text);
    EXPECT_EQ(talent_frame(talent_cost(c.record)), c.frame);
  }
}

// Starts on the appearance editor like the admission tests, but leaves the name alone, as the
// editor can be confirmed without setting one here.
class Creation : public ::testing::Test {
 protected:
  void to_talents() {
    ASSERT_TRUE(s.press(AppearanceEditor::CONFIRM));
    ASSERT_EQ(s.screen(), "choose_talents");
  }
  void to_family() {
    to_talents();
    ASSERT_TRUE(s.press(ChooseTalents::CONFIRM));
    ASSERT_EQ(s.screen(), "choose_family");
  }
  CreationSession s;
};

// Unlike the family's price, which waits for the letter, a redeal is paid on the spot: 2 points
// become 1. With none, the press is still handled, but the dealt talents stay and only a tip
// appears.
TEST_F(Creation, ARedealCostsOnePointAtOnceAndIsSaved) {
  to_talents();
  const Value first = s.global().pending_talent_choices;
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(s.model<ChooseTalents>().cards().size(), 3u);
  s.floats();
  ASSERT_TRUE(s.press(ChooseTalents::REDEAL));
  EXPECT_EQ(s.floats(), std::vector<std::string>{"精英点不足"});
  EXPECT_EQ(s.global().pending_talent_choices, first);
  EXPECT_EQ(s.global().jingyingdian, 0);
  EXPECT_FALSE(std::filesystem::exists(s.data_dir() / "game_save")) << "creation alone writes nothing";

  s.global().jingyingdian = 2;
  ASSERT_TRUE(s.press(ChooseTalents::REDEAL));
  EXPECT_EQ(s.global().jingyingdian, 1);
  EXPECT_EQ(s.model<ChooseTalents>().counter_text(), "精英点：1");
  // The payment is what causes the first save of the creation, so that quitting does not refund
  // the point.
  s.frames(1);
  EXPECT_TRUE(std::filesystem::exists(s.data_dir() / "game_save"));
}

// The talents dealt must survive the way back, before and after they are confirmed. If reopening
// the screen dealt again, going back and forth would be a redeal that costs nothing.
TEST_F(Creation, GoingBackShowsTheTalentsAlreadyDealtOrConfirmed) {
  to_talents();
  const Value dealt = s.global().pending_talent_choices;
  ASSERT_TRUE(s.press(ChooseTalents::BACK));
  ASSERT_TRUE(s.press(AppearanceEditor::CONFIRM));
  EXPECT_EQ(s.global().pending_talent_choices, dealt);
  ASSERT_TRUE(s.press(ChooseTalents::CONFIRM));
  EXPECT_EQ(s.global().talents.size(), 3u);
  ASSERT_TRUE(s.press(ChooseFamily::BACK));
  ASSERT_EQ(s.screen(), "choose_talents");
  EXPECT_EQ(names_of(s.global().pending_talent_choices), names_of(dealt));
}

TEST_F(Creation, AFamilySetsCapsAndAllowanceButNeverTheMoney) {
  struct Case {
    const char* panel;
    long long points;
    long long caps;
    long long allowance;
  };
  // The shipped families cost 0, 1 and 3.
  const Case cases[] = {{"poor", 0, 90, 1000}, {"normal", 1, 100, 1200}, {"rich", 3, 110, 1500}};
  to_family();
  const long long money = s.global().other_int("money");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    s.global().jingyingdian = c.points;
    ASSERT_TRUE(s.press(c.panel));
    ASSERT_EQ(s.screen(), "begin_exim");
    EXPECT_EQ(s.global().family_health_max, c.caps);
    EXPECT_EQ(s.global().family_feeling_max, c.caps);
    EXPECT_EQ(s.global().family, c.allowance);
    EXPECT_EQ(s.global().other_int("health"), std::min(100LL, c.caps));
    EXPECT_EQ(s.global().other_int("feeling"), std::min(100LL, c.caps));
    EXPECT_EQ(s.global().other_int("money"), money);
    EXPECT_EQ(s.model<ExamIntro>().counter_text(), "精英点：0");
    // Each case goes back to the family screen, which drops the pending price and restores the
    // allowance of 1000, so that the cases do not add up.
    ASSERT_TRUE(s.press(ExamIntro::BACK));
    EXPECT_EQ(get_int(s.global().current_jyd, "family"), 0) << "opening the family screen forgets the choice";
    EXPECT_EQ(s.global().family, 1000);
  }
}

TEST_F(Creation, AFamilyTheBalanceDoesNotCoverIsRefused) {
  to_family();
  // One point short of the price of 3. The choice must leave no trace: no pending charge, and the
  // caps still at 100.
  s.global().jingyingdian = 2;
  s.floats();
  ASSERT_TRUE(s.press("rich"));
  EXPECT_EQ(s.floats(), std::vector<std::string>{"精英点不足"});
  EXPECT_EQ(s.screen(), "choose_family");
  EXPECT_EQ(get_int(s.global().current_jyd, "family"), 0);
  EXPECT_EQ(s.global().family_health_max, 100);
}

TEST_F(Creation, ChoosingAgainAfterGoingBackLosesNoHealthOrMood) {
  to_family();
  s.global().jingyingdian = 3;
  ASSERT_TRUE(s.press("poor"));
  EXPECT_EQ(s.global().other_int("health"), 90);
  ASSERT_TRUE(s.press(ExamIntro::BACK));
  // The poor family has cut health to 90. Choosing rich must start from the value before that cut,
  // since a cap can only lower: applied to 90, the cap of 110 would leave 90.
  ASSERT_TRUE(s.press("rich"));
  EXPECT_EQ(s.global().family_health_max, 110);
  EXPECT_EQ(s.global().other_int("health"), 100);
  EXPECT_EQ(s.global().other_int("feeling"), 100);
}

TEST_F(Creation, AFamilyMissingFromTheCatalogueShowsTheDefaultsAndIsLogged) {
  // The catalogue is changed before the family screen opens. The screen still shows three panels
  // in their usual places, with caps of 100 and no money for the missing family.
  s.data().families_data.edit().erase("一般家庭");
  s.data().families_data.edit()["小资家庭"]["cost"] = -4;
  to_family();
  const std::vector<FamilyPanel>& panels = s.model<ChooseFamily>().panels();
  ASSERT_EQ(panels.size(), 3u);
  EXPECT_EQ(panels[1].family, "一般家庭");
  EXPECT_EQ(panels[1].mood_cap, 100);
  EXPECT_EQ(panels[1].health_cap, 100);
  EXPECT_EQ(panels[1].money, 0);
  EXPECT_TRUE(s.log().has_error("家庭数据缺失: 一般家庭"));
  // The balance is 0 here. A price of -4 taken as it stands would add points at the letter, so it
  // has to count as 0.
  ASSERT_TRUE(s.press("rich"));
  EXPECT_EQ(get_int(s.global().current_jyd, "family"), 0) << "a negative cost pays nothing";
}

}  // namespace
}  // namespace veltrano
