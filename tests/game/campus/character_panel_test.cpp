/*
 * Covers the player's character panels: buying resources with elite points in AttributePopup, and
 * the RoleAttr panel with its attributes, diet switch and way to the relationship list. Both read
 * and write the run's state in Global, so tests set values there and press controls by name.
 * Popups opened from a panel hide it and bring it back on closing. Ticks matter for purchases,
 * since a second press in the same frame is ignored.
 */
#include <gtest/gtest.h>

#include "game/calendar/time_manager.h"
#include "game/campus/attribute_popup.h"
#include "game/campus/role_attr.h"
#include "support/campus_game_fixture.h"
#include "game/people/npc_manager.h"
#include "game/people/npc_screens.h"

namespace veltrano {
namespace {

class TopUpTest : public testing::CampusGameTest {
 protected:
  TopUpTest() { global->jingyingdian = 5; }
  long long count(const char* type) const { return get_int(global->attribute_purchase_counts, type); }
};

TEST_F(TopUpTest, EachResourceIsBoughtThreeTimesAtMostForOneElitePointEach) {
  struct Case {
    const char* type;
    const char* label;
    long long gain;
  };
  set("energy", 3);
  for (const Case& c : {Case{"energy", "获取1行动点", 1}, Case{"money", "获取300金钱", 300},
                        Case{"reputation", "获取100声望", 100}}) {
    // Points are refilled for each type, so 5 - 3 = 2 remain every time, while the purchase limit
    // is counted per type.
    global->jingyingdian = 5;
    AttributePopup popup(game, c.type);
    EXPECT_EQ(popup.get_label(), c.label);
    EXPECT_EQ(popup.cost_line(), "消耗：1精英点（拥有5）");
    const long long before = res(c.type);
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(popup.press("get")) << c.type << i;
      // Opens the next frame; without it the following press would buy nothing.
      game.scheduler().tick(0.0);
    }
    EXPECT_EQ(res(c.type), before + 3 * c.gain);
    EXPECT_EQ(global->jingyingdian, 2);
    EXPECT_EQ(popup.count_line(), "本局次数：3/3");
    EXPECT_EQ(popup.get_label(), "次数已满");
    EXPECT_FALSE(popup.press("get"));
  }
  EXPECT_EQ(count("money"), 3);
  EXPECT_EQ(shown().back(), "获取成功！");
}

TEST_F(TopUpTest, FullActionPointsOrNoElitePointsBuyNothing) {
  AttributePopup energy(game, "energy");  // energy is 7
  energy.press("get");
  EXPECT_EQ(shown(), std::vector<std::string>{"行动点已满"});
  EXPECT_EQ(global->jingyingdian, 5);
  EXPECT_EQ(count("energy"), 0);

  global->jingyingdian = 0;
  AttributePopup money(game, "money");
  game.scheduler().tick(0.0);
  money.press("get");
  EXPECT_EQ(shown(), std::vector<std::string>{"精英点不足"});
  EXPECT_EQ(res("money"), 1000);
  EXPECT_FALSE(money.hidden()) << "without the elite-point popup the top-up stays";

  // Registering a popup under this name changes what a lack of points does: the top-up hides
  // behind it instead of just showing a tip.
  tips->register_popup(AttributePopup::ELITE_POINTS_POPUP,
                       [](Game&, const Value&) { return std::make_shared<SimpleMessage>("精英点"); });
  game.scheduler().tick(0.0);
  money.press("get");
  EXPECT_TRUE(money.hidden());
  auto elite = last_popup<SimpleMessage>();
  global->jingyingdian = 2;
  // Closing brings the top-up back with its cost line read anew, so points gained meanwhile show
  // at once.
  elite->close();
  EXPECT_FALSE(money.hidden());
  EXPECT_EQ(money.cost_line(), "消耗：1精英点（拥有2）");
}

TEST_F(TopUpTest, TwoTapsInOneFrameBuyOnce) {
  AttributePopup popup(game, "money");
  popup.press("get");
  // Ignored as a repeat within the frame: one gain of 300 and one point spent. After the tick the
  // button works again, giving 1600.
  popup.press("get");
  EXPECT_EQ(res("money"), 1300);
  EXPECT_EQ(global->jingyingdian, 4);
  game.scheduler().tick(0.0);
  popup.press("get");
  EXPECT_EQ(res("money"), 1600);
}

class CharacterPanelTest : public testing::CampusGameTest {
 protected:
  CharacterPanelTest() {
    data->load_all_data();
    time = game.install_time_manager(std::make_unique<TimeManager>(game));
    npcs = game.install_npc_manager(std::make_unique<NPCManager>(game));
  }
  TimeManager* time;
  NPCManager* npcs;
};

TEST_F(CharacterPanelTest, ThePanelShowsTheSixteenAttributesInItsOwnOrderAndCyclesTheDiet) {
  global->attrs["yongqi"] = 77;
  RoleAttr panel(game, false);
  ASSERT_EQ(panel.attributes().size(), 16u);
  EXPECT_EQ(panel.attributes()[1].name, "勇气");
  EXPECT_EQ(panel.attributes()[1].value, 77);
  EXPECT_FALSE(panel.attributes()[8].basic);
  EXPECT_EQ(panel.diet_text(), "饮食方式：  均衡");

  // The cycle runs balanced, nutritious, slimming and back to balanced. Each press must update the
  // calendar service and Global alike.
  for (const char* expected : {"饮食方式：  营养", "饮食方式：  减肥", "饮食方式：  均衡"}) {
    panel.press("change");
    EXPECT_EQ(panel.diet_text(), expected);
    EXPECT_EQ(time->get_current_diet(), global->diet_mode);
    const auto texts = shown();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rfind("已切换为「", 0), 0u);
  }
  // Written to Global alone, while the service still holds the balanced diet. The press goes by
  // Global's value, and one outside the cycle starts again at balanced.
  global->diet_mode = "辟谷";
  panel.press("change");
  EXPECT_EQ(global->diet_mode, "均衡饮食");
}

TEST_F(CharacterPanelTest, TheRelationsButtonHidesThePanelUntilTheListGoesBack) {
  RoleAttr panel(game, true);
  const auto controls = panel.controls();
  EXPECT_EQ(std::count(controls.begin(), controls.end(), "chengjiu"), 0)
      << "no achievement button without the achievement menu";
  panel.press("relation");
  EXPECT_TRUE(panel.hidden());
  auto list = last_popup<NpcRelationship>();
  ASSERT_TRUE(list);
  list->press("back");
  EXPECT_TRUE(list->is_closed());
  EXPECT_FALSE(panel.hidden());
  // The list is a popup over the current screen, so going back needs no screen change.
  EXPECT_TRUE(host.screen_changes.empty());

  bool closed = false;
  panel.close_callback = [&] { closed = true; };
  panel.press("close");
  EXPECT_TRUE(closed);
  EXPECT_TRUE(panel.is_closed());
}

}  // namespace
}  // namespace veltrano
