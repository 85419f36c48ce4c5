// The location grid on the main screen: clicking through a place and an
// action, and reading the result popup.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "game/events/event_tip.h"
#include "game/state/global.h"
#include "support_qt/campus_window.h"
#include "ui/campus/location_grid_view.h"
#include "ui/campus/location_tile_view.h"
#include "ui/events/event_tip_view.h"
#include "ui/messages/message_views.h"

namespace veltrano {
namespace {

QString qs(const char* text) { return QString::fromUtf8(text); }

class LocationGridViewTest : public ::testing::Test {
 protected:
  // Looked up afresh on each call, and null while no grid is visible.
  ui::LocationGridView* grid() { return window.find<ui::LocationGridView>("location_grid"); }
  // Event names in the grid's own order, which the tests use to tell which level is open. The grid
  // has to be visible, as grid() is dereferenced unchecked.
  std::vector<std::string> tile_names() {
    std::vector<std::string> names;
    for (auto* tile : grid()->tiles()) names.push_back(tile->event_name());
    return names;
  }
  // Tiles carry the event's name as their object name, so a tile can be fetched by the text a test
  // knows it by.
  ui::LocationTileView* tile(const char* name) { return window.find<ui::LocationTileView>(qs(name)); }

  test::CampusWindow window;
};

TEST_F(LocationGridViewTest, ClickingThroughAPlaceRunsItsActionAndShowsTheResult) {
  ASSERT_NE(grid(), nullptr);
  window.settle();
  EXPECT_FALSE(grid()->animating());
  EXPECT_EQ(tile_names().front(), "学校");
  EXPECT_EQ(tile_names().size(), 9u);
  window.save_shot("campus_top");

  window.click(tile("学校"));
  // click() runs the window's frames, so the tiles of the place just opened can be looked up on
  // the next line.
  window.click(tile("操场"));
  EXPECT_EQ(tile_names(), (std::vector<std::string>{"离开", "运动"}));
  // Checked before settle(), while the new tiles are still coming in; afterwards the same call has
  // to be false.
  EXPECT_TRUE(grid()->animating());
  window.settle();
  EXPECT_FALSE(grid()->animating());
  EXPECT_TRUE(tile("运动")->shows_energy());
  // A free action reports 0 as its price; PaidActionsShowBothCosts covers the others.
  EXPECT_EQ(tile("运动")->shown_money(), 0);
  window.save_shot("campus_place");

  Global& global = *window.game().global();
  window.click(tile("运动"));
  EXPECT_EQ(global.other_int("energy"), 6);
  window.settle();
  ASSERT_EQ(window.stage()->findChildren<ui::EventTipView*>().size(), 1u);
  auto* tip = window.stage()->findChildren<ui::EventTipView*>().front();
  // The joiners have to go first, since one inside a word would make the contains() checks below
  // miss it.
  const QString text = test::read_text(tip->message()->text());
  EXPECT_TRUE(text.contains(qs("\n"))) << text.toStdString();
  EXPECT_TRUE(text.contains(qs("行动点")) || text.contains(qs("疲劳"))) << text.toStdString();
  EXPECT_STREQ(tip->icon_name(), "good");  // a healthy, cheerful student always does well
  EXPECT_FALSE(tip->icon()->pixmap().isNull());
  EXPECT_EQ(window.find<QLabel>("energy")->text(), "6");  // the main screen redrew
  window.settle(500);
  window.save_shot("campus_result");

  window.click(tip);
  window.settle(50);
  EXPECT_TRUE(window.stage()->findChildren<ui::EventTipView*>().empty());

  // Leaving goes up one level: the grid lists the places of the school again, which has its own
  // way out in front and the library second.
  window.click(tile("离开"));
  EXPECT_EQ(tile_names().front(), "离开");
  EXPECT_EQ(tile_names()[1], "图书馆");
}

TEST_F(LocationGridViewTest, ARandomEventAsksItsQuestionInPlaceOfTheAction) {
  Global& global = *window.game().global();
  global.attrs["qingshang"] = 80;  // the child in the queue
  global.attrs["yongqi"] = 10;
  window.click(tile("游乐园"));
  // Scripted right before the action is clicked, so that opening the place can't use up the 0.0
  // meant for the event's draw.
  window.game().rng().script_reals({0.0});
  window.click(tile("游玩"));
  window.settle(700);
  // The question replaces the usual result, so no result popup may be there.
  EXPECT_TRUE(window.stage()->findChildren<ui::EventTipView*>().empty());
  auto questions = window.stage()->findChildren<ui::PopTipsView*>();
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0]->yes_button()->text(), qs("逗ta玩"));
  EXPECT_EQ(questions[0]->no_button()->text(), qs("笑"));
  window.save_shot("campus_random_event");

  // Answering closes the matter with a plain message box, and the costs are checked after it.
  window.click(questions[0]->yes_button());
  window.settle(500);
  auto boxes = window.stage()->findChildren<ui::SimpleMessageView*>();
  ASSERT_EQ(boxes.size(), 1u);
  window.save_shot("campus_random_outcome");
  EXPECT_EQ(global.other_int("energy"), 6);
  EXPECT_EQ(global.other_int("money"), 825);
}

TEST_F(LocationGridViewTest, PaidActionsShowBothCosts) {
  window.click(tile("培训机构"));
  for (const char* name : {"学习绘画", "学习唱歌", "学习计算机", "学习写作"}) {
    // Asserted first, because the checks below dereference the tile; the name in the message tells
    // which round failed.
    ASSERT_NE(tile(name), nullptr) << name;
    EXPECT_EQ(tile(name)->shown_money(), 200) << name;
    EXPECT_TRUE(tile(name)->shows_energy()) << name;
  }
  // Leaving is not an action, so its tile shows no cost.
  EXPECT_FALSE(tile("离开")->shows_energy());
  window.settle(1200);  // the tiles' appearance
  window.save_shot("campus_paid_actions");
}

}  // namespace
}  // namespace veltrano

