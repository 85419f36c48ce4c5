// The computer desk in the game window: opening it in the library and the
// dorm, choosing the term's courses, attending a class, and the mail, job
// and resume screens.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "game/academics/course_rules.h"
#include "game/career/internship_manager.h"
#include "game/state/global.h"
#include "support_qt/desk_window.h"
#include "ui/academics/class_items.h"
#include "ui/academics/course_item.h"
#include "ui/academics/course_views.h"
#include "ui/career/computer_view.h"
#include "ui/career/internship_views.h"
#include "ui/career/mail_views.h"
#include "ui/career/resume_views.h"
#include "ui/events/event_tip_view.h"
#include "ui/messages/message_views.h"

namespace veltrano {
namespace {

QString qs(const char* text) { return QString::fromUtf8(text); }

// googletest builds a new fixture for every TEST_F, so the window, the run and its purchases start
// afresh and nothing one test sets reaches the next.
class DeskViewsTest : public ::testing::Test {
 protected:
  Global& global() { return *window.game().global(); }
  // Looked up again at each call, so the result follows what is open now. It is null when no desk
  // is open, and app_names() dereferences it unchecked: assert on desk() first.
  ui::ComputerView* desk() { return window.top<ui::ComputerView>(); }
  // Keeps the order of the tiles, so comparing with a list checks their order as well as their
  // names.
  std::vector<std::string> app_names() {
    std::vector<std::string> names;
    for (auto* tile : desk()->tiles()) names.push_back(tile->app_name());
    return names;
  }
  // Does not assert that a desk came up, because the dorm test uses it for the case where none
  // does.
  void open_desk_at(const char* place) {
    window.walk({"学校", place, "电脑"});
    window.settle();
  }
  void open_app(const char* app) {
    window.click(window.find(qs(app)));
    window.settle();
  }
  // Needs a non-null view with a child button named "close". It does not settle afterwards, so a
  // caller that needs a quiet screen does that itself.
  void close_top(QWidget* view) { window.click(view->findChild<QPushButton*>("close")); }

  test::DeskWindow window;
};

TEST_F(DeskViewsTest, ChoosingTheTermsCoursesOnTheLibraryComputerThenAttendingClass) {
  open_desk_at("图书馆");
  ASSERT_NE(desk(), nullptr);
  EXPECT_EQ(app_names(), (std::vector<std::string>{"选课", "找实习", "邮件", "简历"}));
  window.save_shot("computer_library");

  open_app("选课");
  auto* select = window.top<ui::CourseSelectView>();
  ASSERT_NE(select, nullptr);
  EXPECT_EQ(select->page_items().size(), 12u);  // the first term offers twelve courses
  EXPECT_FALSE(select->confirm_button()->isEnabled());
  // Picks items 0, 2, 4, 6 and 8, which leaves item 1 free for the replacement pick further down.
  // The list is asked for again at each click, so no item pointer is kept across a redraw.
  for (int i = 0; i < 5; ++i) window.click(select->page_items()[static_cast<std::size_t>(i) * 2]);
  EXPECT_EQ(select->chosen_items().size(), 5u);
  // Item 0 was the first pick; once chosen it stays on the page but is disabled, so the same
  // course cannot be picked twice.
  EXPECT_TRUE(select->page_items()[0]->dimmed());
  EXPECT_FALSE(select->page_items()[0]->isEnabled());
  EXPECT_TRUE(select->credit_label()->text().startsWith(qs("共计学分：")));
  EXPECT_TRUE(select->confirm_button()->isEnabled());
  window.settle(600);
  window.save_shot("course_select");

  window.click(select->chosen_items()[4]);  // a chosen chip takes the course out again
  EXPECT_EQ(select->chosen_items().size(), 4u);
  // Confirming depends on the current choice, not on having once been complete: four courses
  // switch the button off again.
  EXPECT_FALSE(select->confirm_button()->isEnabled());
  // Item 1 was not among the first picks, so this brings the choice back to five and the confirm
  // button can be pressed.
  window.click(select->page_items()[1]);
  window.click(select->confirm_button());
  window.settle();
  // Asks the game's own rule rather than the view, which shows that the choice reached the run and
  // not just the screen.
  EXPECT_TRUE(check_course_selection_for_class(global()));
  EXPECT_TRUE(window.popups<ui::CourseSelectView>().empty());
  // The notice lies over the desk, so it is clicked away before the desk's own close button is
  // used.
  auto* done = window.top<ui::SimpleMessageView>();
  ASSERT_NE(done, nullptr);
  window.click(done);
  close_top(desk());
  window.settle();
  EXPECT_TRUE(window.popups<ui::ComputerView>().empty());

  // The player is still in the library here, so the walk has to start by leaving it.
  window.walk({"离开", "学院", "上课"});
  window.settle();
  auto* lesson = window.top<ui::HaveClassView>();
  ASSERT_NE(lesson, nullptr);
  // One row for each of the five confirmed courses. Asserted, because row 0 is used right after.
  ASSERT_EQ(lesson->rows().size(), 5u);
  EXPECT_EQ(lesson->rows()[0]->rating_label()->text(), qs("一窍不通"));
  window.save_shot("have_class");
  window.click(lesson->rows()[0]->course_item());
  window.settle();
  auto* result = window.top<ui::EventTipView>();
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(test::read_text(result->message()->text()).contains(qs("疲劳+"))) << result->message()->text().toStdString();
  EXPECT_EQ(global().other_int("energy"), 6);
  window.save_shot("class_result");
}

TEST_F(DeskViewsTest, TheDormComputerNeedsTheLaptopAndShowsTheOwnedSoftware) {
  open_desk_at("宿舍");
  EXPECT_TRUE(window.popups<ui::ComputerView>().empty());
  // The first visit, without these items, opened nothing. All three are set together, and the desk
  // then shows two tiles more than the four in the library.
  global().purchased_items = Value{"laptop", "soft_paint", "soft_game"};
  // The earlier walk already ended in the dorm, so pressing the computer again is enough.
  window.click(window.find(qs("电脑")));
  window.settle();
  ASSERT_NE(desk(), nullptr);
  EXPECT_EQ(app_names(), (std::vector<std::string>{"选课", "找实习", "邮件", "简历", "画画", "玩游戏"}));
  window.save_shot("computer_dorm");

  // A press on the dimmed area closes the desk.
  QTest::mouseClick(desk(), Qt::LeftButton, {}, QPoint(8, 8));
  window.frames(2);
  EXPECT_TRUE(window.popups<ui::ComputerView>().empty());
}

TEST_F(DeskViewsTest, MailJobsAndResumeInTheThirdYear) {
  global().current_week = InternshipManager::UNLOCK_WEEK;
  InternshipManager& market = *window.game().internship_manager();
  const Value jobs = market.get_job_list();
  // Two applications, to the jobs at index 15 and index 3, which become the two mails checked
  // below once the week is updated.
  for (int i : {15, 3}) market.apply_for_job(jobs[i]);
  global().attrs["meili"] = 250;
  global().attrs["shenmei"] = 250;
  global().attrs["yundong"] = 250;
  // Answers the applications, so it has to run after both of them and after the attributes are
  // raised. Here one comes back as an offer and the other as an interview result.
  market.weekly_update();
  // Gives the resume picker its single entry at the end of the test.
  global().achievement_counters["scholarship_count"] = 2;
  open_desk_at("图书馆");

  open_app("邮件");
  auto* mailbox = window.top<ui::ComputerEmailView>();
  ASSERT_NE(mailbox, nullptr);
  ASSERT_EQ(mailbox->items().size(), 2u);
  EXPECT_TRUE(mailbox->items()[0]->title()->text().startsWith(qs("【录用通知】")));
  EXPECT_TRUE(mailbox->items()[1]->title()->text().startsWith(qs("【面试结果】")));
  window.save_shot("mailbox");
  window.click(mailbox->items()[0]);
  window.settle();
  auto* offer = window.top<ui::EmailDetailView>();
  ASSERT_NE(offer, nullptr);
  EXPECT_TRUE(offer->accept_button()->isVisible());
  window.save_shot("email_detail");
  window.click(offer->accept_button());
  window.settle();
  EXPECT_EQ(get_str(global().internship_data["current_job"], "position"), "网店模特");
  // The open mailbox follows the change underneath it: the accepted offer is gone and the other
  // mail remains.
  EXPECT_EQ(mailbox->items().size(), 1u);
  close_top(mailbox);

  open_app("找实习");
  auto* list = window.top<ui::ComputerInternshipView>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->items().size(), 18u);
  // Index 15 is the job applied for first, and its offer has just been accepted, so its button
  // shows the job as held instead of offering to apply.
  EXPECT_EQ(list->items()[15]->button()->text(), qs("在职中"));
  window.click(list->items()[0]->button());
  EXPECT_EQ(list->items()[0]->button()->text(), qs("已投递"));
  EXPECT_FALSE(list->items()[0]->button()->isEnabled());
  window.settle(700);
  window.save_shot("job_list");
  close_top(list);

  open_app("简历");
  auto* resume = window.top<ui::ComputerResumeView>();
  ASSERT_NE(resume, nullptr);
  EXPECT_TRUE(resume->empty_text()->isVisible());
  window.click(resume->add_button());
  window.settle();
  auto* picker = window.top<ui::ExperiencePopupView>();
  ASSERT_NE(picker, nullptr);
  // A scholarship count of 2 makes one entry whose text tells the number, not two entries.
  ASSERT_EQ(picker->items().size(), 1u);
  window.save_shot("experience_popup");
  window.click(picker->items()[0]->select_button());
  window.settle();
  ASSERT_EQ(resume->items().size(), 1u);
  EXPECT_EQ(resume->items()[0]->content()->text(), qs("获得校级奖学金 2 次"));
  // The placeholder for an empty resume was visible before the pick and must go once there is an
  // item.
  EXPECT_FALSE(resume->empty_text()->isVisible());
  window.save_shot("resume");
}

}  // namespace
}  // namespace veltrano
