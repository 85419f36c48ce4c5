/*
 * Drives the debug panel by control name and checks two results of a press: the floating tip it
 * raises and the state it leaves in Global, EventManager or NPCManager. The fixture's press()
 * links the two by pressing, running frames and returning a tip that is new since the press. State
 * carries over between presses within a test, so later expected values build on earlier ones.
 * Removing a manager at the end of a test exercises the tip for an absent one.
 */
#include "game/debug/debug_panel.h"

#include <gtest/gtest.h>

#include "game/calendar/time_manager.h"
#include "game/events/event_manager.h"
#include "game/messages/tips_manager.h"
#include "game/people/npc_manager.h"
#include "support/save_test_game.h"
#include "support/fakes.h"

namespace veltrano {
namespace {

using testing_saves::ScratchDir;
using testing_saves::Session;

class DebugPanelTest : public ::testing::Test {
 protected:
  DebugPanelTest() {
    session.game.set_popup_host(&host);
    session.game.set_screen_host(&host);
    testing_saves::play_into_week(global(), 3);
    // The whole object is replaced, so money and reputation have no key here; the resource test
    // relies on that to show that a button creates them.
    global().other_attrs = Value{{"energy", 7}, {"health", 100}, {"feeling", 100}, {"tired", 0}};
    global().attrs = Value{{"meili", 30}, {"zhishang", 250}};
  }
  Global& global() { return session.global(); }
  // Presses one button and answers the floating tip it showed.
  std::string press(const char* control) {
    // The count, not the text, tells a new tip from an old one, because two presses of energy show
    // the same words. A press that shows nothing gives an empty string.
    const std::size_t before = host.texts_of("float_tips").size();
    EXPECT_TRUE(panel.press(control));
    session.frames(40);
    const auto floats = host.texts_of("float_tips");
    return floats.size() > before ? floats.back() : "";
  }

  // Declaration order matters: session is built on dir's path and panel on session.game.
  // Destruction runs in reverse, so the panel goes before the game and the directory goes last.
  ScratchDir dir;
  Session session{dir.path()};
  fakes::FakeHost host{"main"};
  DebugPanel panel{session.game};
};

TEST_F(DebugPanelTest, ResourcesAreWrittenStraightPastTheirBounds) {
  EXPECT_EQ(press("energy"), "行动力 +50");
  press("energy");
  // Two presses on top of the starting 7: 7 + 50 + 50 = 107.
  EXPECT_EQ(global().other_attrs["energy"], 107);  // far above the weekly 7
  EXPECT_EQ(press("money"), "金钱 +5000");
  EXPECT_EQ(global().other_attrs["money"], 5000);  // the key was missing
  EXPECT_EQ(press("reputation"), "声望 +100");
  EXPECT_EQ(global().other_attrs["reputation"], 100);
  EXPECT_EQ(press("attributes"), "全属性 +20");
  EXPECT_EQ(global().attrs, (Value{{"meili", 50}, {"zhishang", 270}}));
  const long long credits = global().total_credits;
  EXPECT_EQ(press("credits"), "学分 +100");
  EXPECT_EQ(global().total_credits, credits + 100);
}

TEST_F(DebugPanelTest, CoursesNeedASelection) {
  global().course_selection["selected_courses"] = Value::array();
  EXPECT_EQ(press("courses"), "未选课或数据错误");
  EXPECT_EQ(global().course_estimated_scores, Value::object());
  global().course_selection["selected_courses"] = Value{"高等数学", "大学英语"};
  global().course_estimated_scores = Value{{"高等数学", 40}};
  EXPECT_EQ(press("courses"), "本学期课程进度已设为100%");
  // The score is set rather than added to: 40 becomes 100, and the course without an entry gains
  // one.
  EXPECT_EQ(global().course_estimated_scores, (Value{{"高等数学", 100}, {"大学英语", 100}}));
}

TEST_F(DebugPanelTest, TheEventButtonMovesOnlyAnEventInPreparation) {
  EventManager& events = *session.game.event_manager();
  EXPECT_EQ(press("event"), "当前无进行中的活动");
  EXPECT_EQ(events.hosting_event, EventManager::new_hosting_event());
  events.hosting_event["stage"] = static_cast<int>(HostingStage::PREPARATION);
  EXPECT_EQ(press("event"), "活动进度 +50%");
  // Progress is stored as a fraction of 1, so the tip's 50% is 0.5 here.
  EXPECT_DOUBLE_EQ(get_real(events.hosting_event, "progress", 0), 0.5);
  // The second half completes the stage; the next one starts from nothing.
  EXPECT_EQ(press("event"), "活动进度 +50%");
  EXPECT_EQ(events.hosting_stage(), HostingStage::PROMOTION);
  EXPECT_DOUBLE_EQ(get_real(events.hosting_event, "progress", 1), 0.0);
  // Progress is still 0 from the stage change above, so this stage too takes two presses to
  // complete.
  events.hosting_event["stage"] = static_cast<int>(HostingStage::WAITING);
  press("event");
  EXPECT_EQ(press("event"), "活动进度 +50%");
  EXPECT_EQ(events.hosting_stage(), HostingStage::FINISHED);
  EXPECT_EQ(press("event"), "当前无进行中的活动");
  EXPECT_EQ(press("event"), "当前无进行中的活动");

  // Installing a null pointer leaves the game without an event manager, so the events reference
  // must not be used after this line.
  session.game.install_event_manager(std::unique_ptr<EventManager>());
  EXPECT_EQ(press("event"), "事件管理器未初始化");
}

TEST_F(DebugPanelTest, TheLastTermButtonMovesTheRunToItsFirstWeekAndTheWeekGoesOnFromThere) {
  EXPECT_EQ(press("last_term"), "已切换到大四下（第1周）");
  // Week 57 follows seven terms of eight weeks: 7 * 8 + 1 = 57, the first week of term 8.
  EXPECT_EQ(global().current_week, 57);
  EXPECT_EQ(global().course_selection["current_semester"], 8);
  TimeManager& time = *session.game.time_manager();
  EXPECT_EQ(time.get_time_display_text(), "大四下 第1周");
  time.advance_to_next_week();
  session.frames(5);
  EXPECT_EQ(global().current_week, 58);
}

TEST_F(DebugPanelTest, EveryStudentKnownOrNotGetsFullAffection) {
  NPCManager& npcs = *session.game.npc_manager();
  NPCData& met = *npcs.get_npc(npcs.npcs().front().id);
  npcs.get_to_know(met);
  npcs.increase_affection(met.id, 150);  // above full: it too becomes 100
  int changes = 0;
  npcs.roster_changed.connect([&changes] { ++changes; });
  EXPECT_EQ(press("affection"), "所有NPC好感度已满");
  // One signal covers the whole roster, however many students were changed.
  EXPECT_EQ(changes, 1);
  ASSERT_EQ(npcs.size(), static_cast<std::size_t>(NPCManager::ROSTER_SIZE));
  for (const NPCData& npc : npcs.npcs()) EXPECT_EQ(npc.affection, 100) << npc.id;

  session.game.install_npc_manager(std::unique_ptr<NPCManager>());
  EXPECT_EQ(press("affection"), "NPC管理器未初始化");
}

}  // namespace
}  // namespace veltrano
