// The character panel and the relationship screens in the real window:
// portrait → panel → "+" → top-up, and relationships → a student → a date.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "game/campus/campus_models.h"
#include "game/messages/tips_manager.h"
#include "game/people/npc_manager.h"
#include "game/people/people_models.h"
#include "game/state/global.h"
#include "ui/campus/character_views.h"
#include "ui/messages/message_views.h"
#include "ui/people/npc_list_item.h"
#include "ui/people/people_views.h"
#include "ui/widgets/portrait_view.h"
#include "support_qt/campus_window.h"

namespace veltrano {
namespace {

QString qs(const char* text) { return QString::fromUtf8(text); }

// A run with students and the people and campus models registered, settled on its opening screen.
// The game owns the student manager; the fixture keeps a plain pointer to it.
class PeopleViewsTest : public ::testing::Test {
 protected:
  PeopleViewsTest() {
    Game& game = window.game();
    npcs = game.install_npc_manager(std::make_unique<NPCManager>(game));
    // The students have to exist before a test picks them by index, as the one at 30 below.
    npcs->generate_initial_npcs();
    register_people_models(game);
    register_campus_models(game);
    window.settle();
  }
  Global& global() { return *window.game().global(); }
  QPushButton* button(const char* name) { return window.find<QPushButton>(qs(name)); }
  void open_panel() {
    // The portrait's object name depends on the player's sex; whatever is not "女" uses "b_body".
    window.click(window.find<ui::PortraitView>(global().player_sex == "女" ? "g_body" : "b_body"));
    window.settle();
  }

  test::CampusWindow window;
  // Borrowed from the game inside window, so it is valid as long as that game lives.
  NPCManager* npcs;
};

TEST_F(PeopleViewsTest, ThePortraitOpensThePanelWhosePlusBuysWithAnElitePoint) {
  global().jingyingdian = 2;
  global().universitiy["university"] = "青柳大学";
  open_panel();
  auto* panel = window.top<ui::RoleAttrView>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(window.find<QLabel>("school")->text(), qs("青柳大学"));
  EXPECT_EQ(window.find<QLabel>("diet")->text(), qs("饮食方式：  均衡"));
  EXPECT_EQ(window.find_all<ui::AttrBoxView>("attr").size(), 16u);
  window.save_shot("character_panel");

  window.click(button("close"));
  window.frames();
  // top() looks at visible popups, so null here means the panel has left the view.
  EXPECT_EQ(window.top<ui::RoleAttrView>(), nullptr);
  EXPECT_EQ(window.game().current_screen(), "main");

  // Together with the two elite points this fixes the sums below: 500 + 300 = 800 money and 2 - 1
  // = 1 point left.
  global().set_other_attr("money", 500);
  window.click(button("money_plus"));
  window.settle();
  ASSERT_NE(window.top<ui::AttributePopupView>(), nullptr);
  QPushButton* get = button("get");
  EXPECT_EQ(get->text(), qs("获取300金钱"));
  EXPECT_EQ(window.find<QLabel>("cost")->text(), qs("消耗：1精英点（拥有2）"));
  window.save_shot("top_up");
  window.click(get);
  EXPECT_EQ(global().other_int("money"), 800);
  EXPECT_EQ(global().jingyingdian, 1);
  // The popup stays open after the purchase and counts it, so its labels can still be read here.
  EXPECT_EQ(window.find<QLabel>("count")->text(), qs("本局次数：1/3"));
  EXPECT_EQ(window.find<QLabel>("money")->text(), qs("800")) << "the main screen shows the new money";
}

TEST_F(PeopleViewsTest, FromThePanelTheRelationshipsLeadToAStudentAndADate) {
  open_panel();
  window.click(button("relation"));
  window.settle();
  EXPECT_FALSE(window.top<ui::RoleAttrView>()) << "the panel hides under the list";
  ASSERT_NE(window.top<ui::NpcRelationshipView>(), nullptr);
  // No student is known yet, so the list shows its placeholder.
  EXPECT_NE(window.find<QLabel>("empty"), nullptr);
  window.click(button("back"));
  window.settle();
  // Going back brings up the panel that was hidden beneath.
  ASSERT_NE(window.top<ui::RoleAttrView>(), nullptr);

  for (int i : {4, 30}) {
    NPCData& npc = *npcs->get_npc(npcs->npcs()[i].id);
    npc.is_known = true;
    // Student 4 gets 45 and student 30 gets 85, so sorting by affection has to reverse their order
    // in the manager's list.
    npc.affection = i == 4 ? 45 : 85;
  }
  // The list is opened anew after the change, so it is built with both students known.
  window.click(button("relation"));
  window.settle();
  auto tiles = window.find_all<ui::NpcListItem>("npc_list_item");
  ASSERT_EQ(tiles.size(), 2u);
  EXPECT_EQ(tiles[0]->npc_id(), npcs->npcs()[30].id) << "the fondest first";
  window.save_shot("relationship_list");

  const std::string id = npcs->npcs()[4].id;
  // The second tile is the less fond student, number 4, whose id was taken above.
  window.click(tiles[1]);
  window.settle();
  auto* detail = window.top<ui::NpcDetailView>();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->findChild<QLabel*>("name")->text(), QString::fromStdString(npcs->get_npc(id)->name));
  EXPECT_EQ(button("confess")->text(), qs("表达心意"));
  window.save_shot("student_detail");

  // Read just before the date, so the check is on the cost of one point and not on a fixed total.
  const long long energy = global().other_int("energy");
  window.click(button("date"));
  window.settle();
  EXPECT_EQ(global().other_int("energy"), energy - 1);
  EXPECT_TRUE(npcs->has_dated_this_week(id));
  // From 45, the date has to add at least 6.
  EXPECT_GE(npcs->get_npc(id)->affection, 51);
  ASSERT_NE(window.top<ui::SimpleMessageView>(), nullptr);
  window.save_shot("date_result");
}

TEST_F(PeopleViewsTest, TheRelationshipStripsPlusOpensTheTopUpOfItsResourceAndShowsWhatWasBought) {
  // One point is enough for the whole test: the first two top-ups are opened and closed unbought,
  // and the third spends it.
  global().jingyingdian = 1;
  global().other_attrs["reputation"] = 40;
  open_panel();
  window.click(button("relation"));
  window.settle();
  // The strip is kept across all three top-ups, which works because the list stays in place
  // beneath them.
  auto* strip = window.find<QFrame>("resource_strip");
  ASSERT_NE(strip, nullptr);
  const struct {
    const char* plus;
    const char* title;
    const char* get;
  } cases[] = {{"add_energy", "行动点", "获取1行动点"}, {"add_money", "金钱", "获取300金钱"}};
  for (const auto& c : cases) {
    // Searched within the strip, so a plus button of the main screen beneath can't be clicked by
    // mistake.
    window.click(strip->findChild<QPushButton*>(qs(c.plus)));
    window.settle();
    auto* popup = window.top<ui::AttributePopupView>();
    ASSERT_NE(popup, nullptr) << c.plus;
    EXPECT_EQ(popup->findChild<QLabel*>("title")->text(), qs(c.title));
    EXPECT_EQ(popup->findChild<QPushButton*>("get")->text(), qs(c.get));
    window.click(popup->findChild<QPushButton*>("close"));
    window.settle();
    // Each top-up has to be gone before the next round, or top() could find the old one and its
    // title.
    EXPECT_EQ(window.top<ui::AttributePopupView>(), nullptr) << c.plus;
  }

  window.click(strip->findChild<QPushButton*>("add_reputation"));
  window.settle();
  auto* popup = window.top<ui::AttributePopupView>();
  ASSERT_NE(popup, nullptr);
  window.click(popup->findChild<QPushButton*>("get"));
  // The purchase adds 100 to the 40 set at the start.
  EXPECT_EQ(global().other_int("reputation"), 140);
  EXPECT_EQ(global().jingyingdian, 0);
  // Read from the strip kept since the beginning, so it has to refresh itself without the list
  // being reopened.
  EXPECT_EQ(strip->findChild<QLabel*>("reputation")->text(), qs("140")) << "the strip shows the new reputation";
  EXPECT_NE(window.top<ui::NpcRelationshipView>(), nullptr) << "the list stays under the top-up";
  window.save_shot("relationship_top_up");
}

}  // namespace
}  // namespace veltrano
