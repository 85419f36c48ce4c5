// The message popups and the shared framework pieces, offscreen.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cerrno>

#include "game/messages/tips_manager.h"
#include "game/messages/write_failure_notice.h"
#include "game/state/failed_save_notice.h"
#include "game/state/global.h"
#include "support_qt/ui_game.h"
#include "ui/framework/rich_text.h"
#include "ui/messages/message_views.h"
#include "ui/widgets/popup_panel.h"

namespace veltrano {
namespace {

class PopupViewsTest : public ::testing::Test {
 protected:
  PopupViewsTest() {
    ui.game().screen_host()->change_screen("begin");
    ui.frames(2);
  }
  TipsManager& tips() { return *ui.game().tips_manager(); }
  int card_height(ui::SimpleMessageView* view) {
    return view->findChild<ui::PopupPanel*>()->card()->height();
  }

  test::UiGame ui;
};

TEST_F(PopupViewsTest, AFloatingTipSitsCentredAHundredPixelsAboveTheMiddle) {
  tips().show_float("金钱不足(需要200)");
  ui.frames(1);
  auto tipsv = ui.popups<ui::FloatTipView>();
  ASSERT_EQ(tipsv.size(), 1u);
  const QRect r = tipsv[0]->geometry();
  EXPECT_NEAR(r.center().x(), 360, 1);
  EXPECT_NEAR(r.center().y(), 640 - 100, 1);
  EXPECT_TRUE(tipsv[0]->testAttribute(Qt::WA_TransparentForMouseEvents));
  ui.save_shot("float");
}

TEST_F(PopupViewsTest, AMessageBoxGrowsWithItsTextButNoMoreThan220Pixels) {
  tips().show_message("你生病了，请休息或去看医生。");
  std::string long_text;
  for (int i = 0; i < 40; ++i) long_text += "这是一段很长很长的说明文字。";
  tips().show_message(long_text);
  auto boxes = ui.popups<ui::SimpleMessageView>();
  ASSERT_EQ(boxes.size(), 2u);
  const int base = card_height(boxes[0]);
  EXPECT_EQ(card_height(boxes[1]), base + SimpleMessage::MAX_EXTRA_HEIGHT);
  // Grown half up, half down: both boxes share a centre.
  EXPECT_NEAR(boxes[0]->panel()->geometry().center().y(), boxes[1]->panel()->geometry().center().y(), 2);
  // The newer box is on top and closes first.
  ui.click(boxes[1]);
  ASSERT_EQ(ui.popups<ui::SimpleMessageView>().size(), 1u);
  ui.settle();
  ui.save_shot("message");
}

TEST_F(PopupViewsTest, AFailedSaveIsToldInAMessageThatOutlastsTheScreenChangeAfterIt) {
  notify_failed_saves(ui.game());
  ui.game().screen_host()->change_screen("main");
  ui.frames(2);
  ui.game().user_files().inject_write_failure(ENOSPC);
  EXPECT_FALSE(ui.game().global()->save_game_immediate());
  ui.game().screen_host()->change_screen("begin");  // as leaving the ending screen does
  ui.settle();
  auto boxes = ui.popups<ui::SimpleMessageView>();
  ASSERT_EQ(boxes.size(), 1u);
  const auto labels = boxes[0]->findChildren<QLabel*>();
  EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* label) {
    return label->text() == QString::fromUtf8(WriteFailureNotice::PROGRESS_NOT_SAVED);
  }));
  ui.save_shot("save_failed");
}

TEST_F(PopupViewsTest, ABlockedButtonFloatsItsReasonAndTheConfirmationStays) {
  int yes = 0;
  auto popup = tips().show_confirm("今天可以借的书是《围城》，要不要读呢？", [&] { ++yes; });
  popup->set_block_reason("金钱不足");
  auto views = ui.popups<ui::PopTipsView>();
  ASSERT_EQ(views.size(), 1u);
  ui.click(views[0]->yes_button());
  ui.frames(2);
  EXPECT_EQ(yes, 0);
  EXPECT_EQ(ui.popups<ui::PopTipsView>().size(), 1u);
  auto floats = ui.popups<ui::FloatTipView>();
  ASSERT_EQ(floats.size(), 1u);
  EXPECT_EQ(floats[0]->findChild<QLabel*>()->text(), QString::fromUtf8("金钱不足"));
  ui.click(views[0]->no_button());
  EXPECT_TRUE(ui.popups<ui::PopTipsView>().empty());
}

TEST_F(PopupViewsTest, TheEntranceGrowsThePanelAsATrueScaleAndThenLetsGo) {
  tips().show_message("提示");
  auto* panel = ui.popups<ui::SimpleMessageView>().at(0)->panel();
  const QRect before = panel->geometry();
  EXPECT_NE(panel->graphicsEffect(), nullptr);  // scaling, without touching the layout
  ui.settle(400);
  EXPECT_EQ(panel->graphicsEffect(), nullptr);
  EXPECT_EQ(panel->geometry(), before);
}

TEST_F(PopupViewsTest, TheEvaluationPopupDrawsMarkersAndEscapedNames) {
  bool next = false;
  auto popup = tips().show_evaluation("匿名：听说[color=#ff0000]小<b>明[lb]x][/color]的设计技能挺不错的。", "确定");
  popup->pressNext.connect([&] { next = true; });
  auto views = ui.popups<ui::EvaluationPopupView>();
  ASSERT_EQ(views.size(), 1u);
  EXPECT_EQ(views[0]->next_button()->text(), QString::fromUtf8("确定"));
  ui.save_shot("evaluation");
  ui.click(views[0]->next_button());
  EXPECT_TRUE(next);
  EXPECT_TRUE(ui.popups<ui::EvaluationPopupView>().empty());
}

TEST(RichText, MarkersBecomeQtRichTextAndEverythingElseStaysText) {
  const std::pair<const char*, const char*> cases[] = {
      {"[color=#ff0000]李明[/color]", "<span style=\"color:#ff0000\">李明</span>"},
      {"[center]结束\n评级：S[/center]", "<div align=\"center\">结束<br>评级：S</div>"},
      {"[b]重要[/b]", "<b>重要</b>"},
      {"a<b>c & d", "a&lt;b&gt;c &amp; d"},
      {"[lb]center]", "&#91;center]"},
  };
  for (auto [in, out] : cases) EXPECT_EQ(ui::to_rich_text(in).toStdString(), out) << in;
}

TEST_F(PopupViewsTest, EveryButtonClicksAlsoOnesMadeLater) {
  auto* late = new QPushButton("x", ui.stage());
  late->setGeometry(0, 0, 100, 60);
  late->show();
  ui.audio().load_click("audio/ui_click.ogg", "SFX");
  const int before = ui.audio().clicks;
  ui.click(late);
  ui.click(late);
  EXPECT_EQ(ui.audio().clicks, before + 2);
}

}  // namespace
}  // namespace veltrano

namespace veltrano {
namespace {

TEST(Stage, KeepsItsPortraitProportionsAtAnyWindowSize) {
  test::UiGame ui;
  const QSize sizes[] = {{900, 600}, {400, 1200}, {1280, 1280}};
  for (const QSize& size : sizes) {
    ui.window().resize(size);
    ui.frames(1);
    const QRect shown = ui.window().mapFromScene(QRectF(0, 0, 720, 1280)).boundingRect();
    EXPECT_NEAR(double(shown.width()) / shown.height(), 720.0 / 1280.0, 0.01) << size.width() << "x" << size.height();
    EXPECT_TRUE(shown.width() <= size.width() + 1 && shown.height() <= size.height() + 1);
  }
}

}  // namespace
}  // namespace veltrano
