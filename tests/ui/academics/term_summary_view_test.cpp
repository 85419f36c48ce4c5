/*
 * Walks the end-of-term summary from its intro through scores, scholarship and ranking to
 * attribute growth, then on into the next term. The test prepares week 8, five course scores and
 * two changed attributes before the screen opens, and each later step is reached by clicking what
 * the step before left on the stage. The steps therefore depend on each other and can't be
 * reordered.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "game/academics/term_summary.h"
#include "game/calendar/time_manager.h"
#include "game/data/data_manager.h"
#include "support_qt/endings_window.h"
#include "ui/messages/message_views.h"

namespace veltrano {
namespace {

using test::EndingsWindow;

// The first five courses of the first term, each scored `score`.
void choose_first_term_courses(EndingsWindow& ui, int score) {
  // A course without "appear_semester" counts as first term. After five names the loop runs on but
  // skips the rest, so a shorter catalogue would give fewer than five.
  Value names = Value::array();
  for (const Value& course : ui.game().data_manager()->get_all_courses()) {
    if (get_int(course, "appear_semester", 1) != 1 || names.size() == 5) continue;
    names.push_back(get_str(course, "course_name", ""));
    // The score is stored under the same name that goes into the selection.
    ui.global().course_estimated_scores[names.back().get<std::string>()] = score;
  }
  ui.global().course_selection["selected_courses"] = names;
}

std::vector<QString> texts(const std::vector<QLabel*>& labels) {
  std::vector<QString> out;
  for (QLabel* label : labels) out.push_back(label->text());
  return out;
}

TEST(TermSummaryView, FourStepsWithTheirButtonsThenTheNextTerm) {
  EndingsWindow ui;
  ui.global().current_week = 8;
  ui.game().time_manager()->initialize_time_system();
  choose_first_term_courses(ui, 100);
  // These two changes are what the last step expects to read as ↑25 and ↓5.
  ui.global().attrs["zhishang"] = get_int(ui.global().attrs, "zhishang") + 25;
  ui.global().attrs["tizhi"] = get_int(ui.global().attrs, "tizhi") - 5;
  ui.change_screen("final_summary");
  ui.settle(300);

  // This pointer is used for each later step, so the view has to keep the same button and change
  // only its text.
  auto* next = ui.find<QPushButton>("next");
  ASSERT_NE(next, nullptr);
  ASSERT_NE(ui.find<QLabel>("intro"), nullptr);
  EXPECT_EQ(ui.find<QLabel>("intro")->text(), QStringLiteral("请接收期末考试成绩"));
  EXPECT_EQ(ui.find<QLabel>("semester")->text(), QStringLiteral("大一上"));
  ui.save_shot("summary_intro");

  ui.click(next);
  ui.settle(300);
  const auto scores = ui.find_all<QLabel>("score_line");
  // One line for each of the five courses chosen above.
  ASSERT_EQ(scores.size(), 5u);
  EXPECT_TRUE(scores[0]->text().endsWith(QStringLiteral(": 100")));
  ui.save_shot("summary_scores");

  ui.click(next);
  ui.settle();
  auto boxes = ui.stage()->findChildren<ui::SimpleMessageView*>();
  ASSERT_EQ(boxes.size(), 1u);  // the scholarship
  ui.save_shot("summary_scholarship");
  // The ranking is looked up after the scholarship box has been clicked away.
  ui.click(boxes[0]);
  ui.settle(300);
  ASSERT_NE(ui.find<QLabel>("my_line"), nullptr);
  EXPECT_EQ(ui.find<QLabel>("my_line")->text(), QStringLiteral("第1名    林小雨 (我)"));
  // The player's own line has a name of its own, so these four are the other students.
  EXPECT_EQ(ui.find_all<QLabel>("ranking_line").size(), 4u);
  EXPECT_EQ(ui.find<QLabel>("my_rank")->text(), QStringLiteral("我的排名    第1名 / 共51人"));
  ui.save_shot("summary_ranking");

  ui.click(next);
  ui.settle(300);
  const auto growth = texts(ui.find_all<QLabel>("growth_line"));
  ASSERT_EQ(growth.size(), 16u);
  // The line shows the present value followed by the change, so the expected text is built from
  // the live attribute and the fixed 25.
  EXPECT_EQ(growth[0], QStringLiteral("智商：%1↑25").arg(get_int(ui.global().attrs, "zhishang")));
  EXPECT_EQ(growth[2], QStringLiteral("体质：%1↓5").arg(get_int(ui.global().attrs, "tizhi")));
  // A rise and a fall are drawn in different colours.
  EXPECT_TRUE(ui.find_all<QLabel>("growth_line")[0]->styleSheet().contains("#a13537"));
  EXPECT_TRUE(ui.find_all<QLabel>("growth_line")[2]->styleSheet().contains("#374961"));
  EXPECT_TRUE(ui.find<QLabel>("credit_line")->text().startsWith(QStringLiteral("学分 ")));
  EXPECT_EQ(next->text(), QStringLiteral("下一学期"));
  ui.save_shot("summary_growth");

  ui.click(next);
  ui.frames(3);
  EXPECT_EQ(ui.screen(), "main");
  // Leaving the summary moves the run from week 8 to week 9.
  EXPECT_EQ(ui.global().current_week, 9);
}

}  // namespace
}  // namespace veltrano
