// Achievements, life philosophies, the shop and the weekly tips in the game
// window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "engine/scratch_dir.h"
#include "game/messages/tips_manager.h"
#include "game/meta/achievement_manager.h"
#include "game/state/global.h"
#include "support_qt/desk_window.h"
#include "support_qt/menu_window.h"
#include "ui/career/computer_view.h"
#include "ui/events/event_tip_view.h"
#include "ui/messages/tips_panel_view.h"
#include "ui/meta/achievement_views.h"
#include "ui/meta/life_philosophy_views.h"
#include "ui/meta/shop_view.h"

namespace veltrano {
namespace {

using test::DeskWindow;

// The expected labels are UTF-8 byte literals while the widgets return QString, so the literal has
// to be decoded before the two can be compared.
QString qs(const char* text) { return QString::fromUtf8(text); }

// The search stays below the given view, so with several popups stacked the button found belongs
// to the one being closed. It returns null when that view has no push button named "close".
QPushButton* close_button(QWidget* view) { return view->findChild<QPushButton*>("close"); }

// Follows one elite point from unlock to payment: the menu first counts 1 of 39 unlocked with one
// reward open, and a click on the item pays it and opens the details.
TEST(MetaViews, AnAchievementIsClaimedFromTheMainMenuForOneElitePoint) {
  engine::ScratchDir dir("meta-menu");
  test::MenuWindow window(dir.path());
  Global& global = *window.game().global();
  global.jingyingdian = 2;
  AchievementManager& achievements = *window.game().achievement_manager();
  for (int i = 0; i < 3; ++i) achievements.on_job_completed("群演");  // 路人甲
  window.wait(4.0);  // the notice has gone

  window.click(window.find<QPushButton>("achievement_but"));
  window.settle();
  auto* menu = window.top<ui::AchievementMenuView>();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(window.find<QLabel>("progress")->text(), qs("已解锁: 1 / 39"));
  EXPECT_EQ(window.find<QPushButton>("claim_all")->text(), qs("全部领取 (1)"));
  window.save_shot("achievement_menu");

  // An item carries its claim state in its object name, "item_claimable" before the click and
  // "item_claimed" after it, so the check at the end has to search again under the new name.
  auto items = window.find_all<ui::AchievementItem>("item_claimable");
  ASSERT_EQ(items.size(), 1u);
  window.click(items[0]);
  window.frames(2);
  window.settle();
  // The 2 points set at the start plus 1 for the claim give 3.
  EXPECT_EQ(global.jingyingdian, 3);
  auto* details = window.top<ui::AchievementPopupView>();
  ASSERT_NE(details, nullptr);
  EXPECT_EQ(details->findChild<QLabel*>("status")->text(), qs("已领取奖励"));
  window.save_shot("achievement_popup");
  window.click(close_button(details));
  window.settle();
  EXPECT_EQ(window.find_all<ui::AchievementItem>("item_claimed").size(), 1u);
  // With nothing left to claim, the button drops its number altogether instead of showing a zero.
  EXPECT_EQ(window.find<QPushButton>("claim_all")->text(), qs("全部领取"));
}

TEST(MetaViews, SeveralUnlocksAtOnceStackTheirNoticesOneUnderAnother) {
  DeskWindow window;
  Global& global = *window.game().global();
  global.attrs["meili"] = 300;      // 颜值担当
  global.attrs["zhishang"] = 250;   // 智勇双全
  global.attrs["yongqi"] = 250;
  // One call after all three writes puts both unlocks into the same check, which is the case that
  // makes the notices stack.
  window.game().achievement_manager()->on_stat_changed();
  window.frames(2);
  window.settle(700);
  const auto notices = window.find_all<ui::AchievementNoticeView>("achievement_unlock_notification");
  // Three attributes give two notices, because the second achievement needs zhishang and yongqi
  // together.
  ASSERT_EQ(notices.size(), 2u);
  // The second notice may start no higher than the bottom edge of the first: with the first at y
  // 10 and 60 high, the second needs y 70 or more.
  EXPECT_GE(notices[1]->y(), notices[0]->y() + notices[0]->height());
  window.save_shot("achievement_unlock_notification");
}

TEST(MetaViews, ALifePhilosophyIsChosenFromItsDetails) {
  DeskWindow window;
  window.game().global()->create_new_save();  // choices are kept in the run's record
  window.game().global()->attrs["zhishang"] = 1600;
  window.game().tips_manager()->open_named("LifePhilosophyView");
  window.settle();
  ASSERT_NE(window.top<ui::LifePhilosophyPanelView>(), nullptr);
  window.save_shot("life_philosophy_view");
  window.click(window.find("calm_collected"));
  window.settle();
  auto* details = window.top<ui::LifePhilosophyDetailView>();
  ASSERT_NE(details, nullptr);
  // The button belongs to the detail popup, which the click below closes, so neither pointer is
  // used after that click.
  auto* activate = details->findChild<QPushButton*>("activate");
  EXPECT_EQ(activate->text(), qs("激活"));
  window.save_shot("life_philosophy_detail");
  window.click(activate);
  window.settle();
  // The first detail popup has to be gone here, or the lookups by type below could read it instead
  // of the one for fame_seeker.
  EXPECT_TRUE(window.popups<ui::LifePhilosophyDetailView>().empty());
  window.click(window.find("fame_seeker"));
  window.settle();
  EXPECT_EQ(window.top<ui::LifePhilosophyDetailView>()->findChild<QPushButton*>("activate")->text(), qs("不可激活"));
  EXPECT_FALSE(window.top<ui::LifePhilosophyDetailView>()->findChild<QPushButton*>("activate")->isEnabled());
}

TEST(MetaViews, TheLaptopBoughtInTheShopOpensTheDormComputer) {
  DeskWindow window;
  Global& global = *window.game().global();
  global.other_attrs["money"] = 3000;
  window.walk({"商城", "购物"});
  window.settle();
  auto* shop = window.top<ui::ShopView>();
  ASSERT_NE(shop, nullptr);
  // Index 0 is the laptop and index 1 an article that stays locked until the laptop is owned.
  // findChildren returns a QList with a signed size, hence the plain 2 in the next check.
  auto buttons = shop->findChildren<QPushButton*>("buy");
  ASSERT_GE(buttons.size(), 2);
  EXPECT_EQ(buttons[1]->text(), qs("需先购买电脑"));
  EXPECT_FALSE(buttons[1]->isEnabled());
  window.save_shot("shop");
  window.click(buttons[0]);
  window.settle();
  auto* receipt = window.top<ui::EventTipView>();
  ASSERT_NE(receipt, nullptr);
  EXPECT_TRUE(receipt->message()->text().startsWith(qs("购买成功：笔记本电脑"))) << receipt->message()->text().toStdString();
  // The laptop costs 2500: 3000 - 2500 = 500.
  EXPECT_EQ(global.other_int("money"), 500);
  window.save_shot("shop_purchase");
  window.click(receipt);
  window.settle();
  // These pointers were gathered before the purchase, so the test relies on the shop updating its
  // buttons in place rather than building new ones.
  EXPECT_EQ(buttons[0]->text(), qs("已拥有"));
  EXPECT_EQ(buttons[1]->text(), qs("购买"));
  EXPECT_TRUE(buttons[1]->isEnabled());
  window.click(close_button(shop));
  window.settle();

  // The walk starts inside the mall, where the purchase left the player, so it has to leave there
  // before it can reach the dorm.
  window.walk({"离开", "学校", "宿舍", "电脑"});
  window.settle();
  EXPECT_NE(window.top<ui::ComputerView>(), nullptr);
}

TEST(MetaViews, TheTipsButtonOpensThisWeeksTipsAndMarksThemRead) {
  DeskWindow window;
  window.game().tips_manager()->refresh_weekly_tips();
  // Without unread tips at this point, the later check that opening the panel marks them read
  // would pass for nothing.
  ASSERT_TRUE(window.game().tips_manager()->has_unread_tips());
  window.click(window.find("tips_button"));
  window.settle();
  auto* panel = window.top<ui::TipsPanelView>();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(window.game().tips_manager()->has_unread_tips());
  const auto lines = window.find_all<QLabel>("tip");
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(lines[0]->text().startsWith(qs("• "))) << lines[0]->text().toStdString();
  window.save_shot("tips_panel");
  // The panel is closed with a right click on itself, near its top left corner, so the event is
  // sent through QTest with the button named explicitly.
  QTest::mouseClick(panel, Qt::RightButton, {}, QPoint(8, 8));
  window.frames(2);
  EXPECT_TRUE(window.popups<ui::TipsPanelView>().empty());
}

}  // namespace
}  // namespace veltrano
