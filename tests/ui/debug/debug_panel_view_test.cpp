// The developer panel over the main screen: the developer button opens it,
// and its buttons change the run under it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "game/debug/debug_models.h"
#include "game/state/global.h"
#include "support_qt/ui_game.h"
#include "ui/framework/popup_view.h"

namespace veltrano {
namespace {

TEST(DebugPanelView, TheDeveloperButtonOpensThePanelAndItsButtonsChangeTheRun) {
  test::UiGame ui;
  register_debug_models(ui.game());
  ui.game().screen_host()->change_screen("main");
  ui.frames(3);
  ui.click(ui.find("player_tips"));
  const long long money = ui.game().global()->other_int("money");

  ui.click(ui.find("debug_btn"));
  ui.settle();
  ASSERT_NE(ui.find("debug_money"), nullptr);
  ui.save_shot("debug_panel");
  ui.click(ui.find("debug_money"));
  ui.click(ui.find("debug_energy"));
  EXPECT_EQ(ui.game().global()->other_int("money"), money + 5000);
  EXPECT_EQ(ui.game().global()->other_int("energy"), 57);
  EXPECT_EQ(ui.find<QLabel>("energy")->text(), "57");  // the screen underneath redrew

  ui.click(ui.find("close"));
  ui.frames(2);
  EXPECT_EQ(ui.find("debug_attributes"), nullptr);
}

}  // namespace
}  // namespace veltrano
