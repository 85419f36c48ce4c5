// The main menu in the game window: what it shows for a first start and for
// a stored run, and where its buttons lead.
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>

#include "game/start/main_menu.h"
#include "game/state/global.h"
#include "support/save_test_game.h"
#include "support_qt/menu_window.h"
#include "ui/messages/message_views.h"
#include "ui/state/settings_view.h"

namespace veltrano {
namespace {

using testing_saves::ScratchDir;
using testing_saves::stored;

// Share of the menu's pixels painted in the look's own colour.
double share_of_colour(QWidget* stage, const QColor& colour) {
  // Grabs the widget as it is painted, then samples every fourth pixel across and down, which is
  // enough for a share and much quicker than reading them all.
  const QImage image = stage->grab().toImage();
  long long same = 0;
  for (int y = 0; y < image.height(); y += 4)
    for (int x = 0; x < image.width(); x += 4) same += QColor(image.pixel(x, y)).rgb() == colour.rgb();
  // At 360 by 640 the divisor is 160 * 90 = 14400 samples. The image has to measure at least 4
  // pixels each way, or the divisor is 0.
  return static_cast<double>(same) / ((image.height() / 4) * (image.width() / 4));
}

TEST(MainMenuView, AFirstStartOffersNoContinueOverTheChosenLook) {
  ScratchDir dir;
  test::MenuWindow window(dir.path());
  EXPECT_EQ(window.find("continue_but"), nullptr);
  ASSERT_NE(window.find<QPushButton>("begin_but"), nullptr);
  EXPECT_NE(window.find("quit_but"), nullptr);
  // The cast gives null if another screen is current, so it also checks that the window starts on
  // the main menu.
  auto* menu = dynamic_cast<MainMenu*>(window.game().screen_host()->current_model());
  ASSERT_NE(menu, nullptr);
  // The look holds its colour without the leading "#", which QColor needs to read hexadecimal
  // digits.
  const QColor colour(QStringLiteral("#") + QString::fromLatin1(menu->look().background_colour));
  // Buttons and text cover part of the background, so a share above 0.3 in exactly this colour is
  // enough.
  EXPECT_GT(share_of_colour(window.stage(), colour), 0.3);
  window.save_shot("main_menu");
}

TEST(MainMenuView, ContinueResumesTheStoredRunOnTheMainScreen) {
  // Runs the same checks on an intact save and on a damaged one, where the run has to come back
  // from the backup.
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "game_save damaged, the backup holds the run" : "game_save intact");
    ScratchDir dir;
    {
      // The inner scope closes the first window before the file is touched, so the second one has
      // to read the run from disk and not from memory.
      test::MenuWindow first(dir.path());
      testing_saves::play_into_week(*first.game().global(), 19, "许诺");
      first.game().global()->other_attrs["money"] = 4321;
      ASSERT_TRUE(first.game().global()->save_game_immediate());
    }
    // The JSON breaks off inside its first object, so it cannot be parsed.
    if (damaged) testing_saves::write_bytes(dir.file("game_save"), "{\"player_basic_attrs\": {");
    test::MenuWindow window(dir.path());
    auto* resume = window.find<QPushButton>("continue_but");
    ASSERT_NE(resume, nullptr);
    if (!damaged) window.save_shot("main_menu_continue");
    window.click(resume);
    window.frames(3);
    EXPECT_EQ(window.game().current_screen(), "main");
    EXPECT_EQ(window.game().global()->current_week, 19);
    EXPECT_EQ(window.game().global()->player_name, "许诺");
    EXPECT_EQ(window.game().global()->other_int("money"), 4321);
    EXPECT_TRUE(stored(dir.file("game_save")));  // repaired from the backup
  }
}

TEST(MainMenuView, NewGameEndsTheStoredRunAndSettingsOpenOverTheMenu) {
  ScratchDir dir;
  {
    test::MenuWindow first(dir.path());
    testing_saves::play_into_week(*first.game().global(), 7);
    ASSERT_TRUE(first.game().global()->save_game_immediate());
  }
  {
    test::MenuWindow window(dir.path());
    window.click(window.find("settings_but"));
    // The settings lie over the menu and are not a screen of their own, so the current screen
    // stays the same and the view is found on the stage.
    EXPECT_EQ(window.game().current_screen(), MainMenu::NAME);
    ASSERT_NE(window.stage()->findChild<ui::SettingsView*>(), nullptr);
  }
  // A third window on the same folder starts without the settings open, and the run of week 7 is
  // still stored.
  test::MenuWindow window(dir.path());
  window.click(window.find("begin_but"));
  // The run could be continued: the menu asks first.
  auto* question = window.top<ui::PopTipsView>();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(window.game().current_screen(), MainMenu::NAME);
  window.settle(800);  // the entrance, then the text, then the buttons
  window.save_shot("main_menu_new_game_question");
  window.click(question->yes_button());
  EXPECT_EQ(window.game().current_screen(), "diy_face");
  // The old save is not deleted but marked as finished, and this is read back from the file rather
  // than from the running game.
  EXPECT_EQ(stored(dir.file("game_save"))->player_basic_attrs["run_finished"], true);
  // The new run starts in week 1, with nothing left of the stored week 7.
  EXPECT_EQ(window.game().global()->current_week, 1);
}

}  // namespace
}  // namespace veltrano
