/*
 * Checks which apps the computer desk offers by place and owned software, and what pressing each
 * of them does. A test prepares the run's global state, builds a desk on the game and presses
 * controls named "app:" plus the app's name. The results are read from the fake host's popups, the
 * floating tips and the student's energy. Owned items are set before the desk is built, while the
 * unread dot and the sickness check follow changes made afterwards.
 */
#include "game/career/computer_desk.h"

#include <gtest/gtest.h>

#include "engine/scratch_dir.h"
#include "game/academics/course_select.h"
#include "game/career/career_test_game.h"
#include "game/career/computer_email.h"
#include "game/career/computer_internship.h"
#include "game/career/computer_resume.h"
#include "game/events/event_manager.h"

namespace veltrano {
namespace {

// Keeps the order of the desk, so comparing the result checks the order of the apps as well as
// their presence.
std::vector<std::string> app_names(const ComputerDesk& desk) {
  std::vector<std::string> out;
  for (const auto& app : desk.apps()) out.push_back(app.name);
  return out;
}

// The run is a base class, so tests reach game, global, host and market directly. GoogleTest
// builds a new fixture object for each test, and no state passes from one to the next.
class ComputerDeskTest : public ::testing::Test, public testing::CareerTestGame {};

TEST_F(ComputerDeskTest, AppsByPlaceAndOwnedSoftware) {
  const std::vector<std::string> basic = {"选课", "找实习", "邮件", "简历"};
  struct Case {
    const char* place;
    std::vector<std::string> owned;
    std::vector<std::string> extra;
  };
  // In the library owned software adds nothing. In the third row the game was listed before the
  // code editor, yet the expected apps come the other way round: the desk's own order counts, not
  // the order of the items.
  const Case cases[] = {
      {"图书馆", {"laptop", "soft_paint", "soft_code", "soft_write", "soft_video", "soft_game"}, {}},
      {"宿舍", {"laptop"}, {}},
      {"宿舍", {"laptop", "soft_game", "soft_code"}, {"写代码", "玩游戏"}},
      {"宿舍", {"laptop", "soft_paint", "soft_code", "soft_write", "soft_video", "soft_game"},
       {"画画", "写代码", "写作", "看视频", "玩游戏"}},
  };
  for (const Case& c : cases) {
    global->purchased_items = Value(c.owned);
    ComputerDesk desk(game, c.place);
    std::vector<std::string> expected = basic;
    expected.insert(expected.end(), c.extra.begin(), c.extra.end());
    EXPECT_EQ(app_names(desk), expected) << c.place << " with " << c.owned.size() << " items";
  }
}

TEST_F(ComputerDeskTest, MovingTheDeskRebuildsItsApps) {
  global->purchased_items = Value{"laptop", "soft_video"};
  ComputerDesk desk(game, "宿舍");
  // Four basic apps and the video app make 5 in the dormitory; the library drops the video app and
  // leaves 4.
  EXPECT_EQ(desk.apps().size(), 5u);
  desk.set_location("图书馆");
  EXPECT_EQ(desk.apps().size(), 4u);
}

TEST_F(ComputerDeskTest, IconsFallBackToTheGenericAppPicture) {
  ComputerDesk shipped(game, "图书馆");
  EXPECT_EQ(shipped.apps()[3].icon, "UI/COMPUTER/consume.png");
  engine::ScratchDir no_pictures("no-pictures");
  // A second game whose asset folder holds no pictures, so that each app has to take the fallback
  // icon.
  CareerTestGame bare(no_pictures.path());
  ComputerDesk without_pictures(bare.game, "图书馆");
  for (const auto& app : without_pictures.apps()) EXPECT_EQ(app.icon, ComputerDesk::FALLBACK_ICON);
}

TEST_F(ComputerDeskTest, CourseSelectionOpensOnlyWhileNothingIsChosen) {
  ComputerDesk desk(game, "图书馆");
  EXPECT_TRUE(desk.press("app:选课"));
  ASSERT_EQ(popups("course_select").size(), 1u);
  EXPECT_EQ(host.opened.back().target, "");

  global->course_selection["selected_courses"] = Value{"甲", "乙", "丙", "丁", "戊"};
  desk.press("app:选课");
  // The host keeps closed and open popups alike in its record, so a count still at 1 means that
  // the second press opened nothing new.
  EXPECT_EQ(popups("course_select").size(), 1u);
  EXPECT_EQ(floats(), std::vector<std::string>{ComputerDesk::ALREADY_CHOSEN_TIP});
}

TEST_F(ComputerDeskTest, MailJobsAndResumeOpenOverTheDesk) {
  ComputerDesk desk(game, "图书馆");
  for (const char* app : {"app:邮件", "app:找实习", "app:简历"}) desk.press(app);
  EXPECT_EQ(popups("computer_email").size(), 1u);
  EXPECT_EQ(popups("computer_internship").size(), 1u);
  EXPECT_EQ(popups("computer_resume").size(), 1u);
  EXPECT_FALSE(desk.is_closed());
}

TEST_F(ComputerDeskTest, TheMailAppShowsItsDotOnlyWhileAMailIsUnread) {
  ComputerDesk desk(game, "宿舍");
  // A reference into the record: assigning to it changes what the existing desk reads, without
  // building a new desk for each case.
  Value& mails = global->internship_data["pending_emails"];
  const std::pair<Value, bool> cases[] = {
      {Value::array(), false},
      {Value::array({{{"company", "云帆"}, {"is_read", true}}}), false},
      {Value::array({{{"company", "云帆"}, {"is_read", true}}, {{"company", "青木"}}}), true},  // never opened
      {Value::array({{{"company", "云帆"}, {"is_read", false}}}), true},
  };
  for (const auto& [box, dot] : cases) {
    mails = box;
    EXPECT_EQ(desk.shows_unread_dot("邮件"), dot) << box.dump();
    EXPECT_EQ(desk.describe()["unread_dot"], dot ? Value::array({"邮件"}) : Value::array()) << box.dump();
  }
  EXPECT_FALSE(desk.shows_unread_dot("简历"));  // only the mail app has a dot
}

TEST_F(ComputerDeskTest, PastimesRunTheirGenericEventUnlessTheStudentIsSick) {
  // Each of the three outcomes raises jisuanji by 1 or 2, so the check for at least 1 below holds
  // whichever one is drawn.
  data->generic_events_data = Value{{"写代码", {{"好", {{"text", "顺利"}, {"attributes", {{"jisuanji", 2}}}}},
                                                {"中", {{"text", "还行"}, {"attributes", {{"jisuanji", 1}}}}},
                                                {"坏", {{"text", "卡住"}, {"attributes", {{"jisuanji", 1}}}}}}}};
  game.install_event_manager(std::make_unique<EventManager>(game));
  global->purchased_items = Value{"laptop", "soft_code"};
  ComputerDesk desk(game, "宿舍");

  global->other_attrs["is_sick"] = 1;
  desk.press("app:写代码");
  // The refusal comes before the cost: a sick student keeps all 7 energy, while the healthy press
  // below brings it to 6.
  EXPECT_EQ(res("energy"), 7);
  ASSERT_EQ(popups("simple_message").size(), 1u);
  EXPECT_EQ(popups("simple_message")[0]->text(), ComputerDesk::SICK_MESSAGE);

  global->other_attrs["is_sick"] = 0;
  desk.press("app:写代码");
  EXPECT_EQ(res("energy"), 6);
  EXPECT_GE(get_int(global->attrs, "jisuanji"), 1);
  EXPECT_EQ(popups("event_tip").size(), 1u);
}

TEST_F(ComputerDeskTest, TheDeskClosesOnItsButtonAndIgnoresUnknownApps) {
  ComputerDesk desk(game, "图书馆");
  // This desk has no such app, and press reports that by returning false.
  EXPECT_FALSE(desk.press("app:玩游戏"));
  EXPECT_TRUE(desk.press("close"));
  EXPECT_TRUE(desk.is_closed());
}

}  // namespace
}  // namespace veltrano
