// The campus at the largest text size and from the keyboard: the dense main
// screen still fits its stage, and Tab, the arrows, Enter and Esc reach and
// press every control.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <set>

#include "game/state/window_place.h"
#include "support_qt/campus_window.h"
#include "support_qt/layout_check.h"
#include "ui/campus/location_grid_view.h"
#include "ui/campus/location_tile_view.h"
#include "ui/events/event_tip_view.h"
#include "ui/framework/keyboard_focus.h"
#include "ui/framework/qt_text.h"

namespace veltrano {
namespace {

using ui::qs;

class ReadableLayoutTest : public ::testing::Test {
 protected:
  ui::KeyboardFocus& focus() { return window.window().host().keyboard_focus(); }
  void key(int k, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(&window.window(), Qt::Key(k), mods);
    window.frames(1);
  }
  QString focused() { return focus().current() ? focus().current()->objectName() : QString(); }

  test::CampusWindow window;
};

TEST_F(ReadableLayoutTest, TheMainScreenAndAPlaceFitTheStageAtTheLargestTextSize) {
  test::ScopedLook large({200, false});
  window.window().restyle(200, false);
  window.settle(1500);  // the tiles of the grid built again have come in
  EXPECT_EQ(test::layout_faults(window), std::vector<std::string>{});
  window.save_shot("main_text_200");

  window.click(window.find<ui::LocationTileView>(qs("学校")));
  window.settle();
  EXPECT_EQ(test::layout_faults(window), std::vector<std::string>{});
}

TEST_F(ReadableLayoutTest, TabReachesEveryControlOfTheScreenAndEnterPressesIt) {
  window.settle();
  std::set<QWidget*> buttons;
  for (auto* b : window.stage()->findChildren<QAbstractButton*>())
    if (b->isVisible() && b->isEnabled()) buttons.insert(b);
  ASSERT_GT(buttons.size(), 10u);

  std::set<QWidget*> reached;
  for (std::size_t i = 0; i < focus().controls().size(); ++i) {
    key(Qt::Key_Tab);
    reached.insert(focus().current());
  }
  for (QWidget* b : buttons) EXPECT_TRUE(reached.count(b)) << b->objectName().toStdString();
  EXPECT_TRUE(reached.count(window.find("b_body")));  // the portrait opens the character panel
  auto* ring = window.stage()->findChild<QWidget*>("focus_ring");
  ASSERT_NE(ring, nullptr);
  EXPECT_TRUE(ring->isVisible());
  EXPECT_TRUE(ring->geometry().contains(QRect(focus().current()->mapTo(window.stage(), QPoint(0, 0)),
                                              focus().current()->size())));
  while (focused() != qs("学校")) key(Qt::Key_Tab);
  window.save_shot("main_focus_ring");

  // Shift+Tab goes back; the arrows move to the nearest control that way.
  QWidget* here = focus().current();
  key(Qt::Key_Tab);
  key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(focus().current(), here);

  while (focused() != qs("学校")) key(Qt::Key_Tab);
  key(Qt::Key_Right);
  EXPECT_EQ(focus().current()->y(), window.find(qs("学校"))->y()) << focused().toStdString();
  key(Qt::Key_Down);
  EXPECT_GT(focus().current()->y(), window.find(qs("学校"))->y()) << focused().toStdString();

  // Enter presses the tile in focus: the place opens, and its first action
  // takes the focus on the next Tab.
  while (focused() != qs("学校")) key(Qt::Key_Tab);
  key(Qt::Key_Return);
  window.settle();
  auto names = [&] {
    std::vector<std::string> out;
    for (auto* t : window.stage()->findChild<ui::LocationGridView*>()->tiles()) out.push_back(t->event_name());
    return out;
  };
  EXPECT_EQ(names().front(), "离开");
}

TEST_F(ReadableLayoutTest, APopupTakesTheKeysAndEscClosesIt) {
  window.settle();
  window.click(window.find<ui::LocationTileView>(qs("学校")));
  window.click(window.find<ui::LocationTileView>(qs("操场")));
  window.settle();
  window.click(window.find<ui::LocationTileView>(qs("运动")));
  window.settle();
  ASSERT_EQ(window.stage()->findChildren<ui::EventTipView*>().size(), 1u);
  // The tiles beneath the result are out of reach.
  for (QWidget* c : focus().controls()) EXPECT_EQ(qobject_cast<ui::LocationTileView*>(c), nullptr);
  key(Qt::Key_Escape);
  window.settle(50);
  EXPECT_TRUE(window.stage()->findChildren<ui::EventTipView*>().empty());
  key(Qt::Key_Tab);
  EXPECT_NE(focus().current(), nullptr);
}

TEST_F(ReadableLayoutTest, F11SwitchesFullScreenAndTheWindowKeepsItsPlace) {
  ui::GameWindow& w = window.window();
  key(Qt::Key_F11);
  EXPECT_TRUE(w.windowState() & Qt::WindowFullScreen);
  key(Qt::Key_F11);
  EXPECT_FALSE(w.windowState() & Qt::WindowFullScreen);

  w.setGeometry(30, 40, 300, 500);
  const QRect kept = w.geometry();
  w.close();
  const auto place = window_place::read(window.game());
  ASSERT_TRUE(place.has_value());
  EXPECT_EQ(place->frame, (window_place::Rect{kept.x(), kept.y(), kept.width(), kept.height()}));
  EXPECT_FALSE(place->full_screen);

  // A place on no screen any more opens centred on the primary one.
  ASSERT_TRUE(window_place::write(window.game(), {{-9000, -9000, 300, 500}, false}));
  w.open_where_it_was(QSize(540, 960));
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE((w.geometry().center() - screen.center()).manhattanLength(), 2);
  EXPECT_TRUE(screen.contains(w.geometry()));
}

}  // namespace
}  // namespace veltrano
