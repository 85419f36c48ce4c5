// The main screen in its window: what it shows and the next-week flow,
// clicking real widgets.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "game/calendar/time_manager.h"
#include "game/events/random_event_manager.h"
#include "game/state/global.h"
#include "support_qt/ui_game.h"
#include "ui/campus/main_screen_view.h"
#include "ui/messages/message_views.h"
#include "ui/widgets/portrait_view.h"

namespace veltrano {
namespace {

// Each test gets its own fixture and so a new run in its own window, already on the main screen.
// The help lies over the screen at that point, so tests that click other widgets call close_help()
// first.
class MainScreenViewTest : public ::testing::Test {
 protected:
  MainScreenViewTest() {
    // The angle brackets would pass for a tag if the name were treated as rich text;
    // ShowsTheNewRun expects them back unchanged. The name is set before the screen is entered, so
    // the view finds it when it is built.
    ui.game().global()->player_name = "林<小>雨";
    ui.game().screen_host()->change_screen("main");
    ui.frames(3);
  }
  Global& global() { return *ui.game().global(); }
  // The label has to be visible on the stage, because the result of find() is dereferenced
  // unchecked.
  QString text(const char* name) { return ui.find<QLabel>(name)->text(); }
  // A click on the help itself dismisses it.
  void close_help() { ui.click(ui.find("player_tips")); }

  test::UiGame ui;
};

TEST_F(MainScreenViewTest, TheHelpRowsAreAsTallAsTheirTextsAndExplainTheBarsAndTheWeek) {
  QWidget* help = ui.find("player_tips");
  ASSERT_NE(help, nullptr);
  const QList<QLabel*> texts = help->findChildren<QLabel*>("help_text");
  ASSERT_FALSE(texts.isEmpty());
  QString all;
  int bottom = 0;
  for (QLabel* text : texts) {
    // heightForWidth() gives the height the wrapped text needs at the label's present width, so a
    // smaller label would cut off lines.
    EXPECT_GE(text->height(), text->heightForWidth(text->width())) << text->text().toStdString();
    EXPECT_GT(text->y(), bottom);  // below the row above, never over it
    // QRect::bottom() is the last row of pixels inside the rectangle: a label at y 10 with height
    // 20 ends at 29, and the next may start at 30. Rows may therefore touch but not overlap.
    bottom = text->geometry().bottom();
    all += text->text();
  }
  QWidget* card = texts.front()->parentWidget();
  // The card's rectangle is moved into the help's coordinates, so this fails when tall texts push
  // the card over an edge.
  EXPECT_TRUE(help->rect().contains(QRect(card->mapTo(help, QPoint(0, 0)), card->size())));
  EXPECT_TRUE(all.contains(QString::fromUtf8("状态条")));
  EXPECT_TRUE(all.contains(QString::fromUtf8("第几周")));
}

TEST_F(MainScreenViewTest, ShowsTheNewRun) {
  ASSERT_NE(ui.find("player_tips"), nullptr);  // the help opens on the first visit
  ui.save_shot("main_help");
  close_help();
  // find() skips hidden widgets, so null means the help is no longer on show, whether or not it
  // has been deleted.
  EXPECT_EQ(ui.find("player_tips"), nullptr);
  EXPECT_EQ(text("name"), QString::fromUtf8("林<小>雨"));
  EXPECT_EQ(text("time"), QString::fromUtf8("大一上"));
  EXPECT_EQ(text("week"), QString::fromUtf8("第1周"));
  EXPECT_EQ(text("energy"), "7");
  EXPECT_EQ(text("money"), QString::number(global().other_int("money")));
  EXPECT_EQ(text("reputation"), QString::number(global().other_int("reputation")));
  auto* mood = ui.find<QProgressBar>("feeling");
  ASSERT_NE(mood, nullptr);
  EXPECT_EQ(mood->maximum(), global().family_feeling_max);
  EXPECT_EQ(mood->value(), global().other_int("feeling"));
  auto* portrait = ui.find<ui::PortraitView>("b_body");
  ASSERT_NE(portrait, nullptr);
  EXPECT_FALSE(portrait->layers().empty());
  EXPECT_NE(ui.find("locations"), nullptr);
  // The developer button is in every build; only a developer build shows it.
  auto* debug = ui.stage()->findChild<QPushButton*>("debug_btn");
  // Fetched with findChild() rather than find(), which would return null for a hidden button.
  ASSERT_NE(debug, nullptr);
#ifdef VELTRANO_DEV_TOOLS
  EXPECT_TRUE(debug->isVisible());
#else
  EXPECT_FALSE(debug->isVisible());
  EXPECT_FALSE(debug->isEnabled());
#endif
  // Hidden buttons are passed over; each one the player can see has to be at least 44 pixels high.
  for (QPushButton* b : ui.stage()->findChildren<QPushButton*>()) {
    if (b->isVisible()) {
      EXPECT_GE(b->height(), 44) << b->objectName().toStdString();
    }
  }
  ui.save_shot("main");
}

TEST_F(MainScreenViewTest, NextWeekWithActionPointsLeftAsksFirstAndCancelKeepsTheWeek) {
  close_help();
  ui.click(ui.find("next_week"));
  auto confirms = ui.popups<ui::PopTipsView>();
  ASSERT_EQ(confirms.size(), 1u);
  ui.settle(700);  // the message, then the buttons, fade in after the entrance
  // The row of buttons has no graphics effect left once its fade is over, so the shot shows it at
  // full strength.
  EXPECT_EQ(confirms[0]->yes_button()->parentWidget()->graphicsEffect(), nullptr);
  ui.save_shot("confirm");
  EXPECT_EQ(confirms[0]->yes_button()->text(), QString::fromUtf8("进入下周"));
  ui.click(confirms[0]->no_button());
  EXPECT_TRUE(ui.popups<ui::PopTipsView>().empty());
  // Cancelling closes the question and leaves the week at 1, so the second round below starts from
  // the same state.
  EXPECT_EQ(global().current_week, 1);

  ui.click(ui.find("next_week"));
  // at() throws on an empty list, so a missing question ends the test here instead of reading past
  // the end.
  ui.click(ui.popups<ui::PopTipsView>().at(0)->yes_button());
  ui.frames(3);
  EXPECT_EQ(global().current_week, 2);
  EXPECT_EQ(text("week"), QString::fromUtf8("第2周"));
  auto boxes = ui.popups<ui::SimpleMessageView>();
  ASSERT_EQ(boxes.size(), 1u);  // the week's opening message
  ui.settle();
  ui.save_shot("week_message");
  ui.click(boxes[0]);
  EXPECT_TRUE(ui.popups<ui::SimpleMessageView>().empty());
}

TEST_F(MainScreenViewTest, NextWeekWithoutActionPointsGoesStraightOn) {
  close_help();
  // With no points left there is nothing to ask about, so one click moves the week on.
  global().set_other_attr("energy", 0);
  ui.click(ui.find("next_week"));
  ui.frames(3);
  EXPECT_TRUE(ui.popups<ui::PopTipsView>().empty());
  EXPECT_EQ(global().current_week, 2);
}

TEST_F(MainScreenViewTest, EscCancelsAQuestionButEnterNeverMovesTheWeekOn) {
  close_help();
  ui.click(ui.find("next_week"));
  // The key goes to the window, as it would from a player who has not focused a button. keyClick()
  // runs no game frames, unlike click(), so they follow by hand.
  QTest::keyClick(&ui.window(), Qt::Key_Return);
  ui.frames(3);
  // The question is still open, so Enter neither confirmed nor dismissed it.
  EXPECT_EQ(ui.popups<ui::PopTipsView>().size(), 1u);
  EXPECT_EQ(global().current_week, 1);
  QTest::keyClick(&ui.window(), Qt::Key_Escape);
  ui.frames(2);
  EXPECT_TRUE(ui.popups<ui::PopTipsView>().empty());
  EXPECT_EQ(global().current_week, 1);
}

TEST_F(MainScreenViewTest, ASickStudentShowsTheBadgeAndLowBarsTheWarningColour) {
  close_help();
  EXPECT_EQ(ui.find("sick_badge"), nullptr);
  // The two bars warn at opposite ends: health when it is low, tiredness when it is high. The mood
  // bar is left alone and has to stay without a warning.
  global().set_other_attr("health", 20);
  global().set_other_attr("tired", 80);
  global().set_player_sick(true);
  // The view picks up the new values on the next frame.
  ui.frames(1);
  EXPECT_NE(ui.find("sick_badge"), nullptr);
  EXPECT_EQ(ui.find<QLabel>("health_value")->text(), "20/100");
  EXPECT_TRUE(ui.find<QProgressBar>("health")->property("warning").toBool());
  EXPECT_TRUE(ui.find<QProgressBar>("tired")->property("warning").toBool());
  EXPECT_FALSE(ui.find<QProgressBar>("feeling")->property("warning").toBool());
  ui.save_shot("main_sick");
  global().set_player_sick(false);
  // Tiredness stays at 80, so only the badge and the health bar are expected to return to normal.
  global().set_other_attr("health", 90);
  ui.frames(1);
  EXPECT_EQ(ui.find("sick_badge"), nullptr);
  EXPECT_FALSE(ui.find<QProgressBar>("health")->property("warning").toBool());
}

TEST_F(MainScreenViewTest, PopupsOnTheScreenGoWithIt) {
  close_help();
  ui.click(ui.find("next_week"));
  ASSERT_EQ(ui.popups<ui::PopTipsView>().size(), 1u);
  ui.game().screen_host()->change_screen("begin");
  // These frames also let Qt carry out deferred deletes, which the check for the screen's view
  // relies on.
  ui.frames(2);
  EXPECT_TRUE(ui.popups<ui::PopTipsView>().empty());
  // findChild() sees hidden widgets too, so the view has to be gone, not merely out of sight.
  EXPECT_EQ(ui.stage()->findChild<ui::MainScreenView*>(), nullptr);
  EXPECT_EQ(global().current_week, 1);  // nothing was answered
}

TEST_F(MainScreenViewTest, ARandomEventsOutcomeReachesTheScreenAtOnce) {
  close_help();
  global().set_other_attr("money", 500);
  global().attrs["tizhi"] = 50;  // "直直走过" fails: money, health and mood change
  RandomEventManager* random = ui.game().random_event_manager();
  // An existing manager is kept; one is installed only when the game has none.
  if (!random) random = ui.game().install_random_event_manager(std::make_unique<RandomEventManager>(ui.game()));
  // Started by its id, so the test doesn't depend on a random draw to get this event.
  random->trigger_event("walk_bbq");
  ui.frames(3);
  auto questions = ui.popups<ui::PopTipsView>();
  ASSERT_EQ(questions.size(), 1u);
  ui.click(questions[0]->yes_button());
  ui.frames(3);
  // The failed attempt costs 50 of the 500 set above.
  EXPECT_EQ(text("money"), "450");
  // Compared with the live value, so the test doesn't fix how much health the event takes.
  EXPECT_EQ(ui.find<QProgressBar>("health")->value(), int(global().other_int("health")));
  ui.settle();
  ui.save_shot("main_after_random_event");
}

}  // namespace
}  // namespace veltrano
