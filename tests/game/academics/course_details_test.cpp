/*
 * Checks the paged list of a run's courses and the credit line under it. Each test first writes
 * course names and term results into the run's global state and only then constructs the view.
 * Names come from the chosen and passed courses, grade points from the transcript history, so a
 * passed course without a result still gets a row. Paging and closing go through press, which
 * reports whether the button reacted.
 */
#include "game/academics/course_details.h"

#include <gtest/gtest.h>

#include "support/run_fixture.h"

namespace veltrano {
namespace {

using testing_runs::RunFixture;
using Look = CourseDetails::Look;

class CourseDetailsTest : public RunFixture {
 protected:
  void passed(const std::vector<std::string>& names) {
    Value list = Value::array();
    for (const auto& name : names) list.push_back(name);
    global->course_selection["passed_courses"] = list;
  }
  // The semester label is the same on each call, so the order of calls alone decides which entry
  // is the newer one.
  void term(const std::vector<std::pair<std::string, int>>& results) {
    Value courses = Value::array();
    for (const auto& [name, score] : results) courses.push_back(Value{{"name", name}, {"score", score}, {"credit", 3}});
    global->transcript_history.push_back(Value{{"semester", "大一上"}, {"courses", courses}, {"gpa", 0.0}});
  }
  std::vector<std::string> texts(const CourseDetails& view) {
    std::vector<std::string> out;
    for (const auto& row : view.rows()) out.push_back(row.text);
    return out;
  }
};

TEST_F(CourseDetailsTest, AtTheStartOfARunThereIsNothingToShow) {
  CourseDetails view(game);
  ASSERT_EQ(view.rows().size(), 1u);
  EXPECT_EQ(view.rows()[0].text, "暂无课程记录");
  EXPECT_EQ(view.rows()[0].look, Look::Placeholder);
  EXPECT_FALSE(view.previous_enabled());
  EXPECT_FALSE(view.next_enabled());
  EXPECT_EQ(view.credit_line(), "当前学分：0/100");
}

TEST_F(CourseDetailsTest, EarlierCoursesShowTheirLatestGradePointAndWeakOnesAreRed) {
  choose_courses({{"本学期课", 50}});
  passed({"微积分", "线性代数", "体育", "补考课", "没记录的课"});
  term({{"微积分", 85}, {"线性代数", 72}, {"补考课", 30}});
  term({{"体育", 40}, {"补考课", 91}});  // the newer result counts
  global->total_credits = 37;
  CourseDetails view(game);
  // 85 gives 3.0, 72 gives 2.0 and 40 gives 0.0. The running term's course shows no grade point
  // although it has a score of 50.
  EXPECT_EQ(texts(view), (std::vector<std::string>{"本学期课 未考试", "微积分 3.0", "线性代数 2.0", "体育 0.0",
                                                   "补考课 4.0", "没记录的课 0.0"}));
  const std::vector<Look> looks{Look::Normal, Look::Normal, Look::Weak, Look::Weak, Look::Normal, Look::Weak};
  for (std::size_t i = 0; i < looks.size(); ++i) EXPECT_EQ(view.rows()[i].look, looks[i]) << i;
  EXPECT_EQ(view.credit_line(), "当前学分：37/100");
}

TEST_F(CourseDetailsTest, FifteenCoursesMakeTwoPages) {
  std::vector<std::string> names;
  for (int i = 1; i <= 15; ++i) names.push_back("课程" + std::to_string(i));
  passed(names);
  CourseDetails view(game);
  // A page holds 14 rows, so the fifteenth course stands alone on the second page.
  EXPECT_EQ(view.page_count(), 2);
  EXPECT_EQ(view.rows().size(), 14u);
  EXPECT_FALSE(view.previous_enabled());
  EXPECT_TRUE(view.next_enabled());
  EXPECT_FALSE(view.press("previous"));
  EXPECT_TRUE(view.press("next"));
  EXPECT_EQ(texts(view), std::vector<std::string>{"课程15 0.0"});
  EXPECT_TRUE(view.previous_enabled());
  EXPECT_FALSE(view.next_enabled());
  EXPECT_TRUE(view.press("close"));
  EXPECT_TRUE(view.is_closed());
}

TEST_F(CourseDetailsTest, WithoutACourseCatalogueTheViewStaysEmpty) {
  data->set_courses_data(Value::array());
  passed({"微积分"});
  CourseDetails view(game);
  // Unlike a run without courses, an empty catalogue does not even give the placeholder row.
  EXPECT_TRUE(view.rows().empty());
  EXPECT_TRUE(view.credit_line().empty());
  EXPECT_TRUE(log.contains("课程数据为空"));
}

}  // namespace
}  // namespace veltrano
