/*
 * Exercises the student union's rules through union_manager and the office popup it opens:
 * joining, promotion, weekly work and pay, the end-of-term check and expulsion. Tests write
 * position, experience and counts straight into union_data(), because earning them through play
 * would take many steps, then call the manager and read the result back. The office reads the same
 * state, so one that is already open reflects later edits. shown() hands over the messages since
 * its last call, so a test drains it before the step whose messages it checks.
 */
#include "game/organisations/student_union_manager.h"

#include <gtest/gtest.h>

#include "game/meta/achievement_manager.h"
#include "game/organisations/organisations_fixture.h"
#include "game/organisations/student_union_office.h"

namespace veltrano {
namespace {

using testing::OrganisationsTest;

class StudentUnionTest : public OrganisationsTest {
 protected:
  // Reputation goes to 300 first because join() refuses below that, and it stays there for the
  // test. Position and experience are written after joining, and the last call discards the
  // welcome message so that it can't turn up in a later expectation.
  void make_member(int position = 0, long long experience = 0) {
    set("reputation", 300);
    union_manager->join();
    union_data()["position"] = position;
    union_data()["experience"] = experience;
    shown();
  }
  std::shared_ptr<StudentUnionOffice> open_office() {
    union_manager->show_interface();
    return open_popup<StudentUnionOffice>(StudentUnionOffice::NAME);
  }
};

TEST_F(StudentUnionTest, JoiningNeedsThreeHundredReputation) {
  set("reputation", 299);
  auto office = open_office();
  ASSERT_TRUE(office);
  EXPECT_EQ(office->condition_text(), "所需声望 299 / 300");
  EXPECT_FALSE(office->condition_met());
  office->press("join");
  EXPECT_FALSE(union_manager->is_joined());
  EXPECT_EQ(shown(), (std::vector<std::string>{"所需声望 299 / 300", "申请条件不满足"}));

  set("reputation", 300);
  // The office was opened at 299 and is not reopened, so the condition has to be read from current
  // state and not kept from opening time.
  EXPECT_TRUE(office->condition_met());
  int redraws = 0;
  office->changed.connect([&] { ++redraws; });
  office->press("join");
  EXPECT_TRUE(union_manager->is_joined());
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(office->panel(), StudentUnionOffice::Panel::Member);
  EXPECT_EQ(get_int(union_data(), "weekly_work_count", -1), 0);
  EXPECT_EQ(shown(), std::vector<std::string>{"成功加入学生会！"});
  EXPECT_EQ(office->controls(), (std::vector<std::string>{"work", "promote", "close"}));
}

TEST_F(StudentUnionTest, PromotionNeedsExperienceReputationAndHostedEvents) {
  struct Case {
    int position;
    long long experience, reputation, hosted;
    bool promotes;
  };
  // The passing rows sit exactly on the thresholds: 100 experience and 500 reputation from
  // position 0, then 300/1000 with 1 hosted event, 500/2000 with 2, and 1000/3000 with 3. Refused
  // rows miss a single requirement by one, except the last: position 4 is the top, so no amount
  // promotes.
  const Case cases[] = {
      {0, 100, 500, 0, true},    {0, 99, 500, 0, false},    {0, 100, 499, 0, false},
      {1, 300, 1000, 0, false},  {1, 300, 1000, 1, true},   {2, 500, 2000, 2, true},
      {2, 500, 2000, 1, false},  {3, 1000, 3000, 3, true},  {3, 999, 3000, 3, false},
      {4, 5000, 9000, 9, false},
  };
  make_member();
  for (const Case& c : cases) {
    union_data()["position"] = c.position;
    union_data()["experience"] = c.experience;
    union_data()["hosted_activities_count"] = c.hosted;
    set("reputation", c.reputation);
    EXPECT_EQ(union_manager->can_promote(), c.promotes) << "position " << c.position << " exp " << c.experience;
  }

  union_data()["position"] = 1;
  union_data()["experience"] = 300;
  union_data()["hosted_activities_count"] = 0;
  set("reputation", 1000);
  union_manager->promote();
  EXPECT_EQ(union_manager->get_position(), 1);
  // The first promote() failed only for want of a hosted event. This supplies it, and the same
  // call then succeeds, which gives the two messages checked below in that order.
  union_manager->increment_hosted_activities();
  union_manager->promote();
  EXPECT_EQ(union_manager->get_position(), 2);
  EXPECT_EQ(union_manager->get_experience(), 300) << "a promotion keeps the experience";
  EXPECT_EQ(shown(), (std::vector<std::string>{"晋升条件不满足", "恭喜晋升为部长！"}));
}

TEST_F(StudentUnionTest, PromotionsAndHostedEventsCountForAchievements) {
  auto* achievements = game.install_achievement_manager(std::make_unique<AchievementManager>(game));
  make_member();
  // Exactly what the step from position 0 asks for, together with the 500 reputation, so a single
  // promote() reaches position 1 and unlocks 28 but not 29.
  union_data()["experience"] = 100;
  set("reputation", 500);
  union_manager->promote();
  EXPECT_TRUE(achievements->is_achievement_unlocked("28"));  // 升职啦: a position of 1
  EXPECT_FALSE(achievements->is_achievement_unlocked("29"));
  union_manager->increment_hosted_activities();
  EXPECT_EQ(achievements->counter("organize_count"), 1);
  EXPECT_TRUE(achievements->is_achievement_unlocked("26"));  // 初次操刀
}

TEST_F(StudentUnionTest, WorkGainsExperienceByGradeThreeTimesAWeek) {
  make_member();
  struct Case {
    long long mood_and_health;
    double grade_draw;
    long long gain_draw, expected_gain;
  };
  // Mood and health at 0 roll 中 below 0.95 and 坏 above; at 100 always 好.
  const Case cases[] = {{100, 0.5, 30, 30}, {0, 0.5, 10, 10}, {0, 0.97, 99, 10}};
  long long experience = 0;
  for (const Case& c : cases) {
    set("feeling", c.mood_and_health);
    set("health", c.mood_and_health);
    game.rng().script_reals({c.grade_draw});
    game.rng().script_ints({c.gain_draw});
    union_manager->work();
    experience += c.expected_gain;
    EXPECT_EQ(union_manager->get_experience(), experience);
  }
  // This is the balance after three paid works. The refused fourth must leave the same 4.
  EXPECT_EQ(res("energy"), 4);
  EXPECT_EQ(union_manager->get_weekly_work_count(), 3);
  EXPECT_EQ(union_manager->get_semester_work_count(), 3);
  shown();

  union_manager->work();
  EXPECT_EQ(res("energy"), 4) << "a refused work costs nothing";
  EXPECT_EQ(shown(), std::vector<std::string>{"本周工作次数已达上限（3次）"});

  // The new week clears the weekly count, so the next refusal can only come from the missing
  // energy.
  union_manager->weekly_update();
  set("energy", 0);
  union_manager->work();
  EXPECT_EQ(shown(), std::vector<std::string>{"行动点不足"});
  set("energy", 7);
  union_manager->work();
  EXPECT_EQ(union_manager->get_weekly_work_count(), 1);
  // The semester count runs on across weeks: three works before the update and one after. Neither
  // refusal was counted.
  EXPECT_EQ(union_manager->get_semester_work_count(), 4);
}

TEST_F(StudentUnionTest, WeeklyPayAndPushOnThePlannedEvent) {
  make_member(2);
  union_manager->weekly_update();
  // Position 2 earns 50 a week, so 300 becomes 350. The two later updates add 50 each, which gives
  // the 450 below.
  EXPECT_EQ(res("reputation"), 350) << "without an event only the pay";

  ASSERT_TRUE(events->start_hosting_event("公益义卖", "学院", 300, 1));
  events->hosting_event["progress"] = 0.5;
  // A draw of 0.0 adds 0.20 to the progress of 0.5, giving 0.7.
  game.rng().script_reals({0.0});  // the low end: 20 points
  union_manager->weekly_update();
  EXPECT_DOUBLE_EQ(get_real(events->hosting_event, "progress"), 0.7);
  events->hosting_event["progress"] = 0.8;
  // A draw of 1.0 adds 0.25, and 0.8 + 0.25 = 1.05 passes the end of the stage. The event moves to
  // approval with progress 0.0, so the extra 0.05 is not carried over.
  game.rng().script_reals({1.0});  // 25 more points complete the stage
  union_manager->weekly_update();
  EXPECT_EQ(events->hosting_stage(), HostingStage::APPROVAL);
  EXPECT_DOUBLE_EQ(get_real(events->hosting_event, "progress"), 0.0);
  EXPECT_EQ(res("reputation"), 450);

  // Only the flag changes and position 2 stays in the data, so pay has to depend on membership and
  // not on the position.
  union_data()["joined"] = false;
  union_manager->weekly_update();
  EXPECT_EQ(res("reputation"), 450) << "non-members are paid nothing";
}

TEST_F(StudentUnionTest, TooFewWorksInATermExpelForGoodWithOneNotice) {
  make_member();
  // Three works are just enough to stay. The check also zeroes the count, so the next term starts
  // from nothing.
  union_data()["semester_work_count"] = 3;
  union_manager->check_semester_requirement();
  EXPECT_TRUE(union_manager->is_joined());
  EXPECT_EQ(union_manager->get_semester_work_count(), 0);

  union_data()["semester_work_count"] = 2;
  union_manager->check_semester_requirement();
  EXPECT_FALSE(union_manager->is_joined());
  EXPECT_TRUE(union_manager->is_kicked_out());
  // Called twice on purpose: the notice may appear once only, so the second call must add no
  // message.
  union_manager->check_kick_notification();
  union_manager->check_kick_notification();
  EXPECT_EQ(shown(), std::vector<std::string>{StudentUnionManager::KICKED_MESSAGE});

  set("reputation", 5000);
  // Reputation is far above the 300 needed, so only the expulsion can explain the closed panel and
  // the refused join().
  auto office = open_office();
  EXPECT_EQ(office->panel(), StudentUnionOffice::Panel::Expelled);
  EXPECT_EQ(office->controls(), std::vector<std::string>{"close"});
  union_manager->join();
  EXPECT_FALSE(union_manager->is_joined());
}

TEST_F(StudentUnionTest, HostedEventsAboveDCountForPromotion) {
  make_member();
  // The ranks arrive through the signal that announces a finished event. S and C count and D does
  // not, so three events give 2.
  for (const char* rank : {"S", "C", "D"}) events->hosting_event_held.emit(rank);
  EXPECT_EQ(union_manager->get_hosted_activities_count(), 2);
}

TEST_F(StudentUnionTest, OfficeShowsThePositionsBonusAndRequirements) {
  make_member(1, 120);
  set("reputation", 640);
  auto office = open_office();
  EXPECT_EQ(office->experience_label(), "120/300");
  EXPECT_EQ(office->bonus_lines(), (std::vector<std::string>{"当前职位: 副部长", "每周声望 +20", "每周活动进度 +15~20"}));
  EXPECT_EQ(office->promotion_text(), "晋升条件:\n声望 640/1000\n举办活动 0/1");
  EXPECT_FALSE(office->promote_highlighted());

  // The same experience and reputation now meet the first step, 120 of 100 and 640 of 500. That
  // step needs no hosted event, so its line is left out of the text.
  union_data()["position"] = 0;
  EXPECT_EQ(office->promotion_text(), "晋升条件:\n声望 640/500");
  EXPECT_TRUE(office->promote_highlighted());

  union_data()["position"] = 4;
  EXPECT_EQ(office->experience_label(), "MAX");
  // At the top there is no next threshold, so value and maximum are made equal and the bar reads
  // as full.
  EXPECT_EQ(office->experience_value(), office->experience_max());
  EXPECT_EQ(office->bonus_lines().front(), "当前职位: 主席 (最高职位)");
  EXPECT_EQ(office->promotion_text(), "晋升条件:\n无 (已达最高职位)");
  EXPECT_FALSE(office->promote_visible());
  EXPECT_FALSE(office->press("promote"));

  union_data()["position"] = 9;
  EXPECT_EQ(union_manager->get_position_name(), "成员") << "a position outside the table reads as the first";
}

}  // namespace
}  // namespace veltrano
