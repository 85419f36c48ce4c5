/*
 * Follows a hosted event from its start through its stages, invitations and scoring to the final
 * payout, first on the event manager and then through the three hosting screens. The running event
 * is one shared record, hosting_event, which the tests also edit directly to reach a stage
 * quickly. Only one event can run at a time, so a test that needs another must reset or finish the
 * first.
 */
#include <gtest/gtest.h>

#include "game/events/event_manager.h"
#include "game/organisations/hosting_screens.h"
#include "game/organisations/organisations_fixture.h"

namespace veltrano {
namespace {

using testing::OrganisationsTest;

class HostingTest : public OrganisationsTest {
 protected:
  // Brings an event to the point where it can be held without playing the stages. It gives the
  // player exactly the budget, which the start spends, so the money is 0 afterwards. No event may
  // be running when it is called. The invited ids are made up and need no roster, since scoring
  // uses only how many there are. A failed assertion here leaves this helper but not the calling
  // test.
  void finished_event(const char* type, const char* scale, int budget, int headcount, int invited) {
    set("money", budget);
    ASSERT_TRUE(events->start_hosting_event(type, scale, budget, headcount));
    events->hosting_event["stage"] = static_cast<int>(HostingStage::FINISHED);
    for (int i = 0; i < invited; ++i) events->hosting_event["invited_npcs"].push_back("npc_" + std::to_string(i));
  }
  // The object is static so that the returned reference stays valid after the call.
  const HostingInvitee& friendly() {
    static const HostingInvitee student{"苏晴", 100};
    return student;
  }
};

TEST_F(HostingTest, StartingPaysTheBudgetOnce) {
  set("money", 500);
  ASSERT_TRUE(events->start_hosting_event("剧场演出", "学校", 500, 3));
  EXPECT_EQ(res("money"), 0);
  EXPECT_EQ(events->hosting_stage(), HostingStage::PLANNING);
  EXPECT_EQ(get_int(events->hosting_event, "start_week"), global->current_week);

  set("money", 5000);
  // The money would be enough this time, so the refusal comes from the event already running. It
  // gives no message, which the single entry in the final check confirms.
  EXPECT_FALSE(events->start_hosting_event("剧场演出", "学校", 500, 3));
  EXPECT_EQ(res("money"), 5000);
  events->reset_hosting_event();
  set("money", 299);
  EXPECT_FALSE(events->start_hosting_event("剧场演出", "学校", 300, 1));
  EXPECT_EQ(shown(), std::vector<std::string>{"金钱不足！"}) << "only the shortfall is said";
}

TEST_F(HostingTest, StagesAdvanceAndAnOverflowIsLost) {
  ASSERT_TRUE(events->start_hosting_event("公益义卖", "学院", 300, 1));
  // 0.9 plus the drawn 0.3 makes 1.2. The stage is completed and the extra 0.2 is dropped, so the
  // next one starts from 0.
  events->hosting_event["progress"] = 0.9;
  game.rng().script_reals({0.5});  // 0.3
  events->advance_hosting_progress();
  EXPECT_EQ(events->hosting_stage(), HostingStage::APPROVAL);
  EXPECT_DOUBLE_EQ(get_real(events->hosting_event, "progress"), 0.0);

  // Approval is stage 2 and four completions lead from there to the finished stage, 6.
  for (int stage = 2; stage <= 5; ++stage) events->complete_current_stage();
  EXPECT_EQ(events->hosting_stage(), HostingStage::FINISHED);
  EXPECT_DOUBLE_EQ(get_real(events->hosting_event, "progress"), 1.0);
  // Neither call may move a finished event, or the stage would run past the last name in the table
  // below.
  events->advance_hosting_progress();
  events->complete_current_stage();
  EXPECT_EQ(events->hosting_stage(), HostingStage::FINISHED);

  const char* names[] = {"未开始", "写策划案", "提交审批", "物资筹备", "活动宣传", "等待举办", "筹备完成"};
  for (int stage = 0; stage <= 6; ++stage) EXPECT_EQ(EventManager::get_stage_name(stage), names[stage]);
}

TEST_F(HostingTest, InvitationsByAffectionWithTheirRefusals) {
  // Refused because no event is running. The shown() below discards its message before the real
  // sequence starts.
  EXPECT_FALSE(events->invite_npc("npc_1", friendly()));
  ASSERT_TRUE(events->start_hosting_event("公益义卖", "学院", 300, 2));
  shown();

  // Affection sets the chance of acceptance. At 100 even a draw of 0.999 succeeds, and at 0 even a
  // draw of 0.0 fails.
  game.rng().script_reals({0.999});
  EXPECT_TRUE(events->invite_npc("npc_1", friendly()));
  EXPECT_FALSE(events->invite_npc("npc_1", friendly()));
  game.rng().script_reals({0.0});
  EXPECT_FALSE(events->invite_npc("npc_2", HostingInvitee{"陈默", 0}));
  // Affection of 100 does not help here: a refusal stands until the weekly reset.
  EXPECT_FALSE(events->invite_npc("npc_2", HostingInvitee{"陈默", 100}));
  EXPECT_FALSE(events->invite_npc("npc_3", std::nullopt)) << "an id the roster does not know";
  EXPECT_EQ(shown(), (std::vector<std::string>{"苏晴 接受了你的邀请！", "该NPC已被邀请", "陈默 委婉地拒绝了你的邀请。",
                                               "他/她已经拒绝过你了，还是去找别人吧。"}));

  // The reset forgets refusals but keeps accepted invitations. With npc_1 still counted, npc_2
  // takes the second and last place and npc_4 finds none.
  events->reset_hosting_invite_weekly();
  EXPECT_TRUE(events->invite_npc("npc_2", HostingInvitee{"陈默", 100}));
  EXPECT_FALSE(events->invite_npc("npc_4", friendly()));
  EXPECT_EQ(shown().back(), "邀请人数已达上限");
}

TEST_F(HostingTest, InvitingWithoutAnEventSaysSo) {
  EXPECT_FALSE(events->invite_npc("npc_1", friendly()));
  EXPECT_EQ(shown(), std::vector<std::string>{"当前没有正在筹备中的活动"});
}

TEST_F(HostingTest, ScoreAndGradeAtTheirBoundaries) {
  struct Case {
    const char* type;
    const char* scale;
    int budget, headcount, invited;
    long long skill;
    double total;
    const char* rank;
  };
  // The total has three parts. Budget gives up to 50 at 500, 1000 or 1500 money for the three
  // scales, and skill gives 30 at 100, 150 or 250. Guests give the invited share of a pool of 20
  // plus 6 for each place beyond the first, less 6 for each empty place, but never below 0. For
  // 900 money, skill 75 and one guest of one at the middle scale: 45 + 15 + 20 = 80.
  const Case cases[] = {
      {"公益义卖", "学院", 500, 1, 1, 100, 100, "S"},
      {"公益义卖", "学院", 500, 1, 0, 100, 80, "A"},
      {"公益义卖", "学院", 300, 1, 0, 50, 45, "D"},
      {"公益义卖", "学院", 300, 3, 2, 0, 30 + 2.0 / 3 * 32 - 6, "D"},
      {"公益义卖", "学院", 300, 3, 1, 0, 30, "D"},  // 1/3 of 32 less 12 is below 0
      {"公益义卖", "学院", 500, 5, 5, 100, 124, "S"},
      {"公益义卖", "学校", 900, 1, 1, 75, 45 + 15 + 20, "A"},
      {"公益义卖", "社会", 900, 1, 1, 100, 30 + 12 + 20, "C"},
      {"公益义卖", "社会", 600, 2, 2, 100, 20 + 12 + 26, "D"},
      {"公益义卖", "宇宙", 500, 1, 0, 100, 80, "A"},   // an unknown scale counts as the smallest
      {"魔法大赛", "学院", 500, 1, 1, 100, 70, "B"},   // an unknown type tests no skill
  };
  for (const Case& c : cases) {
    // Without the reset the helper's start would be refused, as the event of the previous case is
    // still running.
    events->reset_hosting_event();
    global->attrs["pinde"] = c.skill;
    finished_event(c.type, c.scale, c.budget, c.headcount, c.invited);
    const HostingScore score = events->score_hosting_event();
    EXPECT_NEAR(score.total, c.total, 1e-9) << c.scale << " " << c.budget << " " << c.invited << "/" << c.headcount;
    EXPECT_STREQ(score.grade->rank, c.rank) << score.total;
  }
}

TEST_F(HostingTest, HoldingPaysRecordsShowsAndClears) {
  global->attrs["pinde"] = 100;
  global->attrs["guanli"] = 10;
  finished_event("公益义卖", "社会", 300, 1, 0);  // 10 + 12 + 0: rank D
  set("reputation", 0);
  set("money", 0);
  game.rng().script_ints({800, 11, 11, 250});  // the top of each draw
  events->finish_hosting_event();

  // The 1000 is all prize money, since the budget was spent at the start and the balance set to 0.
  EXPECT_EQ(res("money"), 1000);
  EXPECT_EQ(attr("guanli"), 26);
  EXPECT_EQ(attr("pinde"), 116);
  EXPECT_EQ(res("reputation"), 300);
  EXPECT_EQ(union_manager->get_hosted_activities_count(), 0) << "a D is not counted";
  ASSERT_EQ(global->hosted_activities_history.size(), 1u);
  const Value& entry = global->hosted_activities_history[0];
  EXPECT_EQ(get_str(entry, "rank"), "D");
  EXPECT_EQ(get_str(entry, "scale"), "社会");
  EXPECT_NEAR(get_real(entry, "score"), 22, 1e-9);
  EXPECT_EQ(host.texts_of("evaluation_popup"),
            std::vector<std::string>{"[center]公益义卖活动结束了\n评级：D\n金钱+1000 管理+16 品德+16 声望+300[/center]"});
  // The record is cleared last in effect: history and popup hold their results while the manager
  // is ready for a new event.
  EXPECT_EQ(events->hosting_stage(), HostingStage::NONE);
}

TEST_F(HostingTest, HoldingAnUnfinishedEventRefuses) {
  ASSERT_TRUE(events->start_hosting_event("公益义卖", "学院", 300, 1));
  events->finish_hosting_event();
  EXPECT_EQ(shown(), std::vector<std::string>{"活动筹备尚未完成！"});
  EXPECT_EQ(events->hosting_stage(), HostingStage::PLANNING);
}

TEST_F(HostingTest, AnEventGradedAboveDCountsForTheUnion) {
  global->attrs["pinde"] = 100;
  finished_event("公益义卖", "学院", 500, 1, 1);
  events->finish_hosting_event();
  EXPECT_EQ(union_manager->get_hosted_activities_count(), 1);
}

TEST_F(HostingTest, ATypedNameCannotOpenMarkupInTheResult) {
  // The type is accepted as free text and ends up in a message that uses square-bracket tags such
  // as [center], so a tag inside it must not reach the popup intact.
  finished_event("[color=#ff0000]x", "学院", 300, 1, 0);
  events->finish_hosting_event();
  ASSERT_EQ(host.texts_of("evaluation_popup").size(), 1u);
  EXPECT_EQ(host.texts_of("evaluation_popup")[0].find("[color"), std::string::npos);
}

TEST_F(HostingTest, SetupKeepsItsRangesAndNeedsTypeAndScale) {
  tips->open_named(HostingEventEmpty::NAME);
  open_popup<HostingEventEmpty>(HostingEventEmpty::NAME)->press("host");
  auto setup = open_popup<HostingEventSetup>(HostingEventSetup::NAME);
  ASSERT_TRUE(setup);
  EXPECT_FALSE(open_popup<HostingEventEmpty>(HostingEventEmpty::NAME)) << "the setup takes the empty screen's place";
  shown();

  // Both values start at or are held to their lower limit, and the repeated presses below run past
  // the upper one to show that it holds too.
  setup->press("budget-");
  EXPECT_EQ(setup->budget(), 300);
  for (int i = 0; i < 20; ++i) setup->press("budget+");
  EXPECT_EQ(setup->budget(), 1500);
  setup->press("headcount-");
  EXPECT_EQ(setup->headcount(), 1);
  for (int i = 0; i < 9; ++i) setup->press("headcount+");
  EXPECT_EQ(setup->headcount(), 5);

  setup->press("confirm");
  // A type without a scale is still refused, which accounts for the second identical message.
  setup->press("歌唱比赛");
  setup->press("confirm");
  EXPECT_EQ(shown(), (std::vector<std::string>{"请选择类型和规模", "请选择类型和规模"}));
  setup->press("体育运动");
  setup->press("学校");
  EXPECT_EQ(setup->type(), "体育运动") << "the types are one radio group";

  set("money", 1000);
  setup->press("confirm");
  EXPECT_FALSE(setup->is_closed()) << "a refused start keeps the setup open";
  set("money", 1500);
  setup->press("confirm");
  EXPECT_TRUE(setup->is_closed());
  EXPECT_EQ(res("money"), 0);
  auto status = open_popup<HostingEventStatus>(HostingEventStatus::NAME);
  ASSERT_TRUE(status);
  EXPECT_EQ(status->info_text(), "类型: 体育运动 | 规模: 学校 | 预算: 1500");
}

TEST_F(HostingTest, StatusRowsFollowTheStage) {
  ASSERT_TRUE(events->start_hosting_event("英语演讲", "学院", 300, 1));
  events->complete_current_stage();
  events->complete_current_stage();
  // The percentage is cut, not rounded: 0.456 shows as 45%.
  events->hosting_event["progress"] = 0.456;
  HostingEventStatus status(game);
  const auto rows = status.rows();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].status, "已完成");
  EXPECT_EQ(rows[2].stage, "物资筹备");
  EXPECT_EQ(rows[2].status, "进行中 (45%)");
  EXPECT_EQ(rows[2].state, HostingEventStatus::RowState::Current);
  EXPECT_EQ(rows[4].status, "未开始");
  EXPECT_EQ(status.invitee_text(), "已邀请: 无 (请前往NPC页面邀请)");
  EXPECT_EQ(status.hold_text(), "筹备中");

  // The same status object is asked again, so its rows must be worked out from the event at each
  // call.
  events->hosting_event["stage"] = static_cast<int>(HostingStage::FINISHED);
  for (const auto& row : status.rows()) EXPECT_EQ(row.status, "已完成");
  EXPECT_EQ(status.hold_text(), "正式举办");
}

TEST_F(HostingTest, StatusInvitesFromTheStudentsThePlayerKnows) {
  // The last student is not known to the player, so no invite control is offered for npc_3.
  roster({{"npc_1", "苏晴", 100}, {"npc_2", "陈默", 0}, {"npc_3", "王一", 0, Value::object(), false}});
  ASSERT_TRUE(events->start_hosting_event("歌唱比赛", "学院", 300, 2));
  HostingEventStatus status(game);
  EXPECT_EQ(status.controls(), (std::vector<std::string>{"close", "invite:npc_1", "invite:npc_2"}));
  shown();

  EXPECT_TRUE(status.press("invite:npc_1"));
  EXPECT_TRUE(status.press("invite:npc_2"));
  // A press returns true when the control exists, even though the invitation behind it is turned
  // down.
  EXPECT_TRUE(status.press("invite:npc_2"));
  EXPECT_EQ(shown(), (std::vector<std::string>{"苏晴 接受了你的邀请！", "陈默 委婉地拒绝了你的邀请。",
                                               "他/她已经拒绝过你了，还是去找别人吧。"}));
  const auto students = status.candidates();
  ASSERT_EQ(students.size(), 2u);
  EXPECT_EQ(students[0].name, "苏晴");
  EXPECT_EQ(students[0].label(), std::string("已邀请"));
  EXPECT_EQ(students[1].label(), std::string("已拒绝"));
  EXPECT_EQ(status.invitee_text(), "已邀请: 苏晴");
  // The text skips an id it cannot name, but the id still fills the second of the two places,
  // which is why the last invitation fails.
  events->hosting_event["invited_npcs"].push_back("npc_gone");  // an id the roster does not have
  EXPECT_EQ(status.invitee_text(), "已邀请: 苏晴");

  events->reset_hosting_invite_weekly();
  EXPECT_EQ(status.candidates()[1].label(), std::string("邀请"));
  status.press("invite:npc_2");
  EXPECT_EQ(shown(), std::vector<std::string>{"邀请人数已达上限"}) << "the stale id still takes a place";
}

}  // namespace
}  // namespace veltrano
