/*
 * Presses buttons of the achievement menu, the life philosophy view and the shop, and checks the
 * texts and state that follow. The screens are built on the fixture's real services, and popups
 * land in its fake host, where the tests look them up by name. Several tests keep one screen open
 * while the run changes, because what it shows must follow Global without being reopened.
 */
#include <gtest/gtest.h>

#include "game/data/data_manager.h"
#include "game/events/event_tip.h"
#include "game/meta/achievement_menu.h"
#include "game/state/life_philosophy.h"
#include "game/meta/life_philosophy_view.h"
#include "game/meta/meta_fixture.h"
#include "game/meta/shop_screen.h"

namespace veltrano {
namespace {

using testing_meta::achievement;
using testing_meta::MetaFixture;

class AchievementMenuTest : public MetaFixture {
 protected:
  AchievementMenuTest() {
    host.set_screen("begin");
    // The records are deliberately not in id order, so the sorted menu cannot come from the order
    // of the file.
    start_achievements(Value{achievement(12, "十二", {{"type", "charity"}, {"count", 1}}),
                             achievement(3, "三", {{"type", "beauty"}, {"count", 1}}),
                             achievement(20, "二十", {{"type", "charity"}, {"count", 1}}),
                             achievement(100, "一百", {{"type", "club"}, {"count", 1}})});
    achievements->on_charity();  // unlocks 12 and 20
  }
  std::vector<std::string> order(const AchievementMenu& menu) {
    std::vector<std::string> ids;
    for (const auto& item : menu.items()) ids.push_back(item.id);
    return ids;
  }
};

// Within the locked items 3 comes before 100. Sorted as text, 100 would come first.
TEST_F(AchievementMenuTest, UnlockedComeFirstThenByIdAsANumber) {
  AchievementMenu menu(game);
  EXPECT_EQ(order(menu), (std::vector<std::string>{"12", "20", "3", "100"}));
  EXPECT_EQ(menu.progress_text(), "已解锁: 2 / 4");
  EXPECT_EQ(menu.claim_all_text(), "全部领取 (2)");
}

TEST_F(AchievementMenuTest, TappingAClaimableItemClaimsItOnceAndShowsTheJustClaimedDetails) {
  global->jingyingdian = 0;
  AchievementMenu menu(game);
  ASSERT_TRUE(menu.press("item:20"));
  // Both taps are handled and both open the details, but just the first one pays. Their popups
  // differ in status: the first says the reward was claimed, the second shows the item as
  // unlocked.
  ASSERT_TRUE(menu.press("item:20"));  // a quick second tap
  EXPECT_EQ(global->jingyingdian, 1);
  const auto details = host.opened_named<AchievementPopup>("achievement_popup");
  ASSERT_EQ(details.size(), 2u);
  EXPECT_EQ(details[0]->status(), "已领取奖励");
  EXPECT_EQ(details[0]->text(), "二十的说明");
  EXPECT_EQ(details[1]->status(), "已解锁");
  EXPECT_EQ(floats(), std::vector<std::string>{"获得 1 精英点"});
  // 12 is still waiting, so the count drops from 2 to 1 and not to 0.
  EXPECT_EQ(menu.claim_all_text(), "全部领取 (1)");

  menu.press("item:3");
  const auto locked = host.opened_named<AchievementPopup>("achievement_popup").back();
  // A locked achievement shows a fixed text in place of its description, so the goal is not given
  // away.
  EXPECT_EQ(locked->text(), "你暂未获得此成就");
  EXPECT_EQ(locked->status(), "未解锁");
  // An id without an item is reported as not handled.
  EXPECT_FALSE(menu.press("item:99"));
}

TEST_F(AchievementMenuTest, ClaimAllPaysForEveryClaimableOneAndThenHasNothingLeft) {
  global->jingyingdian = 5;
  AchievementMenu menu(game);
  menu.press("claim_all");
  // One message sums up the whole claim instead of one popup for each achievement; 5 points plus 2
  // make 7.
  EXPECT_EQ(host.texts_of("simple_message"), std::vector<std::string>{"成功领取 2 个成就奖励，获得 2 精英点！"});
  EXPECT_EQ(global->jingyingdian, 7);
  EXPECT_EQ(menu.claim_all_text(), "全部领取");
  // The open menu takes over the claimed state at once. Item 0 is 12, the first of the unlocked
  // ones.
  EXPECT_TRUE(menu.items()[0].claimed);
  // With nothing left, a floating tip replaces the message and the points stay at 7.
  menu.press("claim_all");
  EXPECT_EQ(floats(), std::vector<std::string>{"暂无可领取奖励的成就"});
  EXPECT_EQ(global->jingyingdian, 7);
}

class LifePhilosophyScreensTest : public MetaFixture {
 protected:
  // The two attributes add up to 999, one below the first group's score, so a test opens it by
  // raising tizhi to 1.
  LifePhilosophyScreensTest() { global->attrs = Value{{"meili", 999}, {"tizhi", 0}}; }
  // Returns the newest popup, since earlier ones stay in the host's list and a test may open the
  // same option several times.
  std::shared_ptr<LifePhilosophyDetailPopup> open(LifePhilosophyView& view, const std::string& id) {
    view.press("option:" + id);
    return host.opened_named<LifePhilosophyDetailPopup>("LifePhilosophyDetailPopup").back();
  }
};

TEST_F(LifePhilosophyScreensTest, TheButtonFollowsTheGroupAndTheChoiceMadeInIt) {
  LifePhilosophyView view(game);
  EXPECT_EQ(view.total_text(), "当前属性总和 999");
  EXPECT_EQ(view.rows()[0].header, "达到属性值 1000");
  EXPECT_EQ(view.rows()[0].items[0].look, LifePhilosophyView::Look::Closed);
  EXPECT_EQ(view.rows()[0].items[0].icon, "");  // no picture in this resource directory
  auto closed = open(view, "step_by_step");
  EXPECT_EQ(closed->button_text(), "未解锁");
  // The button of a closed group does nothing, so the group is still free to choose from
  // afterwards.
  EXPECT_FALSE(closed->press("activate"));

  // Brings the total to 1000 under the open view. The detail popup opened next must offer
  // activation.
  global->attrs["tizhi"] = 1;
  auto step = open(view, "step_by_step");
  EXPECT_EQ(step->button_text(), "激活");
  EXPECT_EQ(step->effect_text(), "效果：上课获得的上课熟练度提升 20%");
  int redraws = 0;
  // Connected just before activating, so the count covers that one press: the view announces a
  // single change.
  view.changed.connect([&] { ++redraws; });
  ASSERT_TRUE(step->press("activate"));
  EXPECT_TRUE(step->is_closed());
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(floats(), std::vector<std::string>{"已选择人生观：按部就班"});
  EXPECT_EQ(view.rows()[0].items[0].look, LifePhilosophyView::Look::Normal);
  // Choosing one option shuts its sibling for good, which the view shows with its own look, apart
  // from that of a closed group.
  EXPECT_EQ(view.rows()[0].items[1].look, LifePhilosophyView::Look::NotChosen);
  EXPECT_EQ(open(view, "step_by_step")->button_text(), "已激活");
  EXPECT_EQ(open(view, "follow_heart")->button_text(), "不可激活");
  EXPECT_TRUE(LifePhilosophyManager::is_active(game, "step_by_step"));
}

TEST_F(LifePhilosophyScreensTest, AnItemShowsItsPictureWhenTheGameHasOne) {
  // The file is looked up under the option's id. Only realist gets a picture here, so its
  // neighbour must keep an empty icon and not borrow one.
  write_asset("UI/new_ui/realist_icon.png", "png");
  LifePhilosophyView view(game);
  EXPECT_EQ(view.rows()[2].items[0].icon, "UI/new_ui/realist_icon.png");
  EXPECT_EQ(view.rows()[2].items[1].icon, "");
}

class ShopScreenTest : public MetaFixture {
 protected:
  ShopScreenTest() {
    // The change line names what the attribute table calls each key.
    game.install_data_manager(std::make_unique<DataManager>(game))->attributes_data =
        Value{{"money", {{"display_name", "金钱"}, {"max_value", 99999999}}},
              {"feeling", {{"display_name", "心情"}}},
              {"yinyue", {{"display_name", "音乐"}}}};
    // Registers a real EventTip so that the purchase text and its line of changes reach the host
    // as the player would read them.
    tips->register_popup("event_tip", [](Game&, const Value& args) {
      return std::make_shared<EventTip>(get_str(args, "text"), get_str(args, "result"));
    });
    // One item that can be owned, one that requires it, and one consumable with effects, priced so
    // that 800 money cannot buy the first two together.
    write_shop(Value{{{"id", "laptop"}, {"name", "笔记本电脑"}, {"price", 600}, {"type", "equipment"}},
                     {{"id", "soft_code"}, {"name", "编程工具包"}, {"price", 300}, {"requirement", "laptop"}},
                     {{"id", "cake"}, {"name", "蛋糕"}, {"price", 100}, {"type", "consumable"},
                      {"effects", {{"feeling", 5}, {"yinyue", 3}}}}});
  }
  // Puts the buttons into one list of strings, with (灰) after a disabled one, so text and state
  // are compared together.
  std::vector<std::string> buttons(const ShopScreen& shop) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < shop.items().size(); ++i) {
      const auto b = shop.button(i);
      out.push_back(b.text + (b.enabled ? "" : "(灰)"));
    }
    return out;
  }
};

TEST_F(ShopScreenTest, ButtonsFollowTheRequirementOwnershipAndMoneyWithoutReopening) {
  global->other_attrs["money"] = 800;
  shop::Catalogue catalogue;
  ShopScreen shop(game, catalogue);
  EXPECT_EQ(ShopScreen::price_text(*shop.items()[0]), "价格: 600");
  // 300 would be affordable with 800, so the second button is disabled by its requirement and not
  // by its price.
  EXPECT_EQ(buttons(shop), (std::vector<std::string>{"购买", "需先购买电脑(灰)", "购买"}));
  ASSERT_TRUE(shop.press("buy:0"));
  EXPECT_EQ(host.texts_of("event_tip"), std::vector<std::string>{"购买成功：笔记本电脑\n金钱-600"});
  // Buying the laptop meets the requirement but leaves 800 - 600 = 200, so the second item is now
  // short of money. The cake at 100 can still be bought.
  EXPECT_EQ(buttons(shop), (std::vector<std::string>{"已拥有(灰)", "购买(灰)", "购买"}));
  // Disabled buttons still answer a press, with a tip that gives the reason, and no money is
  // taken.
  shop.press("buy:1");
  shop.press("buy:0");
  EXPECT_EQ(floats(), (std::vector<std::string>{"余额不足！", "已拥有"}));
  EXPECT_EQ(global->other_int("money"), 200);
  shop.press("buy:2");
  // The change line begins with the cost and then lists the item's effects under the display names
  // from the attribute table.
  EXPECT_EQ(host.texts_of("event_tip").back(), "购买成功：蛋糕\n金钱-100，心情+5，音乐+3");
}

}  // namespace
}  // namespace veltrano
