/*
 * Opens the course list over the main screen with a transcript made up in the test, then checks
 * its two pages. Row texts, the red style of a weak result, the credit total and the state of the
 * paging buttons are read from the real widgets.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "game/messages/tips_manager.h"
#include "support_qt/endings_window.h"
#include "ui/academics/course_details_view.h"

namespace veltrano {
namespace {

using test::EndingsWindow;

TEST(CourseDetailsView, PagesOfCoursesWithWeakResultsInRed) {
  EndingsWindow ui;
  Global& g = ui.global();
  Value passed = Value::array();
  Value courses = Value::array();
  for (int i = 1; i <= 15; ++i) {
    const std::string name = "课程" + std::to_string(i);
    passed.push_back(name);
    // Scores climb by 3 from 53 for course 1 to 95 for course 15, so the list holds both weak and
    // strong results.
    courses.push_back(Value{{"name", name}, {"score", 50 + 3 * i}, {"credit", 3}});
  }
  g.course_selection["passed_courses"] = passed;
  g.course_selection["selected_courses"] = Value::array({"本学期新课"});
  g.transcript_history = Value::array({Value{{"semester", "大一上"}, {"courses", courses}, {"gpa", 2.0}}});
  g.total_credits = 45;
  ui.change_screen("main");
  ui.settle(200);
  ui.game().tips_manager()->open_named("course_details");
  ui.settle();

  auto views = ui.stage()->findChildren<ui::CourseDetailsView*>();
  ASSERT_EQ(views.size(), 1u);
  const auto& rows = views[0]->rows();
  // One selected and 15 passed courses make 16 rows: 14 here and 2 on the next page.
  ASSERT_EQ(rows.size(), 14u);
  EXPECT_EQ(rows[0]->text(), QStringLiteral("本学期新课 未考试"));
  EXPECT_EQ(rows[1]->text(), QStringLiteral("课程1 0.0"));  // scored 53
  EXPECT_TRUE(rows[1]->styleSheet().contains("#d03a3a"));
  // The selected course takes row 0, so row 13 is course 13.
  EXPECT_EQ(rows[13]->text(), QStringLiteral("课程13 3.0"));  // scored 89
  EXPECT_FALSE(rows[13]->styleSheet().contains("#d03a3a"));
  EXPECT_EQ(ui.find<QLabel>("credits")->text(), QStringLiteral("当前学分：45/100"));
  EXPECT_FALSE(ui.find<QPushButton>("previous")->isEnabled());
  ui.save_shot("course_details");

  ui.click(ui.find<QPushButton>("next"));
  ASSERT_EQ(views[0]->rows().size(), 2u);
  EXPECT_EQ(views[0]->rows()[1]->text(), QStringLiteral("课程15 4.0"));
  EXPECT_FALSE(ui.find<QPushButton>("next")->isEnabled());
  EXPECT_TRUE(ui.find<QPushButton>("previous")->isEnabled());
}

}  // namespace
}  // namespace veltrano
