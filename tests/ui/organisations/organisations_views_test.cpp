// The organisations' popups in the game window: the union office, the club
// popup, the contest and the hosting setup, clicked as a player would.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "game/calendar/time_manager.h"
#include "game/events/event_manager.h"
#include "game/organisations/student_union_manager.h"
#include "game/people/npc_manager.h"
#include "game/state/global.h"
#include "ui/events/event_tip_view.h"
#include "ui/messages/message_views.h"
#include "ui/organisations/activity_views.h"
#include "ui/organisations/club_views.h"
#include "ui/organisations/hosting_views.h"
#include "ui/organisations/student_union_view.h"
#include "ui/organisations/organisations_window.h"

namespace veltrano {
namespace {

// Widget texts are QString, so the UTF-8 literals are decoded here before they are compared or
// used as object names.
QString qs(const char* text) { return QString::fromUtf8(text); }

// GoogleTest builds a new fixture for each test, so a test starts with its own window and run, and
// money, club or position set in one cannot reach the next.
class OrganisationsViewsTest : public ::testing::Test {
 protected:
  Global& global() { return *window.game().global(); }
  // Taps away the message or result popup on top, if any.
  void tap_away_results() {
    // Both kinds of popup are tried, so a caller need not know which one an action produced. With
    // neither open, the loops do nothing and just the settling remains.
    for (auto* message : window.popups<ui::SimpleMessageView>()) window.click(message);
    for (auto* tip : window.popups<ui::EventTipView>()) window.click(tip);
    window.settle();
  }

  test::OrganisationsWindow window;
};

// Goes through the three states of one open office, namely joining, member and top position, and
// reads them through the same view pointer.
TEST_F(OrganisationsViewsTest, UnionOfficeJoinWorkAndTheTopPosition) {
  // One point below the limit of 300, to show the joining panel with its condition not yet met.
  global().other_attrs["reputation"] = 299;
  window.open("StudentUnion");
  auto* office = window.top<ui::StudentUnionView>();
  ASSERT_NE(office, nullptr);
  EXPECT_TRUE(office->joining_panel()->isVisible());
  EXPECT_EQ(office->condition()->text(), qs("所需声望 299 / 300"));
  window.save_shot("union_joining");

  // The reputation rises while the office stays open, so the join has to go by the present value
  // and not by the 299 shown when it opened.
  global().other_attrs["reputation"] = 300;
  window.click(office->join_button());
  window.settle();
  EXPECT_TRUE(office->member_panel()->isVisible());
  EXPECT_FALSE(office->joining_panel()->isVisible());
  EXPECT_EQ(office->work_count()->text(), qs("本学期工作: 0 (本周: 0/3)"));

  window.click(office->work_button());
  window.settle();
  ASSERT_NE(window.top<ui::EventTipView>(), nullptr) << "a work shows its result";
  tap_away_results();
  // One work raises both counters, the term's from 0 to 1 and the week's from 0/3 to 1/3.
  EXPECT_EQ(office->work_count()->text(), qs("本学期工作: 1 (本周: 1/3)"));
  EXPECT_EQ(office->experience_bar()->maximum(), 100);
  EXPECT_TRUE(office->promote_button()->isVisible());
  EXPECT_TRUE(office->promote_button()->isEnabled());
  window.save_shot("union_member");

  // The position is written straight into the record, past the manager's methods, so the signal is
  // emitted by hand to make the open office refresh. No frame runs before the checks, so the view
  // has to update within the emit.
  global().student_union_data["position"] = 4;
  window.game().student_union_manager()->changed.emit();
  EXPECT_EQ(office->experience_label()->text(), qs("MAX"));
  EXPECT_FALSE(office->promote_button()->isVisible());
  EXPECT_TRUE(office->bonus()->text().startsWith(qs("当前职位: 主席 (最高职位)")));
  window.save_shot("union_top");
}

// The joined club and the popup's labels are checked in turn, then the competition, which is a
// popup of its own opened under another name.
TEST_F(OrganisationsViewsTest, ClubPopupJoinThenPractise) {
  global().attrs["yinyue"] = 90;
  global().other_attrs["money"] = 500;
  window.open("MyClubPopup");
  auto* popup = window.top<ui::MyClubView>();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->club_buttons().size(), 3u);
  EXPECT_EQ(popup->info()->text(), qs("入会费用：300元"));
  window.save_shot("club_none");

  // The buttons are addressed by position, and index 1 is the music club, as the joined_club check
  // below confirms. A change in the order of the clubs breaks this line.
  window.click(popup->club_buttons()[1]);
  window.settle();
  ASSERT_NE(window.top<ui::SimpleMessageView>(), nullptr);
  tap_away_results();
  EXPECT_EQ(global().joined_club, "音乐社");
  // The popup stays open and switches its contents after the join: the club buttons are hidden and
  // the practice button appears, so the pointer to the popup remains usable.
  EXPECT_FALSE(popup->club_buttons()[0]->isVisible());
  ASSERT_TRUE(popup->practice_button()->isVisible());
  EXPECT_EQ(popup->practice_button()->text(), qs("练习声乐"));
  EXPECT_EQ(popup->practice_hint()->text(), qs("本周可用次数：3/3"));

  window.click(popup->practice_button());
  window.settle();
  tap_away_results();
  // One practice uses one of the week's three chances, 3/3 to 2/3.
  EXPECT_EQ(popup->practice_hint()->text(), qs("本周可用次数：2/3"));
  window.save_shot("club_member");
  window.click(popup->close_button());

  // Sets a fixed sum before the competition, whatever the entry fee and the practice have left of
  // the 500.
  global().other_attrs["money"] = 1000;
  window.open("club_activity_popup");
  auto* competition = window.top<ui::ClubActivityView>();
  ASSERT_NE(competition, nullptr);
  EXPECT_EQ(competition->competition()->text(), qs("运动比拼"));
  window.save_shot("club_activity");
  window.click(competition->participate_button());
  window.settle();
  tap_away_results();
  EXPECT_TRUE(competition->participated_label()->isVisible());
  EXPECT_FALSE(competition->participate_button()->isVisible());
  window.save_shot("club_activity_done");
}

TEST_F(OrganisationsViewsTest, ContestFromTheWeekFourEntryToItsResult) {
  Global& g = global();
  // The week is held both by the global state and by the time manager, so both are set to 4 before
  // the display is updated. With just one of them changed, the two would disagree about the date.
  g.current_week = 4;
  TimeManager* time = window.game().time_manager();
  time->current_week = 4;
  time->update_time_display();
  g.attrs["yundong"] = 9999;  // ahead of every student of the roster
  window.open("CampusStar");
  auto* contest = window.top<ui::CampusStarView>();
  ASSERT_NE(contest, nullptr);
  EXPECT_EQ(contest->skill_buttons().size(), 8u);
  EXPECT_FALSE(contest->result_panel()->isVisible());
  window.save_shot("campus_star");

  window.click(window.find<QPushButton>("sport"));
  window.settle();
  EXPECT_TRUE(contest->result_panel()->isVisible());
  EXPECT_FALSE(contest->main_panel()->isVisible());
  EXPECT_TRUE(contest->result_text()->text().startsWith(qs("恭喜你获得第 1 名！")));
  // The places come as one text with a line for each contestant, so two line breaks give the three
  // entries expected here. A trailing break would add an empty fourth entry and fail the count.
  const QStringList places = contest->places()->text().split('\n');
  ASSERT_EQ(places.size(), 3) << "the whole roster takes part";
  // The player's name is the one OrganisationsWindow sets when it starts the run.
  EXPECT_EQ(places.front(), qs("第1名：林晓 (我)"));
  window.save_shot("campus_star_result");
}

TEST_F(OrganisationsViewsTest, QuizFromStartToResult) {
  window.open("OneStop");
  auto* quiz = window.top<ui::OneStopView>();
  ASSERT_NE(quiz, nullptr);
  EXPECT_TRUE(quiz->start_panel()->isVisible());
  window.save_shot("one_stop_start");
  window.click(window.find<QPushButton>("start"));
  window.settle();
  ASSERT_TRUE(quiz->quiz_panel()->isVisible());
  EXPECT_EQ(quiz->progress()->text(), qs("进度: 1 / 10"));
  EXPECT_FALSE(quiz->option_buttons().empty());
  window.save_shot("one_stop_question");
  // Takes the first option whether it is right or wrong. The buttons are asked for anew in each
  // round, since the question changes, and the visibility test stops the clicking if the quiz ends
  // before ten answers.
  for (int i = 0; i < 10 && quiz->quiz_panel()->isVisible(); ++i) window.click(quiz->option_buttons().front());
  window.settle();
  EXPECT_TRUE(quiz->result_panel()->isVisible());
  // Only the label is checked and not the amount, because picking first options aims at no
  // particular score.
  EXPECT_TRUE(quiz->result_text()->text().contains(qs("获得奖金: ")));
  window.save_shot("one_stop_result");
}

TEST_F(OrganisationsViewsTest, HostingSetupChoosesAndStartsAnEventThenInvitesFromItsList) {
  global().other_attrs["money"] = 2000;
  NPCManager& roster = *window.game().npc_manager();
  ASSERT_GT(roster.size(), 1u);
  // The roster's list supplies the id, and get_npc the record that is changed here. The name ends
  // in an underscore because friend is a C++ keyword.
  NPCData& friend_ = *roster.get_npc(roster.npcs()[0].id);
  friend_.is_known = true;
  friend_.affection = 100;
  window.open("hosting_event_empty");
  window.save_shot("hosting_empty");
  window.click(window.find<QPushButton>("host"));
  window.settle();
  auto* setup = window.top<ui::HostingSetupView>();
  ASSERT_NE(setup, nullptr);
  // The setup takes the place of the empty view instead of opening on top of it.
  EXPECT_EQ(window.top<ui::HostingEmptyView>(), nullptr);
  EXPECT_EQ(setup->type_buttons().size(), 8u);
  EXPECT_EQ(setup->budget()->text(), qs("300"));

  // Two types are clicked in turn to show that the choice is exclusive: the second click has to
  // clear the first.
  window.click(setup->type_buttons()[2]);
  window.click(setup->type_buttons()[5]);
  window.click(window.find<QPushButton>(qs("学校")));
  // Three steps of 100 raise the budget from 300 to 600.
  for (int i = 0; i < 3; ++i) window.click(window.find<QPushButton>("budget+"));
  window.click(window.find<QPushButton>("headcount+"));
  EXPECT_FALSE(setup->type_buttons()[2]->isChecked());
  EXPECT_TRUE(setup->type_buttons()[5]->isChecked());
  EXPECT_EQ(setup->budget()->text(), qs("600"));
  EXPECT_EQ(setup->headcount()->text(), qs("2"));
  window.save_shot("hosting_setup");

  window.click(setup->confirm_button());
  window.settle();
  auto* status = window.top<ui::HostingStatusView>();
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(window.top<ui::HostingSetupView>(), nullptr);
  // The summary has to repeat what was chosen in the setup: the type at index 5, the school as
  // scale and the raised budget.
  EXPECT_EQ(status->info()->text(), qs("类型: 计算机比赛 | 规模: 学校 | 预算: 600"));
  EXPECT_EQ(status->stage_states().front()->text(), qs("进行中 (0%)"));
  EXPECT_FALSE(status->hold_button()->isEnabled());
  EXPECT_FALSE(status->hint()->isVisible());
  // The budget is paid when the event starts: 2000 - 600 = 1400.
  EXPECT_EQ(global().other_attrs["money"], 1400);
  window.save_shot("hosting_status");

  // The invite button is named after the person's id and not the displayed name, so the lookup
  // joins the prefix with the id.
  auto* invite = window.find<QPushButton>(qs("invite:") + QString::fromStdString(friend_.id));
  ASSERT_NE(invite, nullptr);
  EXPECT_EQ(invite->text(), qs("邀请"));
  window.click(invite);
  window.settle();
  EXPECT_EQ(status->invitees()->text(), qs("已邀请: ") + QString::fromStdString(friend_.name));
  // Looked up again by name, so the check does not depend on the earlier button surviving the
  // refresh of the list.
  EXPECT_EQ(window.find<QPushButton>(qs("invite:") + QString::fromStdString(friend_.id))->text(), qs("已邀请"));
  window.save_shot("hosting_invited");
}

}  // namespace
}  // namespace veltrano
