/*
 * Exercises club membership, weekly practice and the weekly competition, mostly by pressing
 * controls on the popups and reading back the game state and messages. Random results are fixed by
 * queuing draws on the game's generator before the press that uses them. A call to shown() hands
 * over the pending messages and clears them, so the comparisons cover only what happened since the
 * last call.
 */
#include "game/organisations/clubs.h"

#include <gtest/gtest.h>

#include "game/organisations/club_popups.h"
#include "game/organisations/organisations_fixture.h"

namespace veltrano {
namespace {

using testing::OrganisationsTest;

class ClubsTest : public OrganisationsTest {};

TEST_F(ClubsTest, JoiningCostsTheFeeAndNeedsTheSkill) {
  MyClubPopup popup(game);
  EXPECT_EQ(popup.controls(), (std::vector<std::string>{"动漫社", "音乐社", "篮球社", "close"}));
  EXPECT_EQ(popup.info_text(), "入会费用：300元");

  set("money", 299);
  // Each refusal fails on one condition alone: first 299 money with enough skill, then 300 money
  // with a skill of 79. Both limits are inclusive, as the join with exactly 300 and 80 shows
  // further down.
  global->attrs["sheji"] = 80;
  popup.press("动漫社");
  EXPECT_EQ(shown(), std::vector<std::string>{"金钱不足，需要300元"});
  set("money", 300);
  global->attrs["sheji"] = 79;
  popup.press("动漫社");
  EXPECT_EQ(shown(), std::vector<std::string>{"你的设计技能未能通过社团考核，加入失败。需设计>80"});
  EXPECT_TRUE(global->joined_club.empty());
  EXPECT_EQ(res("money"), 300);

  global->attrs["sheji"] = 80;
  popup.press("动漫社");
  EXPECT_EQ(global->joined_club, "动漫社");
  EXPECT_EQ(res("money"), 0);
  EXPECT_EQ(shown(), std::vector<std::string>{"成功加入动漫社，缴纳社团活动费用300元。"});
  EXPECT_EQ(popup.welcome_text(), "欢迎加入动漫社，努力练习你的技能吧！");
  EXPECT_EQ(popup.info_text(), "当前增益：每周增加随机设计属性值");
  EXPECT_EQ(popup.practice_label(), "练习绘画");
  EXPECT_FALSE(popup.press("音乐社")) << "there is no changing clubs";
}

TEST_F(ClubsTest, ThreePracticesAWeekThroughTheResultPopup) {
  global->joined_club = "篮球社";
  global->attrs["yundong"] = 100;
  MyClubPopup popup(game);
  EXPECT_EQ(popup.practice_hint(), "本周可用次数：3/3");
  set("feeling", 100);
  set("health", 100);
  game.rng().script_reals({0.0});  // 好
  // The two whole numbers become the skill gain and the fatigue, in that order.
  game.rng().script_ints({8, 6});
  popup.press("practice");
  EXPECT_EQ(attr("yundong"), 108);
  EXPECT_EQ(res("tired"), 6);
  EXPECT_EQ(res("energy"), 6);
  EXPECT_EQ(host.texts_of("event_tip"), std::vector<std::string>{"你参与了社团运动活动，和大家玩得很开心。\n运动+8，疲劳+6"});

  popup.press("practice");
  popup.press("practice");
  // Drops the messages of the two unscripted practices, whose outcomes are random, so that only
  // the refusal is compared below.
  shown();
  popup.press("practice");
  // Three practices took the energy from 7 to 4, and the refused fourth took none.
  EXPECT_EQ(res("energy"), 4);
  EXPECT_EQ(popup.practice_hint(), "本周可用次数：0/3");
  EXPECT_EQ(shown(), std::vector<std::string>{"本周社团练习次数已达上限（3次）"});

  // The new turn gives the practices back, which leaves the missing energy as the reason for the
  // next refusal.
  global->reset_turn_data();
  set("energy", 0);
  popup.press("practice");
  EXPECT_EQ(shown(), std::vector<std::string>{"行动力不足"});
}

TEST_F(ClubsTest, PracticeAwayFromTheMainScreenFloatsItsResult) {
  global->joined_club = "音乐社";
  host.set_screen("final_summary");
  set("feeling", 0);
  set("health", 0);
  set("tired", 100);
  game.rng().script_reals({0.99, 0.99});  // 坏
  game.rng().script_ints({2, 12});
  MyClubPopup(game).on_practice_pressed();
  // The floating text has a space where the result popup would break the line.
  EXPECT_EQ(shown(), std::vector<std::string>{"今天的练习状态不佳，感觉很累。 音乐+2，疲劳+12"});
}

TEST_F(ClubsTest, CompetitionsRotateAndOpponentsGrow) {
  const char* names[] = {"运动比拼", "歌手小赛", "茶画会", "运动比拼"};
  for (int week = 1; week <= 4; ++week) EXPECT_EQ(competition_of_week(week).name, names[week - 1]);
  // Strength is 100 plus 12 for each week: 112 in week 1, 868 in week 64 and 220 in week 10.
  EXPECT_DOUBLE_EQ(calculate_opponent_strength_range(1), 112);
  EXPECT_DOUBLE_EQ(calculate_opponent_strength_range(64), 868);

  const double week10 = calculate_opponent_strength_range(10);
  // The label depends on the opponents' strength relative to the player's skill: 220 against 200
  // is 1.1, against 180 about 1.22 and against 280 about 0.79.
  EXPECT_EQ(strength_label(week10, 200), "旗鼓相当");
  EXPECT_EQ(strength_label(week10, 180), "不容小觑");
  EXPECT_EQ(strength_label(week10, 280), "稍逊一筹");

  EXPECT_EQ(competition_rank(150, {150, 149, 120}), 1) << "a tie goes to the player";
  // The rank is one more than the number of opponents strictly above the player. Here 151 and 200
  // beat 150, which gives third place.
  EXPECT_EQ(competition_rank(150, {151, 150, 200}), 3);
  EXPECT_EQ(competition_rank(10, {11, 12, 13}), 4);
}

TEST_F(ClubsTest, CompetitionOnceAWeekWithPrizesByRank) {
  go_to_week(10);  // "运动比拼", strength 220
  global->attrs["yundong"] = 250;
  ClubActivityPopup popup(game);
  EXPECT_EQ(popup.strength_text(), "对手实力：旗鼓相当");

  // The draws spread the opponents from 0.8 to 1.2 times 220. Only 264 beats the player's 250,
  // hence second place.
  game.rng().script_reals({0.0, 0.5, 1.0});  // 176, 220 and 264
  game.rng().script_ints({300, 5, 4});
  popup.press("participate");
  // The entry fee of 300 and the prize of 300 cancel out, so the money is back at its starting
  // 1000.
  EXPECT_EQ(res("money"), 1000);
  EXPECT_EQ(res("energy"), 6);
  EXPECT_EQ(attr("yundong"), 258);
  EXPECT_EQ(host.texts_of("simple_message"), std::vector<std::string>{"恭喜获得第2名！\n金钱+300 运动+8 心情+4\n\n请下次再来挑战！"});
  EXPECT_TRUE(popup.participated());
  EXPECT_EQ(popup.controls(), std::vector<std::string>{"close"});
  EXPECT_FALSE(popup.press("participate"));
}

TEST_F(ClubsTest, FourthPlaceCostsTheFeeAndMood) {
  global->attrs["yundong"] = 0;
  set("feeling", 80);
  // Middle draws put all three opponents at the week's plain strength, which is above the player's
  // skill of 0.
  game.rng().script_reals({0.5, 0.5, 0.5});
  game.rng().script_ints({3});
  ClubActivityPopup(game).on_participate_pressed();
  EXPECT_EQ(res("money"), 700);
  EXPECT_EQ(res("energy"), 6);
  EXPECT_EQ(res("feeling"), 77);
  EXPECT_EQ(host.texts_of("simple_message"), std::vector<std::string>{"很遗憾，你最终未进入前三名。\n心情-3\n\n请下次再来挑战！"});
}

TEST_F(ClubsTest, CompetitionRefusalsCostNothing) {
  ClubActivityPopup popup(game);
  set("money", 299);
  popup.press("participate");
  set("money", 300);
  set("energy", 0);
  popup.press("participate");
  EXPECT_EQ(res("money"), 300);
  EXPECT_FALSE(popup.participated());
  EXPECT_EQ(shown(), (std::vector<std::string>{"金钱不足(需要300)", "行动力不足"}));
}

}  // namespace
}  // namespace veltrano
