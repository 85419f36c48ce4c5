/*
 * Exercises the screen on which a student picks the five courses of a term. The catalogue has to
 * be in place before the screen is constructed, because the offer is worked out from it, the
 * current term and the courses already taken. Picks live in the screen until they are confirmed,
 * whereas the credit sum is written to the global state on every change. Floating tips and popups
 * are read back from the fake host, which keeps them in the order they were opened.
 */
#include "game/academics/course_select.h"

#include <gtest/gtest.h>

#include "game/academics/course_rules.h"
#include "game/academics/course_test_game.h"

namespace veltrano {
namespace {

using testing::course;
using testing::numbered_courses;

class CourseSelectTest : public ::testing::Test, public testing::CourseTestGame {
 protected:
  std::vector<std::string> page_names(const CourseSelect& screen) {
    std::vector<std::string> out;
    for (const auto& item : screen.page_items()) out.push_back(item.course_name);
    return out;
  }
  // A name that is not on the current page fails the test, so that a wrong page cannot pass for an
  // enabled course.
  bool disabled(const CourseSelect& screen, const std::string& name) {
    for (const auto& item : screen.page_items())
      if (item.course_name == name) return item.disabled;
    ADD_FAILURE() << name << " is not on the page";
    return false;
  }
};

TEST_F(CourseSelectTest, TermOffersCoursesFromTheirFirstTermAndNeverATakenOneAgain) {
  data->set_courses_data(Value{course("高等数学", 1), course("线性代数", 1), course("数据结构", 3)});
  struct Case {
    int term;
    std::vector<std::string> taken;
    std::vector<std::string> offered;
  };
  // A course stays on offer after its first term until it is taken: 线性代数 starts in term 1 and is
  // still there in terms 2 and 3, while 数据结构 first shows up in term 3.
  const Case cases[] = {
      {1, {}, {"高等数学", "线性代数"}},
      {2, {"高等数学"}, {"线性代数"}},  // taken (passed or failed) in term 1
      {3, {"高等数学"}, {"线性代数", "数据结构"}},
      {8, {"高等数学", "线性代数", "数据结构"}, {}},
  };
  for (const Case& c : cases) {
    global->course_selection = Value{{"current_semester", c.term},
                                     {"selected_courses", Value::array()},
                                     {"total_credits", 0},
                                     {"passed_courses", Value(c.taken)}};
    EXPECT_EQ(CourseSelect(game).offered(), c.offered) << "term " << c.term;
  }
}

TEST_F(CourseSelectTest, SixteenCoursesMakeTwoPagesWithArrowsAtTheEnds) {
  data->set_courses_data(numbered_courses(16));
  CourseSelect screen(game);
  EXPECT_EQ(screen.page_count(), 2);
  EXPECT_EQ(screen.page_items().size(), 15u);
  EXPECT_FALSE(screen.prev_enabled());
  EXPECT_TRUE(screen.next_enabled());

  screen.on_next_pressed();
  EXPECT_EQ(page_names(screen), std::vector<std::string>{"课16"});
  EXPECT_TRUE(screen.prev_enabled());
  EXPECT_FALSE(screen.next_enabled());

  // Pages count from 0, so with two pages the last one is 1 and 2 is already out of range.
  screen.show_page(2);  // beyond the last page: nothing happens
  screen.show_page(-1);
  EXPECT_EQ(screen.page(), 1);
}

TEST_F(CourseSelectTest, ChosenCourseStaysDimmedAcrossPagesAndComesBackWhenRemoved) {
  data->set_courses_data(numbered_courses(16));
  CourseSelect screen(game);
  screen.on_course_selected("课3");
  EXPECT_TRUE(disabled(screen, "课3"));
  EXPECT_FALSE(screen.press("choose:课3"));
  screen.on_next_pressed();
  screen.on_prev_pressed();
  EXPECT_TRUE(disabled(screen, "课3"));

  // The course is removed while its own page is hidden. The visible page must not jump, and the
  // course must be enabled again once its page is shown.
  screen.on_next_pressed();
  screen.on_chosen_pressed("课3");
  EXPECT_EQ(page_names(screen), std::vector<std::string>{"课16"});
  screen.on_prev_pressed();
  EXPECT_FALSE(disabled(screen, "课3"));
  EXPECT_TRUE(screen.chosen().empty());
}

TEST_F(CourseSelectTest, PickingShowsTheCourseAndASixthIsRefused) {
  data->set_courses_data(Value{course("高等数学", 1, "智商", "体质", 3), course("体育", 1, "体质", "", -1),
                               course("课3"), course("课4"), course("课5"), course("课6")});
  CourseSelect screen(game);
  for (const char* name : {"高等数学", "体育", "课3", "课4", "课5"}) screen.on_course_selected(name);
  screen.on_course_selected("课6");
  screen.on_course_selected("高等数学");  // already chosen: nothing
  // 体育 was built with credits -1, which leaves the key out, so its tip has no credit part. The
  // sixth pick yields only the refusal, and the repeated pick yields no tip at all.
  EXPECT_EQ(floats(), (std::vector<std::string>{"高等数学 智商+ 体质- 学分3", "体育 体质+", "课3 学分3", "课4 学分3",
                                                "课5 学分3", CourseSelect::TOO_MANY_TIP}));
  EXPECT_EQ(screen.chosen(), (std::vector<std::string>{"高等数学", "体育", "课3", "课4", "课5"}));
}

TEST_F(CourseSelectTest, CreditSumCountsMissingCreditsAsZeroAndIsWrittenWhenShown) {
  data->set_courses_data(Value{course("甲", 1, "", "", 4), course("乙", 1, "", "", -1), course("丙", 1, "", "", 3)});
  // A stale sum that opening the screen must overwrite with 0, since nothing is chosen yet.
  global->course_selection["total_credits"] = 99;
  CourseSelect screen(game);
  EXPECT_EQ(screen.credit_text(), "共计学分：0");
  EXPECT_EQ(get_int(global->course_selection, "total_credits"), 0);
  screen.on_course_selected("甲");
  screen.on_course_selected("乙");
  // 甲 brings 4 and 乙, without credits, brings 0. Adding 丙 and dropping 甲 then leaves 0 + 3 = 3.
  EXPECT_EQ(screen.credit_text(), "共计学分：4");
  screen.on_course_selected("丙");
  screen.on_chosen_pressed("甲");
  EXPECT_EQ(screen.credit_text(), "共计学分：3");
  EXPECT_EQ(get_int(global->course_selection, "total_credits"), 3);
}

TEST_F(CourseSelectTest, ConfirmNeedsExactlyFiveAndOnlyThenStoresTheChoice) {
  data->set_courses_data(numbered_courses(6));
  CourseSelect screen(game);
  EXPECT_FALSE(screen.confirm_enabled());  // before any change, as after every change
  for (const char* name : {"课1", "课2", "课3", "课4"}) screen.on_course_selected(name);
  EXPECT_FALSE(screen.confirm_enabled());
  // The press counts as handled although confirm_enabled is false. It answers with a tip and
  // leaves the screen open and the global choice untouched.
  EXPECT_TRUE(screen.press("confirm"));  // pressed anyway
  EXPECT_EQ(floats().back(), CourseSelect::NEED_FIVE_TIP);
  EXPECT_FALSE(screen.is_closed());
  EXPECT_FALSE(check_course_selection_for_class(*global));

  // Skipping 课5 shows that the stored list is the actual choice and not simply the first five on
  // offer.
  screen.on_course_selected("课6");
  EXPECT_TRUE(screen.confirm_enabled());
  screen.on_confirm_pressed();
  EXPECT_TRUE(screen.is_closed());
  EXPECT_EQ(selected_courses(*global), (std::vector<std::string>{"课1", "课2", "课3", "课4", "课6"}));
  ASSERT_EQ(popups("simple_message").size(), 1u);
  EXPECT_EQ(popups("simple_message")[0]->text(), CourseSelect::DONE_MESSAGE);
  EXPECT_EQ(host.opened.back().target, "");  // on the current screen
}

TEST_F(CourseSelectTest, ClosingDiscardsTheChoiceButKeepsTheLastCreditSum) {
  data->set_courses_data(numbered_courses(6));
  {
    CourseSelect screen(game);
    screen.on_course_selected("课1");
    screen.on_close_pressed();
    EXPECT_TRUE(screen.is_closed());
  }
  EXPECT_TRUE(selected_courses(*global).empty());
  // The one picked course has 2 credits. That sum outlives the discarded choice, until the next
  // opening resets it.
  EXPECT_EQ(get_int(global->course_selection, "total_credits"), 2);
  // Reopening starts from an empty choice.
  EXPECT_TRUE(CourseSelect(game).chosen().empty());
}

TEST_F(CourseSelectTest, CatalogueProblemsAreLoggedAndLeaveAUsableScreen) {
  {
    // The fixture installs no courses, so this screen has zero pages. Next must cope with that,
    // and confirm must still answer with its usual tip, the only one expected below.
    CourseSelect screen(game);
    EXPECT_TRUE(log.has_error("课程数据为空"));
    EXPECT_EQ(screen.page_count(), 0);
    EXPECT_TRUE(screen.page_items().empty());
    screen.on_next_pressed();
    screen.on_confirm_pressed();
  }
  EXPECT_EQ(floats(), std::vector<std::string>{CourseSelect::NEED_FIVE_TIP});

  // Three courses are fewer than the five a term needs. The shortage is logged, but the three are
  // still offered.
  data->set_courses_data(numbered_courses(3));
  CourseSelect short_term(game);
  EXPECT_EQ(log.errors().back(), "第1学期可选课程只有3门，不足5门");
  EXPECT_EQ(short_term.offered().size(), 3u);
}

}  // namespace
}  // namespace veltrano
