// The settings popup opened from the main screen: its levels, the file
// they write, a restart that reads them back, and quitting the run.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "game/messages/tips_manager.h"
#include "game/state/audio_settings.h"
#include "game/state/global.h"
#include "game/state/settings_file.h"
#include "support_qt/layout_check.h"
#include "support_qt/ui_game.h"
#include "ui/framework/keyboard_focus.h"
#include "ui/messages/message_views.h"
#include "ui/state/settings_view.h"

namespace veltrano {
namespace {

// Each test starts with the settings popup already open over the main screen of its own new game.
class SettingsViewTest : public ::testing::Test {
 protected:
  SettingsViewTest() { open_settings(ui); }
  // Static and given its game, so that the restart test can open the popup in a second game as
  // well. The first-visit tip is marked as seen before the screen changes, so that it does not
  // come up over the button pressed here.
  static void open_settings(test::UiGame& g) {
    g.game().global()->ui_tips_shown["first_main_scene"] = true;
    g.game().screen_host()->change_screen("main");
    g.frames(3);
    g.click(g.find("setting"));
  }
  QString level(const char* name) { return ui.find<QLabel>(name)->text(); }
  // Looks the button up again for every press, because a press such as text_larger can rebuild the
  // view and leave an earlier pointer stale.
  void press(const char* name, int times = 1) {
    for (int i = 0; i < times; ++i) ui.click(ui.find(name));
  }
  // A file that cannot be read gives an empty string, so a search in it fails as an ordinary
  // expectation, with the text printed beside it.
  std::string file() { return ui.game().user_files().read_text(settings_file::NAME, 1 << 16).text.value_or(""); }

  test::UiGame ui;
};

TEST_F(SettingsViewTest, AFirstStartShowsTheDefaultLevels) {
  ASSERT_EQ(ui.popups<ui::SettingsView>().size(), 1u);
  EXPECT_EQ(level("bgm_level"), "2");
  EXPECT_EQ(level("sfx_level"), "10");
  // Level 2 is a linear volume of 0.2, and 20 * log10(0.2) is about -13.979 dB. Level 10 is 1.0,
  // which is 0 dB.
  EXPECT_NEAR(ui.audio().bus_volume_db("BGM"), -13.979, 0.001);
  EXPECT_NEAR(ui.audio().bus_volume_db("SFX"), 0.0, 1e-9);
  ui.settle();
  ui.save_shot("settings");
}

// Music starts at 2, so three presses down pass through 1 and 0 and the third changes nothing.
// Effects start at 10, stay there on a press up, and three presses down leave 7, written as 0.7.
// The file is read while the popup is still open, so closing it cannot be what wrote the values.
TEST_F(SettingsViewTest, StepsStopAtTheBoundsAndEachChangeIsWrittenAtOnce) {
  press("bgm_dec", 3);
  EXPECT_EQ(level("bgm_level"), "0");
  // Zero has no finite value in decibels, so silence is expected as the floor of -80.
  EXPECT_DOUBLE_EQ(ui.audio().bus_volume_db("BGM"), -80.0);
  EXPECT_NE(file().find("bgm_volume=0.0"), std::string::npos) << file();
  press("sfx_inc");
  EXPECT_EQ(level("sfx_level"), "10");
  press("sfx_dec", 3);
  EXPECT_EQ(level("sfx_level"), "7");
  EXPECT_NE(file().find("sfx_volume=0.7"), std::string::npos) << file();
  EXPECT_NE(file().find("[audio]"), std::string::npos);
}

TEST_F(SettingsViewTest, TheLevelsSurviveARestart) {
  press("bgm_inc", 3);
  press("close");
  EXPECT_TRUE(ui.popups<ui::SettingsView>().empty());

  // The second game is given the first one's folder, so it reads the same settings file. It does
  // not own that folder and leaves it in place when it goes, before the first game removes it.
  test::UiGame again(ui.data_dir());
  again.frames(1);  // the audio starts at the end of the first frame
  // Three presses up from 2 give level 5, a linear volume of 0.5.
  EXPECT_NEAR(again.audio().bus_volume_db("BGM"), audio::linear_to_db(0.5), 1e-9);
  open_settings(again);
  EXPECT_EQ(again.find<QLabel>("bgm_level")->text(), "5");
}

TEST_F(SettingsViewTest, ABackdropPressClosesAndWrites) {
  auto* view = ui.popups<ui::SettingsView>().at(0);
  // Clicks near the view's corner, off the card. UiGame::click() would not do here, since it
  // presses the centre of a widget.
  QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(20, 20));
  ui.frames(2);
  EXPECT_TRUE(ui.popups<ui::SettingsView>().empty());
  // No level was touched in this test, so the value expected in the file is the default of 0.2.
  EXPECT_NE(file().find("bgm_volume=0.2"), std::string::npos) << file();
}

TEST_F(SettingsViewTest, OverTheMainMenuTheCardHasNoQuit) {
  ASSERT_NE(ui.find("quit"), nullptr);  // in a run it is there
  ui.game().screen_host()->change_screen("begin");
  ui.frames(2);
  ui.game().tips_manager()->open_named("settings");
  ui.settle();
  // Exactly one view here also shows that the popup opened in the run did not stay behind when the
  // screen changed.
  ASSERT_EQ(ui.popups<ui::SettingsView>().size(), 1u);
  EXPECT_EQ(ui.find("quit"), nullptr);
  EXPECT_NE(ui.find("bgm_inc"), nullptr);
  ui.save_shot("settings_on_menu");
}

// Goes through the question twice: "no" leaves the run going and the settings open, "yes" finishes
// the run, saves it and closes the popup on the way to the menu.
TEST_F(SettingsViewTest, QuittingAsksThenEndsTheRunAndGoesToTheMenu) {
  press("quit");
  auto confirms = ui.popups<ui::PopTipsView>();
  ASSERT_EQ(confirms.size(), 1u);
  EXPECT_EQ(confirms[0]->yes_button()->text(), QString::fromUtf8("确定"));
  ui.click(confirms[0]->no_button());
  EXPECT_FALSE(ui.game().global()->run_finished);
  EXPECT_EQ(ui.popups<ui::SettingsView>().size(), 1u);

  press("quit");
  // The confirmation is looked up again because the first one was answered, and the second press
  // on quit opens another.
  ui.click(ui.popups<ui::PopTipsView>().at(0)->yes_button());
  ui.frames(2);
  EXPECT_TRUE(ui.game().global()->run_finished);
  EXPECT_TRUE(ui.game().user_files().exists("game_save"));  // written at once
  EXPECT_TRUE(ui.popups<ui::SettingsView>().empty());
  EXPECT_EQ(ui.game().current_screen(), "begin");
}

TEST_F(SettingsViewTest, TheTextSizeAndLookApplyAtOnceToEveryViewAndAreKept) {
  test::ScopedLook restore({});  // the window's restyle changes the look of the whole program
  // Measured before the size changes, as a plain number, because the label itself is replaced when
  // the screen is rebuilt.
  const int week_px = ui.find<QLabel>("week")->font().pixelSize();
  press("bgm_inc");
  press("text_larger", 5);  // the last press is at the end of the list
  ui.settle();
  ASSERT_EQ(ui.popups<ui::SettingsView>().size(), 1u);  // built again, still open
  EXPECT_EQ(level("text_size"), "200%");
  EXPECT_EQ(ui::theme::look().text_percent, 200);
  // The screen beneath was built again at the new size.
  EXPECT_GT(ui.find<QLabel>("week")->font().pixelSize(), week_px);
  EXPECT_EQ(test::layout_faults(ui), std::vector<std::string>{});
  ui.save_shot("settings_text_200");

  // A copy of the colour, since the contrast switch changes theme::INK itself and a reference
  // would compare equal to it.
  const QColor ink = ui::theme::INK;
  press("contrast");
  EXPECT_TRUE(ui::theme::look().high_contrast);
  EXPECT_NE(ui::theme::INK, ink);
  EXPECT_EQ(ui.find<QPushButton>("contrast")->text(), QString::fromUtf8("开"));
  EXPECT_NE(file().find("text_size=200"), std::string::npos) << file();
  EXPECT_NE(file().find("look=\"high_contrast\""), std::string::npos) << file();
  EXPECT_NE(file().find("bgm_volume"), std::string::npos) << file();  // the volumes stay
  ui.settle();
  ui.save_shot("settings_contrast_200");
}

// The exact list pins both the order of the controls and the absence of the main screen's buttons
// beneath the popup.
TEST_F(SettingsViewTest, TheKeyboardReachesEveryControlOfThePopupOnly) {
  ui.settle();
  ui::KeyboardFocus& focus = ui.window().host().keyboard_focus();
  std::vector<QString> names;
  for (QWidget* c : focus.controls()) names.push_back(c->objectName());
  EXPECT_EQ(names, (std::vector<QString>{"close", "bgm_dec", "bgm_inc", "sfx_dec", "sfx_inc", "text_smaller",
                                         "text_larger", "contrast", "quit"}));
  // Enter presses what Tab reached; Esc closes the popup as its close does.
  while (!focus.current() || focus.current()->objectName() != "bgm_inc") QTest::keyClick(&ui.window(), Qt::Key_Tab);
  QTest::keyClick(&ui.window(), Qt::Key_Return);
  EXPECT_EQ(level("bgm_level"), "3");
  QTest::keyClick(&ui.window(), Qt::Key_Escape);
  ui.frames(2);
  EXPECT_TRUE(ui.popups<ui::SettingsView>().empty());
  // One press up from 2 gives 3, so 0.3 has to be in the file after Esc has closed the popup.
  EXPECT_NE(file().find("bgm_volume=0.3"), std::string::npos) << file();
}

}  // namespace
}  // namespace veltrano
