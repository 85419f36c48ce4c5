// A new run created in the game window by clicking, from the main menu
// through the creation screens to the main screen.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QKeyEvent>

#include "game/state/global.h"
#include "engine/scratch_dir.h"
#include "ui/meta/elite_points_views.h"
#include "support_qt/menu_window.h"

namespace veltrano {
namespace {

// Follows the elite points along the whole route: 4 at the start, 3 after the redeal, 2 after the
// choice of family, and still 2 on the main screen.
TEST(CreationViews, ANewRunIsCreatedByClickingFromTheMenuToTheMainScreen) {
  engine::ScratchDir dir;
  test::MenuWindow window(dir.path());
  Global& global = *window.game().global();
  global.jingyingdian = 4;
  window.click(window.find("begin_but"));
  ASSERT_EQ(window.game().current_screen(), "diy_face");
  window.settle();
  window.save_shot("diy_face_attr");

  auto* name = window.find<QLineEdit>("name");
  ASSERT_NE(name, nullptr);
  // With the old name selected, the typed text replaces it instead of being added to it.
  name->selectAll();
  // Typed as a keyboard or an input method delivers it.
  QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("  许知远 "));
  QApplication::sendEvent(name, &typed);
  // While typing, the name is stored as entered, spaces included. It is trimmed when the screen is
  // confirmed, as the check after the change to choose_talents shows.
  EXPECT_EQ(global.player_name, "  许知远 ");
  EXPECT_EQ(window.find_all<QLabel>("attr").size(), 16u);

  window.click(window.find("change_face"));
  // The look and the attributes are two tabs of the same screen, so the switch shows in which of
  // the two widgets exists and not in the screen's name.
  ASSERT_NE(window.find("outfits"), nullptr);
  EXPECT_EQ(window.find("attrs"), nullptr);
  // A copy, not a reference, because the click changes player_sex and the check needs the value
  // from before. The test thus makes no assumption about the starting value.
  const std::string sex = global.player_sex;
  window.click(window.find("sex_selected"));
  EXPECT_NE(global.player_sex, sex);
  window.click(window.find("hair_right"));
  window.save_shot("diy_face_look");
  window.click(window.find("confirm"));  // back to the attribute tab
  window.click(window.find("confirm"));
  ASSERT_EQ(window.game().current_screen(), "choose_talents");
  EXPECT_EQ(global.player_name, "许知远");
  window.settle();
  EXPECT_EQ(window.find_all("talent_card").size(), 3u);
  EXPECT_EQ(window.find<QPushButton>("jingyingdian")->text(), QStringLiteral("精英点：4"));
  // A new deal costs one point, 4 to 3, and the button on the same screen has to show it at once.
  window.click(window.find("redeal"));
  EXPECT_EQ(window.find<QPushButton>("jingyingdian")->text(), QStringLiteral("精英点：3"));
  window.save_shot("choose_talents");

  window.click(window.find("jingyingdian"));
  window.settle();
  ASSERT_NE(window.top<ui::ElitePointsPopupView>(), nullptr);
  window.save_shot("elite_points_popup");
  // The ad fails in this setup, so no points are added: the family is later paid from the same 3
  // points.
  window.click(window.find("ad"));
  EXPECT_NE(window.top<ui::ElitePointsPopupView>(), nullptr) << "a failed ad keeps the popup open";
  window.wait(0.6);  // the popup's own tip follows the ad service's
  window.settle();
  window.save_shot("elite_points_failed");
  window.click(window.find("close"));
  window.settle();

  window.click(window.find("confirm"));
  ASSERT_EQ(window.game().current_screen(), "choose_family");
  window.settle();
  window.save_shot("choose_family");
  window.click(window.find("normal"));  // costs 1 of the 3 points
  ASSERT_EQ(window.game().current_screen(), "begin_exim");
  window.settle();
  EXPECT_EQ(window.find<QPushButton>("jingyingdian")->text(), QStringLiteral("精英点：2"));
  window.save_shot("begin_exim");

  window.click(window.find("confirm"));
  ASSERT_EQ(window.game().current_screen(), "exims");
  window.settle();
  window.save_shot("exims");
  // Ten questions are answered with "b". The button is looked up for each click, so no pointer is
  // carried from one question to the next.
  for (int i = 0; i < 10; ++i) window.click(window.find("b"));
  auto* letter = window.find<QLabel>("letter_text");
  ASSERT_NE(letter, nullptr);
  // The letter addresses the player by the trimmed name.
  EXPECT_TRUE(letter->text().contains(QStringLiteral("许知远同学")));
  EXPECT_EQ(window.find("back"), nullptr);
  window.save_shot("admission_letter");
  window.click(window.find("confirm"));
  window.frames(3);
  EXPECT_EQ(window.game().current_screen(), "main");
  EXPECT_EQ(global.jingyingdian, 2);
  EXPECT_EQ(global.family, 1200);
  window.settle();
  window.save_shot("main_after_creation");
}

// Takes the short route with the default name and the talents as dealt. The letter appears without
// leaving begin_exim, in place of the skip and points buttons, and confirming it leads straight to
// the main screen.
TEST(CreationViews, TheSkipShowsTheLetterOnTheIntroduction) {
  engine::ScratchDir dir;
  test::MenuWindow window(dir.path());
  window.game().global()->jingyingdian = 3;
  window.click(window.find("begin_but"));
  window.click(window.find("confirm"));
  window.click(window.find("confirm"));
  window.click(window.find("poor"));
  ASSERT_EQ(window.game().current_screen(), "begin_exim");
  window.click(window.find("skip"));
  window.settle();
  ASSERT_NE(window.find("confirm1"), nullptr);
  EXPECT_EQ(window.find("skip"), nullptr);
  EXPECT_EQ(window.find("jingyingdian"), nullptr);
  EXPECT_TRUE(window.find<QLabel>("letter_text")->text().contains(QStringLiteral("750")));
  window.save_shot("skip_letter");
  window.click(window.find("confirm1"));
  window.frames(3);
  EXPECT_EQ(window.game().current_screen(), "main");
  // The 3 points from the start are used up by the poor family and the skip together.
  EXPECT_EQ(window.game().global()->jingyingdian, 0);
}

}  // namespace
}  // namespace veltrano
