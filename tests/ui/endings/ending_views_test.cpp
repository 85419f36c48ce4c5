/*
 * Plays the ending screens by clicking through them and waiting in game time, from the last term's
 * summary or a dropout to the gallery on the menu. graduate() fills in the run that the story and
 * the ending are drawn from, and tell_the_story() waits until the timed lines are out, after which
 * the button to the ending panel exists. The longest test goes through story, ending, transcript,
 * menu and gallery in that order, carrying the ending's name and reward along to check that the
 * screens and the player's points agree. The gallery test unlocks its endings directly instead of
 * playing a run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "game/calendar/time_manager.h"
#include "game/endings/ending_manager.h"
#include "game/endings/ending_scene.h"
#include "support_qt/endings_window.h"
#include "ui/endings/ending_gallery_view.h"
#include "ui/messages/message_views.h"

namespace veltrano {
namespace {

using test::EndingsWindow;

// A graduate with a good term behind and computer skills to show.
void graduate(EndingsWindow& ui) {
  Global& g = ui.global();
  // Set before initialize_time_system() is called, so the time system starts up with week 64
  // already in place.
  g.current_week = 64;
  ui.game().time_manager()->initialize_time_system();
  // This score and the university's name below come back word for word in the third line of the
  // story.
  g.gaokao_score = 633;
  g.universitiy = Value{{"university", "青岚大学"}, {"category", "二本"}};
  g.total_credits = 100;
  // High enough to decide two things at once: the story's line about the favourite subject and
  // which ending is earned.
  g.attrs["jisuanji"] = 650;
  g.transcript_history = Value::array({Value{{"semester", "大一上"},
                                             {"courses", {{{"name", "高等数学"}, {"score", 92}, {"credit", 4}},
                                                          {{"name", "大学英语"}, {"score", 81}, {"credit", 3}}}},
                                             {"gpa", 4.0}}});
}

// Needs the ending scene to be the current model. The assertion returns from this helper alone, so
// the caller goes on even when it fails.
void tell_the_story(EndingsWindow& ui) {
  const auto* scene = dynamic_cast<EndingScene*>(ui.game().screen_host()->current_model());
  ASSERT_NE(scene, nullptr);
  // One wait more than there are entries: with eight, i runs from 0 to 8 and makes nine waits.
  // Starting after some lines are already out does no harm, as the surplus waits find nothing left
  // to tell.
  for (std::size_t i = 0; i <= scene->text_sequence().size(); ++i) ui.wait(EndingScene::LINE_INTERVAL);
  ui.settle();
}

// Counts visible views only, because a closed one may still be a child of the stage until it is
// deleted.
std::vector<ui::EndingDetailView*> details(EndingsWindow& ui) {
  std::vector<ui::EndingDetailView*> open;
  for (auto* view : ui.stage()->findChildren<ui::EndingDetailView*>())
    if (view->isVisible()) open.push_back(view);
  return open;
}

// All the transcript's lines share one object name, so the indices used by the test depend on the
// order in which find_all() returns them.
QStringList field_texts(EndingsWindow& ui) {
  QStringList out;
  for (QLabel* field : ui.find_all<QLabel>("transcript_field")) out << field->text();
  return out;
}

TEST(EndingSceneView, StoryThenEndingThenTranscriptThenTheMenu) {
  EndingsWindow ui;
  graduate(ui);
  // Starting from 3 rather than 0 lets the final check tell a reward that is added from one that
  // overwrites the points.
  ui.global().jingyingdian = 3;
  // The last term's summary: four steps, the last button graduates.
  ui.change_screen("final_summary");
  for (int step = 1; step <= 4; ++step) {
    // A message box may lie over the summary at any step, so visible ones are clicked away before
    // the next button is pressed.
    for (auto* box : ui.stage()->findChildren<ui::SimpleMessageView*>())
      if (box->isVisible()) ui.click(box);
    ui.click(ui.find<QPushButton>("next"));
    ui.settle(200);
  }
  ui.frames(2);
  ASSERT_EQ(ui.screen(), "ending_scene");
  // Copied now, because confirming the transcript empties final_ending and the later checks still
  // need the name and the reward.
  const std::string ending = get_str(ui.global().final_ending, "name", "");
  const long long reward = get_int(ui.global().final_ending, "reward", 0);
  EXPECT_EQ(ending, "技术合伙人");  // 计算机 650 earns the best-paid ending it meets

  // The story does not start at once: the first line comes after one full interval, so two waits
  // give exactly two lines.
  EXPECT_TRUE(ui.find_all<QLabel>("story_line").empty());
  ui.wait(EndingScene::LINE_INTERVAL);
  ui.wait(EndingScene::LINE_INTERVAL);
  ASSERT_EQ(ui.find_all<QLabel>("story_line").size(), 2u);
  // The way on stays closed while lines are still to come.
  EXPECT_EQ(ui.find<QPushButton>("CheckEndingButton"), nullptr);
  tell_the_story(ui);
  const auto lines = ui.find_all<QLabel>("story_line");
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[2]->text(), QStringLiteral("4年前，你高考获得了633分，成功进入了青岚大学"));
  EXPECT_EQ(lines[4]->text(), QStringLiteral("课程之外，你对计算机最感兴趣，已经达到了大神级别"));
  ui.save_shot("ending_story");

  ui.click(ui.find<QPushButton>("CheckEndingButton"));
  ui.settle();
  ASSERT_NE(ui.find("ending_panel"), nullptr);
  // The ending panel takes the story's place rather than covering it; the transcript does the same
  // to the ending panel below.
  EXPECT_EQ(ui.find("story"), nullptr);
  EXPECT_EQ(ui.find<QLabel>("ending_title")->text(), QString::fromStdString(ending));
  EXPECT_FALSE(ui.find<QLabel>("ending_description")->text().isEmpty());
  ui.save_shot("ending_panel");

  ui.click(ui.find<QPushButton>("CheckTranscriptButton"));
  ui.settle();
  ASSERT_NE(ui.find("transcript_panel"), nullptr);
  EXPECT_EQ(ui.find("ending_panel"), nullptr);
  const QStringList fields = field_texts(ui);
  ASSERT_EQ(fields.size(), 10);
  EXPECT_EQ(fields[0], QStringLiteral("姓名：  林小雨"));
  EXPECT_EQ(fields[2], QStringLiteral("平均绩点：  3.00"));
  EXPECT_EQ(fields[3], QStringLiteral("挂科课程：  38"));
  EXPECT_EQ(fields[5], QStringLiteral("最终职业：  ") + QString::fromStdString(ending));
  EXPECT_EQ(fields[7], QStringLiteral("职业等级：  B"));
  EXPECT_EQ(ui.find<QLabel>("reward")->text(), QStringLiteral("本局获得精英点数：%1").arg(reward));
  EXPECT_NE(ui.find("player_portrait"), nullptr);
  ui.save_shot("ending_transcript");

  auto* confirm = ui.find<QPushButton>("confirm");
  // Pressed twice with no frames run in between, so both presses reach the same button while the
  // transcript is still up.
  QTest::mouseClick(confirm, Qt::LeftButton);
  QTest::mouseClick(confirm, Qt::LeftButton);  // before the screen changes
  ui.frames(3);
  EXPECT_EQ(ui.screen(), "begin");
  // The second press must not pay again: that would give 3 + 2 * reward.
  EXPECT_EQ(ui.global().jingyingdian, 3 + reward);
  EXPECT_TRUE(ui.global().final_ending.empty());
  EXPECT_FALSE(ui.global().has_active_run());

  // The gallery opened from the menu shows the ending lit.
  ui.settle(300);
  ui.click(ui.find<QPushButton>("gallery_but"));
  ui.settle();
  auto* progress = ui.find<QLabel>("progress");
  ASSERT_NE(progress, nullptr);
  // Taken from the loaded data, so adding an ending does not break the test.
  const int total = static_cast<int>(ui.game().ending_manager()->endings_data.size());
  EXPECT_EQ(progress->text(), QStringLiteral("已解锁: 1 / %1").arg(total));
  const auto lit = ui.find_all<ui::EndingCard>("card_reached");
  ASSERT_EQ(lit.size(), 1u);
  EXPECT_EQ(lit[0]->findChild<QLabel*>("card_name")->text(), QString::fromStdString(ending));
  ui.save_shot("gallery");
}

// Debt alone changes nothing on the spot. The cause is found when the week advances, and the story
// is then a single line instead of a graduate's eight.
TEST(EndingSceneView, ADropoutTellsItsCause) {
  EndingsWindow ui;
  ui.global().other_attrs["money"] = -9000;
  // Has to come after the money is set, since this call is what leads to the ending screen.
  ui.game().time_manager()->advance_to_next_week();
  ui.frames(2);
  ASSERT_EQ(ui.screen(), "ending_scene");
  tell_the_story(ui);
  const auto lines = ui.find_all<QLabel>("story_line");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->text(),
            QStringLiteral("由于严重的经济危机，你已经无力支付学费和生活费，不得不辍学打工还债。"));
  EXPECT_NE(ui.find<QPushButton>("CheckEndingButton"), nullptr);
  ui.save_shot("ending_dropout");
}

TEST(EndingGalleryView, CardsOpenOnATapNotOnADragAndShowConditionsOnceReached) {
  EndingsWindow ui;
  EndingManager& endings = *ui.game().ending_manager();
  endings.unlock_ending("记者");
  endings.unlock_ending("外卖骑手");
  ui.change_screen("begin");
  ui.settle(300);
  ui.click(ui.find<QPushButton>("gallery_but"));
  ui.settle();

  const auto lit = ui.find_all<ui::EndingCard>("card_reached");
  const auto dark = ui.find_all<ui::EndingCard>("card_locked");
  EXPECT_EQ(lit.size(), 2u);
  // Every ending has a card, lit or dark, and none appears in both groups.
  EXPECT_EQ(lit.size() + dark.size(), endings.endings_data.size());
  // The bar holds the number of endings reached, not a percentage.
  EXPECT_EQ(ui.find<QProgressBar>("progress_bar")->value(), 2);
  EXPECT_EQ(lit[0]->findChild<QLabel*>("card_name")->text(), QStringLiteral("记者"));  // reached, higher rank first
  ui.save_shot("gallery_two");

  // A drag across the card is a scroll, not a tap.
  ui::EndingCard* card = lit[0];
  // Press and release are both sent to the same card, 50 pixels apart, so the distance moved is
  // what tells this from a tap.
  QTest::mousePress(card, Qt::LeftButton, {}, QPoint(20, 20));
  QTest::mouseMove(card, QPoint(20, 70));
  QTest::mouseRelease(card, Qt::LeftButton, {}, QPoint(20, 70));
  ui.settle(200);
  EXPECT_TRUE(details(ui).empty());

  // Dragging up moves the grid up; the wheel moves it back.
  auto* cards = ui.find<QScrollArea>("cards");
  QScrollBar* bar = cards->verticalScrollBar();
  // Without room to scroll the drag and wheel checks below would have nothing to measure.
  ASSERT_GT(bar->maximum(), 0);
  ui::EndingCard* low = dark.back();
  QTest::mousePress(low, Qt::LeftButton, {}, QPoint(40, 200));
  // Nine moves of 20 pixels, from 200 up to 20. The points are relative to the card, which itself
  // moves with the grid, so the test asks for more than 100 pixels of scrolling and not for an
  // exact distance.
  for (int y = 180; y >= 20; y -= 20) QTest::mouseMove(low, QPoint(40, y));
  QTest::mouseRelease(low, Qt::LeftButton, {}, QPoint(40, 20));
  ui.settle(200);
  const int dragged = bar->value();
  EXPECT_GT(dragged, 100);
  EXPECT_TRUE(details(ui).empty());
  const QPointF inside(cards->viewport()->width() / 2.0, cards->viewport()->height() / 2.0);
  // A vertical angle delta of 120 is one notch of an ordinary mouse wheel; positive turns it away
  // from the user, towards the top, so the bar's value must fall.
  QWheelEvent wheel(inside, cards->viewport()->mapToGlobal(inside), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  // sendEvent() delivers the event before it returns, so the bar can be read on the next line.
  QApplication::sendEvent(cards->viewport(), &wheel);
  EXPECT_LT(bar->value(), dragged);
  // Back to the top, so that the card clicked next is in view again.
  bar->setValue(0);

  ui.click(card);
  ui.settle();
  ASSERT_EQ(details(ui).size(), 1u);
  EXPECT_EQ(ui.find<QLabel>("name")->text(), QStringLiteral("记者"));
  QStringList conditions;
  for (QLabel* line : ui.find_all<QLabel>("condition")) conditions << line->text();
  EXPECT_EQ(conditions, (QStringList{QStringLiteral("写作 ≥ 200"), QStringLiteral("勇气 ≥ 180"),
                                     QStringLiteral("情商 ≥ 160"), QStringLiteral("累计修满100学分")}));
  // For a reached ending the conditions take the place of the "hidden" note. The locked card at
  // the end of the test checks the reverse.
  EXPECT_EQ(ui.find("hidden"), nullptr);
  EXPECT_EQ(ui.find("ad"), nullptr);
  ui.save_shot("ending_detail");

  ui.click(details(ui)[0]->findChild<QPushButton*>("close"));
  EXPECT_TRUE(details(ui).empty());
  // A locked card opens too, but its details do not give the conditions away.
  ui.click(dark[0]);
  ui.settle();
  EXPECT_NE(ui.find("hidden"), nullptr);
  EXPECT_EQ(ui.find("conditions"), nullptr);
  ui.save_shot("ending_detail_locked");
}

}  // namespace
}  // namespace veltrano
