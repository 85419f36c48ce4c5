// The message popups and the shared framework pieces, offscreen.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTextLayout>

#include <algorithm>
#include <cerrno>
#include <functional>

#include "game/messages/tips_manager.h"
#include "game/messages/write_failure_notice.h"
#include "game/state/failed_save_notice.h"
#include "game/state/global.h"
#include "support_qt/ui_game.h"
#include "ui/framework/qt_text.h"
#include "ui/framework/rich_text.h"
#include "ui/messages/message_views.h"
#include "ui/theme/theme.h"
#include "ui/widgets/popup_panel.h"

namespace veltrano {
namespace {

// Every test using this fixture starts on the "begin" screen, with two frames run so that the
// screen is up before a popup is opened over it.
class PopupViewsTest : public ::testing::Test {
 protected:
  PopupViewsTest() {
    ui.game().screen_host()->change_screen("begin");
    ui.frames(2);
  }
  TipsManager& tips() { return *ui.game().tips_manager(); }
  // Needs a view that holds a PopupPanel. It measures the card inside that panel, which is the
  // part that grows with the text.
  int card_height(ui::SimpleMessageView* view) {
    return view->findChild<ui::PopupPanel*>()->card()->height();
  }

  test::UiGame ui;
};

TEST_F(PopupViewsTest, AFloatingTipSitsCentredAHundredPixelsAboveTheMiddleInsideTheStage) {
  const QRect stage = ui.stage()->rect();
  // Zero means not measured yet. The short tip comes first and sets it, and the long tip is then
  // compared with it, so the order of the texts matters.
  int one_line_height = 0;
  for (const char* text : {"金钱不足(需要200)", "你已经连续两周生病了，再不去医务室治疗，下周末就只能退学了。"}) {
    tips().show_float(text);
    ui.frames(1);
    auto* tip = ui.top<ui::FloatTipView>();
    ASSERT_NE(tip, nullptr) << text;
    EXPECT_EQ(tip->text(), QString::fromUtf8(text));
    const QRect r = tip->geometry();
    EXPECT_TRUE(stage.contains(r)) << text;
    EXPECT_LE(r.width(), ui::FloatTipView::MAX_WIDTH) << text;
    // QRect::center() works in whole pixels, hence the tolerance of one.
    EXPECT_NEAR(r.center().x(), stage.width() / 2, 1) << text;
    EXPECT_NEAR(r.center().y(), stage.height() / 2 - 100, 1) << text;
    // A tip can lie over buttons, so it has to let clicks through to them.
    EXPECT_TRUE(tip->testAttribute(Qt::WA_TransparentForMouseEvents));
    if (one_line_height == 0) one_line_height = r.height();
    else EXPECT_GT(r.height(), one_line_height * 3 / 2) << "the long tip wraps onto a second line";
    // Lets the spacing between tips pass, so that the next one can appear in the single frame it
    // is given.
    ui.wait(TipsManager::FLOAT_SPACING);
  }
  ui.save_shot("float_two_lines");
}

TEST_F(PopupViewsTest, AFloatingTipIsPaintedOverTheScreenAndOverAPopupAndThenFades) {
  ui.game().screen_host()->change_screen("main");
  ui.frames(3);
  ui.click(ui.find("player_tips"));  // the first visit's help
  ui.settle();
  struct Case {
    const char* label;
    bool over_popup;
  };
  // The order counts: the message box is opened in the second round and stays open, so the bare
  // screen has to be tried first.
  for (const Case c : {Case{"bare main screen", false}, Case{"over a message box", true}}) {
    if (c.over_popup) {
      tips().show_message("你生病了，请休息或去看医生。");
      ui.settle();
    }
    // Taken after things have settled, so that what differs later comes from the tip and not from
    // a popup still opening.
    const QImage before = ui.window().grab().toImage();
    tips().show_float("行动点不足，请进入下周");
    ui.frames(1);
    auto* tip = ui.top<ui::FloatTipView>();
    ASSERT_NE(tip, nullptr) << c.label;
    const QImage shown = ui.window().grab().toImage();
    ui.save_shot(c.over_popup ? "float_over_popup" : "float_over_main");
    // The tip's box, in window pixels: most of it must have changed.
    const QRectF in_window = ui.window().mapFromScene(QRectF(tip->geometry())).boundingRect();
    // Four pixels less on every side keep the blurred, scaled edge out of the count.
    const QRect box = in_window.toRect().adjusted(4, 4, -4, -4);
    int changed = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) changed += before.pixel(x, y) != shown.pixel(x, y);
    // More than half the box must differ. A tip hidden behind the popup would leave the pixels as
    // they were.
    EXPECT_GT(changed, box.width() * box.height() / 2) << c.label;
    // Lingers, fades, and is gone.
    tip->setOpacity(0.0);
    // With the tip made transparent the window must match the first picture exactly, which shows
    // that nothing else moved or was left behind. The tip itself still exists at this point and
    // goes once its hold and fade times have passed.
    ui.frames(1);
    EXPECT_EQ(ui.window().grab().toImage(), before) << c.label;
    ui.wait(FloatTip::HOLD_DURATION + FloatTip::FADE_DURATION);
    ui.frames(2);
    EXPECT_EQ(ui.top<ui::FloatTipView>(), nullptr) << c.label;
  }
}

TEST_F(PopupViewsTest, AMessageBoxGrowsWithItsTextButNoMoreThan220Pixels) {
  tips().show_message("你生病了，请休息或去看医生。");
  std::string long_text;
  // Forty times 14 characters makes 560, enough to push the box to its greatest height.
  for (int i = 0; i < 40; ++i) long_text += "这是一段很长很长的说明文字。";
  tips().show_message(long_text);
  auto boxes = ui.popups<ui::SimpleMessageView>();
  ASSERT_EQ(boxes.size(), 2u);
  const int base = card_height(boxes[0]);
  // The short box adds no height of its own, so its height serves as the base; the long one may
  // exceed it by the fixed maximum and no more.
  EXPECT_EQ(card_height(boxes[1]), base + SimpleMessage::MAX_EXTRA_HEIGHT);
  // Grown half up, half down: both boxes share a centre.
  EXPECT_NEAR(boxes[0]->panel()->geometry().center().y(), boxes[1]->panel()->geometry().center().y(), 2);
  // The newer box is on top and closes first.
  ui.click(boxes[1]);
  // The click must close one box alone, leaving the older one open.
  ASSERT_EQ(ui.popups<ui::SimpleMessageView>().size(), 1u);
  ui.settle();
  ui.save_shot("message");
}

TEST_F(PopupViewsTest, AFailedSaveIsToldInAMessageThatOutlastsTheScreenChangeAfterIt) {
  // Has to be in place before the write fails, since the message comes from this subscription.
  notify_failed_saves(ui.game());
  ui.game().screen_host()->change_screen("main");
  ui.frames(2);
  // ENOSPC is the error for a full disk. It makes the save on the next line fail and report false.
  ui.game().user_files().inject_write_failure(ENOSPC);
  EXPECT_FALSE(ui.game().global()->save_game_immediate());
  ui.game().screen_host()->change_screen("begin");  // as leaving the ending screen does
  ui.settle();
  auto boxes = ui.popups<ui::SimpleMessageView>();
  // One failed save gives one message, and it is still there after the screen has changed.
  ASSERT_EQ(boxes.size(), 1u);
  const auto labels = boxes[0]->findChildren<QLabel*>();
  // Searches all the labels in the box, so the test does not depend on which one holds the text.
  EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* label) {
    return label->text() == QString::fromUtf8(WriteFailureNotice::PROGRESS_NOT_SAVED);
  }));
  ui.save_shot("save_failed");
}

TEST_F(PopupViewsTest, ABlockedButtonFloatsItsReasonAndTheConfirmationStays) {
  int yes = 0;
  auto popup = tips().show_confirm("今天可以借的书是《围城》，要不要读呢？", [&] { ++yes; });
  // The reason is given to a popup that is already open, and it must still hold for the next press
  // of the yes button.
  popup->set_block_reason("金钱不足");
  auto views = ui.popups<ui::PopTipsView>();
  ASSERT_EQ(views.size(), 1u);
  ui.click(views[0]->yes_button());
  ui.frames(2);
  // The press is answered by the floating reason alone: the callback does not run and the question
  // stays open, so the player can still choose no.
  EXPECT_EQ(yes, 0);
  EXPECT_EQ(ui.popups<ui::PopTipsView>().size(), 1u);
  auto floats = ui.popups<ui::FloatTipView>();
  ASSERT_EQ(floats.size(), 1u);
  EXPECT_EQ(floats[0]->text(), QString::fromUtf8("金钱不足"));
  ui.click(views[0]->no_button());
  EXPECT_TRUE(ui.popups<ui::PopTipsView>().empty());
}

TEST_F(PopupViewsTest, EscAndEnterNeverPickAnOptionThatCostsOrChangesSomething) {
  struct Case {
    const char* label;
    // Returns the common base type, so that message boxes and questions fit in one table. The two
    // counters are passed in by reference and counted up by the popup's handlers.
    std::function<std::shared_ptr<engine::PopupModel>(int& yes, int& no)> open;
    bool esc_closes, enter_closes;
  };
  const Case cases[] = {
      {"a random event's two options",
       [&](int& yes, int& no) {
         auto event = std::make_shared<PopTips>(ui.game(), "路边有人摔倒了。", "扶起他", "绕开走");
         event->pressYES.connect([&yes] { ++yes; });
         event->pressNO.connect([&no] { ++no; });
         tips().open(event);
         return event;
       },
       false, false},
      {"a question whose cancel changes nothing",
       [&](int& yes, int&) { return tips().show_confirm("确定要清空所有邮件吗？此操作不可撤销", [&yes] { ++yes; }); },
       true, false},
      {"a question whose cancel is a choice too",
       [&](int& yes, int& no) {
         return tips().show_confirm("是否选择实习转正？", [&yes] { ++yes; }, [&no] { ++no; });
       },
       false, false},
      {"a message box", [&](int&, int&) { return tips().show_message("你已完成选课，请积极去学院上课"); }, true, true},
  };
  for (const Case& c : cases) {
    // Each key gets a popup of its own, because the first key may already have closed the one it
    // was tried on.
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
      int yes = 0, no = 0;
      auto popup = c.open(yes, no);
      ui.frames(1);
      ui.window().host().handle_key(key);
      ui.frames(1);
      const bool closes = key == Qt::Key_Escape ? c.esc_closes : c.enter_closes;
      EXPECT_EQ(popup->is_closed(), closes) << c.label << " key " << key;
      // Checked for popups that closed as well: closing by key must not count as an answer, so
      // neither counter may move.
      EXPECT_EQ(yes, 0) << c.label << " key " << key;
      EXPECT_EQ(no, 0) << c.label << " key " << key;
      // Clears the way for the next key, and does so before yes and no go out of scope, since the
      // handlers hold references to them. Where the key has already closed the popup, this is a
      // second close.
      popup->close();
      ui.frames(1);
    }
  }
}

TEST_F(PopupViewsTest, TheEntranceGrowsThePanelAsATrueScaleAndThenLetsGo) {
  tips().show_message("提示");
  // at(0) throws when no box is open, which fails the test instead of reading past the end.
  auto* panel = ui.popups<ui::SimpleMessageView>().at(0)->panel();
  const QRect before = panel->geometry();
  EXPECT_NE(panel->graphicsEffect(), nullptr);  // scaling, without touching the layout
  ui.settle(400);
  // The effect is there only for the entrance; the panel ends up drawn without it, at the geometry
  // it had from the start.
  EXPECT_EQ(panel->graphicsEffect(), nullptr);
  EXPECT_EQ(panel->geometry(), before);
}

TEST_F(PopupViewsTest, TheEvaluationPopupDrawsMarkersAndEscapedNames) {
  bool next = false;
  // Mixes three cases: a colour marker that must work, a <b> that belongs to the name and must
  // show as typed, and [lb], which stands for an opening bracket, so that [lb]x] reads as [x].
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
  // Pairs of input and expected markup. A newline becomes <br>, and HTML's own characters are
  // escaped. In the last pair [lb] becomes the entity for an opening bracket, so the "center]"
  // after it stays text and is not taken for a marker.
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
  // Created straight on the stage after the window is up, so the click sound cannot depend on a
  // button having been there at the start.
  auto* late = new QPushButton("x", ui.stage());
  late->setGeometry(0, 0, 100, 60);
  late->show();
  ui.audio().load_click("audio/ui_click.ogg", "SFX");
  // The counter may already have moved, so the difference is what gets checked: two presses, two
  // sounds.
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
    // The stage measures 720 by 1280, a ratio of 0.5625. In a 900 by 600 window the height is the
    // limit and it is shown about 338 wide; in 400 by 1200 the width is, and it is shown about 711
    // high.
    const QRect shown = ui.window().mapFromScene(QRectF(0, 0, 720, 1280)).boundingRect();
    EXPECT_NEAR(double(shown.width()) / shown.height(), 720.0 / 1280.0, 0.01) << size.width() << "x" << size.height();
    // One pixel is allowed for rounding to whole pixels.
    EXPECT_TRUE(shown.width() <= size.width() + 1 && shown.height() <= size.height() + 1);
  }
}

TEST(Stage, TheRoomBesideTheStageContinuesTheScreensBackground) {
  test::UiGame ui;
  ui.game().screen_host()->change_screen("main");  // its sky runs from cream at the top to blue below
  // The plain colour that must not be seen in the room beside the stage.
  const QColor bare(0x2b, 0x2f, 0x3a);
  const QSize sizes[] = {{1100, 700}, {420, 1200}};  // wide, then tall
  for (const QSize& size : sizes) {
    ui.window().resize(size);
    ui.frames(2);
    const QImage window = ui.window().grab().toImage();
    const QRect shown = ui.window().mapFromScene(QRectF(0, 0, 720, 1280)).boundingRect();
    // At 1100 by 700 the stage is about 394 wide, so the room is at the sides. At 420 by 1200 it
    // fills the width and the room is above and below.
    const bool wide = size.width() > shown.width() + 4;
    // A point in the room, and the stage's own edge beside it.
    const QPoint room = wide ? QPoint(shown.left() / 2, size.height() / 2) : QPoint(size.width() / 2, shown.top() / 2);
    // Two pixels inside the stage, to miss the blended pixels at its border.
    const QPoint edge = wide ? QPoint(shown.left() + 2, size.height() / 2) : QPoint(size.width() / 2, shown.top() + 2);
    const QColor in_room = window.pixelColor(room), at_edge = window.pixelColor(edge);
    EXPECT_NE(in_room, bare) << size.width() << "x" << size.height();
    // The room has to be close to the stage's edge, not equal to it: red, green and blue may each
    // differ by up to 40 in either direction.
    for (int channel : {in_room.red() - at_edge.red(), in_room.green() - at_edge.green(), in_room.blue() - at_edge.blue()})
      EXPECT_LE(std::abs(channel), 40) << size.width() << "x" << size.height();
  }
  // A picture is written only when this variable names a directory. It shows the tall window, the
  // last size of the loop.
  if (const char* dir = std::getenv("VELTRANO_SHOTS"))
    ui.window().grab().save(QString::fromUtf8(dir) + "/stage_tall_window.png");
}

TEST(ChangeLine, AWrappedChangeLineNeverBreaksInsideAChange) {
  test::app();  // the game's fonts
  const QString written = QString::fromUtf8("你跑完了五圈。\n金钱-200，行动点-1，魅力+9，心情+12，疲劳+6，健康-3，计算机+15");
  const QString shown = ui::keep_changes_whole(written);
  // U+2060, the word joiner: it has no width and forbids a line break on either side of it.
  const QChar joiner(0x2060);
  // remove() edits the string in place, so it works on a copy and leaves shown intact for the
  // layouts below.
  EXPECT_EQ(QString(shown).remove(joiner), written);  // only invisible joiners are added
  EXPECT_EQ(ui::keep_changes_whole(QString::fromUtf8("没有变化。")), QString::fromUtf8("没有变化。"));
  // Thirty-one widths, from 190 to 520 in steps of 11, so that the breaks fall at many different
  // places in the text.
  for (int width = 190; width <= 520; width += 11) {
    QTextLayout layout(shown, ui::theme::font(28));
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);  // as a word-wrapped label lays it out
    layout.setTextOption(option);
    layout.beginLayout();
    // createLine() returns an invalid line once all the text has been laid out, which ends the
    // loop.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      // The index of the first character after this line. When it reaches the end of the text,
      // this was the last line and there is no break to check.
      const int end = line.textStart() + line.textLength();
      if (end <= 0 || end >= shown.size()) continue;
      // A break inside a change would sit next to one of its joiners.
      EXPECT_NE(shown[end - 1], joiner) << width << ": " << shown.left(end).remove(joiner).toStdString();
      // Both neighbours of the break are tested, as a joiner could end this line or begin the
      // next.
      EXPECT_NE(shown[end], joiner) << width << ": " << shown.left(end).remove(joiner).toStdString();
    }
    layout.endLayout();
  }
}

}  // namespace
}  // namespace veltrano
