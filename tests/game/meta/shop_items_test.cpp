/*
 * Drives shop purchases on a live test game. The tests hand a literal item to the purchase call,
 * then read the money, owned items, skills and notices it left behind. The last test gives the
 * catalogue a table and then a broken file. The purchase tests lean on the fixture's starting
 * state, 1000 money and a feeling of 80, so changing those defaults shifts the expected numbers.
 */
#include "game/meta/shop_items.h"

#include <gtest/gtest.h>

#include "game/meta/meta_fixture.h"
#include "game/saving/save_files.h"

namespace veltrano {
namespace {

using testing_meta::achievement;
using testing_meta::MetaFixture;

const Value LAPTOP{{"id", "laptop"}, {"name", "笔记本电脑"}, {"price", 1000}, {"type", "equipment"}};
const Value CAKE{{"id", "cake"},       {"name", "蛋糕"},         {"price", 100},
                 {"type", "consumable"}, {"effects", {{"feeling", 50}, {"yinyue", 900}, {"luck", 5}}}};

class ShopItemsTest : public MetaFixture {};

TEST_F(ShopItemsTest, AnItemCostingAllTheMoneyIsBoughtOnceAndLeavesNothing) {
  EXPECT_TRUE(shop::buy_item(game, LAPTOP));
  EXPECT_EQ(global->other_int("money"), 0);
  EXPECT_TRUE(global->has_item("laptop"));
  // Refilling the money leaves the earlier purchase as the only reason for the second refusal.
  global->other_attrs["money"] = 5000;
  EXPECT_FALSE(shop::buy_item(game, LAPTOP));  // once per run
  EXPECT_EQ(global->other_int("money"), 5000);
  EXPECT_EQ(global->purchased_items, Value{"laptop"});
}

TEST_F(ShopItemsTest, WithoutEnoughMoneyNothingChanges) {
  // One short of the cake's price of 100, so a refusal here pins the exact limit.
  global->other_attrs["money"] = 99;
  EXPECT_FALSE(shop::buy_item(game, CAKE));
  EXPECT_EQ(global->other_int("money"), 99);
  EXPECT_FALSE(global->has_item("cake"));
  EXPECT_EQ(global->other_int("feeling"), 80);
}

TEST_F(ShopItemsTest, AConsumableRaisesSkillsWithoutACapResourcesUpToTheirCapAndIgnoresUnknownKeys) {
  // Feeling starts at 80, so the cake's 50 would give 130 and is cut to 100.
  ASSERT_TRUE(shop::buy_item(game, CAKE));
  EXPECT_EQ(global->other_int("feeling"), 100);  // the mood cap
  EXPECT_EQ(get_int(global->attrs, "yinyue"), 900);
  EXPECT_FALSE(has(global->attrs, "luck"));
  EXPECT_FALSE(has(global->other_attrs, "luck"));
  // The message still names every change the item lists.
  EXPECT_EQ(shop::purchase_changes(CAKE), (Value{{"money", -100}, {"feeling", 50}, {"yinyue", 900}, {"luck", 5}}));
}

TEST_F(ShopItemsTest, APurchaseCountsForAchievementsButAsksForNoSave) {
  write_shop(Value{LAPTOP});
  start_achievements(Value{achievement(7, "第一次剁手", {{"type", "shopping_count"}, {"count", 1}}),
                           achievement(10, "全都要", {{"type", "buy_all"}})});
  // This save comes before the purchase, so the file read at the end shows whether the purchase or
  // the tick after it wrote a newer one holding achievement 7.
  ASSERT_TRUE(global->save_game_immediate());
  ASSERT_TRUE(shop::buy_item(game, LAPTOP));
  EXPECT_EQ(notices(), (std::vector<std::string>{"解锁成就: 第一次剁手", "解锁成就: 全都要"}));
  EXPECT_FALSE(global->suppress_auto_save);
  game.scheduler().tick();
  const auto stored = SaveFiles(game.user_files(), game.log()).read(SaveFiles::MAIN);
  ASSERT_TRUE(stored);
  EXPECT_FALSE(has(get(stored->player_basic_attrs, "achievements"), "7"));
}

TEST_F(ShopItemsTest, TheTableIsReadInFileOrderLeavingOutItemsThatCouldNeverBeBought) {
  // Two of the five entries stay. The third needs a desk that the table does not list, the fourth
  // has no id and the fifth repeats one, which makes three logged errors.
  write_shop(Value{LAPTOP,
                   {{"id", "soft_code"}, {"name", "编程"}, {"requirement", "laptop"}},
                   {{"id", "soft_x"}, {"name", "无主"}, {"requirement", "desk"}},
                   {{"name", "无id"}},
                   {{"id", "laptop"}, {"name", "又一台"}}});
  shop::Catalogue catalogue;
  ASSERT_TRUE(catalogue.read(game));
  ASSERT_EQ(catalogue.items().size(), 2u);
  EXPECT_EQ(get_str(*catalogue.items()[1], "id"), "soft_code");
  EXPECT_EQ(catalogue.ids(), (std::vector<std::string>{"laptop", "soft_code"}));
  EXPECT_EQ(log.errors().size(), 3u);

  // A failed read must also drop the two items read before, or the shop would go on selling from
  // the old table.
  write_asset("DATA/json/shop_items.json", "[{\"id\":");
  EXPECT_FALSE(catalogue.read(game));
  EXPECT_TRUE(catalogue.items().empty());
  EXPECT_EQ(log.errors().back().rfind("Shop JSON Parse Error: ", 0), 0u);
}

}  // namespace
}  // namespace veltrano
