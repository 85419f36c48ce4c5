/*
 * Covers the campus activity held once a term: the entry check, the choice between contest and
 * quiz, and the ranking and rewards of each. The manager guards entry by week and by a
 * participation flag. The contest and the quiz set that flag when they reach a result, and both
 * hand out reputation on the same scale from 30 to 200. Tests that build a screen directly skip
 * the entry check.
 */
#include "game/organisations/school_activity_manager.h"

#include <gtest/gtest.h>

#include "game/organisations/campus_star.h"
#include "game/organisations/one_stop.h"
#include "game/organisations/organisations_fixture.h"

namespace veltrano {
namespace {

using testing::OrganisationsTest;

class SchoolActivityTest : public OrganisationsTest {
 protected:
  // Replaces the question catalogue and returns a quiz already past its start button. Option 1 is
  // right in every question, which answer() relies on.
  std::shared_ptr<OneStop> quiz_with(std::size_t questions) {
    data->questions_data = Value::array();
    for (std::size_t i = 0; i < questions; ++i)
      data->questions_data.edit().push_back(
          Value{{"question", "第" + std::to_string(i) + "题"}, {"options", Value{"甲", "乙", "丙", "丁"}}, {"answer", 1}});
    auto quiz = std::make_shared<OneStop>(game);
    quiz->press("start");
    return quiz;
  }
  // Answers every question, the first `right` of them rightly.
  void answer(OneStop& quiz, int right) {
    // The loop ends when the quiz itself leaves its question panel, so it fits a catalogue of any
    // length.
    for (int i = 0; quiz.panel() == OneStop::Panel::Quiz; ++i) quiz.press(i < right ? "option:1" : "option:0");
  }
};

TEST_F(SchoolActivityTest, EntryOnlyInWeekFourOncePerTerm) {
  go_to_week(3);
  SchoolActivityManager::try_participate(game, "main");
  go_to_week(5);
  SchoolActivityManager::try_participate(game, "main");
  go_to_week(4);
  // In week 4 the calendar allows entry, so the flag alone causes the third refusal.
  SchoolActivityManager::set_participated(game, true);
  SchoolActivityManager::try_participate(game, "main");
  EXPECT_EQ(shown(), (std::vector<std::string>{"当前不在活动举办时间，请每学期第 4 周再来参加。",
                                               "本学期活动已结束，请在第 4 周再来参加。",
                                               "本学期你已经参加过活动，请下学期再来。"}));
  EXPECT_EQ(host.opened.size(), 0u);

  const long long money = res("money");
  SchoolActivityManager::set_participated(game, false);
  SchoolActivityManager::try_participate(game, "main");
  EXPECT_TRUE(open_popup<CampusStar>(CampusStar::NAME));
  EXPECT_EQ(res("money"), money) << "entering is free";
  EXPECT_EQ(res("energy"), 7);
}

TEST_F(SchoolActivityTest, ContestInAYearsFirstTermQuizInItsSecond) {
  struct Case {
    int week, type;
  };
  // A term has 8 weeks, and week 4 of each term is the activity week. Week 60 is week 4 of the
  // eighth term, and even terms hold the quiz.
  for (const Case& c : {Case{4, 1}, Case{12, 2}, Case{20, 1}, Case{28, 2}, Case{60, 2}}) {
    go_to_week(c.week);
    EXPECT_EQ(SchoolActivityManager::get_current_activity_type(game), c.type) << "week " << c.week;
    EXPECT_TRUE(SchoolActivityManager::is_activity_week(game));
  }
  go_to_week(12);
  SchoolActivityManager::try_participate(game, "main");
  EXPECT_TRUE(open_popup<OneStop>(OneStop::NAME));
}

TEST_F(SchoolActivityTest, ContestRanksThePlayerAmongTheRoster) {
  using C = CampusStar::Contestant;
  // At an equal 60 the player is placed ahead of the other contestant.
  const auto ranking = CampusStar::rank_contestants(
      {{"林小满 (我)", 60, true}, {"苏晴", 80, false}, {"陈默", 60, false}, {"王一", 90, false}, {"赵二", 10, false}});
  std::vector<std::string> order;
  for (const C& c : ranking) order.push_back(c.name);
  EXPECT_EQ(order, (std::vector<std::string>{"王一", "苏晴", "林小满 (我)", "陈默", "赵二"}));

  struct Case {
    std::size_t participants, rank;
    long long reward;
  };
  // The reward falls evenly from 200 for first place to 30 for last. Rank 26 of 51 is halfway, so
  // 200 - 85 = 115. A lone contestant gets the full 200, a case the even split cannot cover
  // because there are no steps between first and last.
  for (const Case& c : {Case{1, 1, 200}, Case{51, 1, 200}, Case{51, 51, 30}, Case{51, 26, 115}, Case{5, 3, 115}})
    EXPECT_EQ(CampusStar::calc_reputation_reward(c.participants, c.rank), c.reward) << c.rank << "/" << c.participants;
}

TEST_F(SchoolActivityTest, ContestPrizeReputationAndResult) {
  global->attrs["guanli"] = 40;
  set("money", 0);
  // With no roster the player is the only contestant and wins.
  CampusStar contest(game);
  contest.press("manage");
  EXPECT_EQ(res("money"), 1000);
  EXPECT_EQ(attr("guanli"), 60);
  EXPECT_EQ(res("reputation"), 200);
  EXPECT_EQ(contest.result_text(), "恭喜你获得第 1 名！\n获得对应奖励与属性提升！\n声望+200");
  EXPECT_EQ(contest.top_three(), std::vector<std::string>{"第1名：林小满 (我)"});
  EXPECT_TRUE(SchoolActivityManager::has_participated(game));
  EXPECT_EQ(shown(), std::vector<std::string>{"获得奖金 1000，管理比拼+20，声望+200"});
  EXPECT_EQ(contest.controls(), std::vector<std::string>{"close"});
}

TEST_F(SchoolActivityTest, ContestAgainstTheWholeRosterKnownOrNot) {
  roster({{"npc_1", "苏晴", 10, {{"guanli", 80}}},
          // a skill of 0 falls back on a basic value of the key
          {"npc_2", "陈默", 0, {{"guanli", 0}}, true, {{"guanli", 70}}},
          {"npc_3", "王一", 0, {{"guanli", 90}}, false},
          {"npc_4", "赵二", 0, {{"guanli", 20}}, false}});
  global->attrs["guanli"] = 75;
  set("money", 0);
  CampusStar contest(game);
  contest.press("manage");
  // The order is 90, 80, the player's 75, 70 and 20. Students the player has not met compete as
  // well.
  EXPECT_EQ(contest.top_three(), (std::vector<std::string>{"第1名：王一", "第2名：苏晴", "第3名：林小满 (我)"}));
  EXPECT_EQ(res("reputation"), 115) << "third of five";
  EXPECT_EQ(res("money"), 200);
  EXPECT_EQ(attr("guanli"), 80);

  // At 65 the player drops behind the 70 that comes from the basic value. Fourth of five gives 200
  // - 127.5 = 72.5, rounded to 73, and no other prize. The second contest runs although the flag
  // is set, since only the entry check looks at it.
  global->attrs["guanli"] = 65;
  CampusStar second(game);
  second.press("manage");
  EXPECT_EQ(second.result_text(), "很遗憾，你没能赢得奖品。\n你的排名是第4名 / 共5人。\n声望+73");
}

TEST_F(SchoolActivityTest, ReputationAtItsCapIsWrittenStraightIn) {
  data->attributes_data.edit()["reputation"]["max_value"] = 100;
  set("reputation", 999999);
  // The stored reputation is far above the maximum of 100 set here, and the reward must still be
  // added in full instead of being cut.
  EXPECT_EQ(SchoolActivityManager::apply_reputation_reward(game, 115), 115);
  EXPECT_EQ(res("reputation"), 999999 + 115);
}

TEST_F(SchoolActivityTest, QuizScoresTenQuestionsWithRewardsByRightAnswers) {
  struct Case {
    int right;
    long long money, reputation, mood;
    const char* headline;
  };
  // Reputation is 30 plus 17 for each right answer, so 9 right give 183. The other rewards go by
  // tier, and 7 or fewer right share the lowest one.
  const Case cases[] = {
      {10, 2000, 200, 20, "恭喜你！本次答题全部正确，获得一站到底特等奖！"},
      {9, 1000, 183, 15, "恭喜你！一共答对 9 题，获得一等奖！"},
      {8, 500, 166, 10, "恭喜你！一共答对 8 题，获得二等奖！"},
      {7, 100, 149, 5, "感谢参与本次一站到底活动！你获得参与奖！"},
      {0, 100, 30, 5, "感谢参与本次一站到底活动！你获得参与奖！"},
  };
  for (const Case& c : cases) {
    set("money", 0);
    set("reputation", 0);
    set("feeling", 50);
    SchoolActivityManager::set_participated(game, false);
    // Twelve questions are on offer but ten are asked, and the check after the loop makes sure the
    // quiz did not use up the catalogue.
    auto quiz = quiz_with(12);
    EXPECT_EQ(quiz->progress_text(), "进度: 1 / 10");
    answer(*quiz, c.right);
    EXPECT_EQ(quiz->correct(), c.right);
    EXPECT_EQ(res("money"), c.money);
    EXPECT_EQ(res("reputation"), c.reputation);
    EXPECT_EQ(res("feeling"), 50 + c.mood);
    EXPECT_TRUE(SchoolActivityManager::has_participated(game));
    EXPECT_EQ(quiz->result_text().substr(0, quiz->result_text().find('\n')), c.headline);
  }
  EXPECT_EQ(data->questions_data->size(), 12u) << "the catalogue keeps its questions";
}

TEST_F(SchoolActivityTest, QuizMoodFollowsTheFamilyCap) {
  global->family_feeling_max = 110;
  set("feeling", 105);
  // The win is worth 20 mood. From 105 it stops at the family cap of 110, and a fixed cap of 100
  // would have taken mood away.
  auto quiz = quiz_with(10);
  answer(*quiz, 10);
  EXPECT_EQ(res("feeling"), 110) << "a win never lowers mood";

  global->family_feeling_max = 100;
  set("feeling", 90);
  quiz = quiz_with(10);
  answer(*quiz, 10);
  EXPECT_EQ(res("feeling"), 100);
}

TEST_F(SchoolActivityTest, ShortCatalogueEndsEarlyStillOutOfTen) {
  auto quiz = quiz_with(6);
  // The sixth question is the last one available, yet the progress still counts out of 10.
  for (int i = 0; i < 5; ++i) quiz->press("option:1");
  EXPECT_EQ(quiz->progress_text(), "进度: 6 / 10");
  quiz->press("option:1");
  EXPECT_EQ(quiz->panel(), OneStop::Panel::Result);
  EXPECT_EQ(quiz->correct(), 6);

  // An empty catalogue brings in ten stand-by questions. Their right answer is option 0, so
  // answer() with 0 right, which presses that option throughout, scores full marks.
  data->questions_data = Value::array();
  auto standby = std::make_shared<OneStop>(game);
  standby->press("start");
  EXPECT_EQ(standby->question_text().rfind("测试题目 ", 0), 0u);
  EXPECT_EQ(standby->option_labels(), (std::vector<std::string>{"选项A", "选项B", "选项C", "选项D"}));
  answer(*standby, 0);
  EXPECT_EQ(standby->correct(), 10) << "every stand-by answer is the first option";
}

TEST_F(SchoolActivityTest, ClosingBeforeTheResultLeavesTheActivityOpen) {
  auto quiz = quiz_with(10);
  // One answer is given first to show that a started quiz does not use up the term's entry either.
  quiz->press("option:1");
  quiz->press("close");
  CampusStar contest(game);
  contest.press("close");
  EXPECT_FALSE(SchoolActivityManager::has_participated(game));
}

}  // namespace
}  // namespace veltrano
