/*
 * Runs the main menu's model on real save files in a scratch directory, with a fake host that
 * records the screens and popups the menu asks for. Most run tests store a run, rebuild the
 * session on the same directory and then press a control, so what the menu sees has come through
 * the files. The results are checked on the host, in memory and in the files, since a change that
 * stays in memory would be lost at the next start. The remaining tests cover the delayed consent
 * save, the random look and the choice of buttons.
 */
#include "game/start/main_menu.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/messages/tips_manager.h"
#include "support/fakes.h"
#include "support/save_test_game.h"

namespace veltrano {
namespace {

using namespace testing_saves;

// Differs from the desktop only in the name of the system, which is enough for the menu to behave
// as on a phone.
class PhonePlatform : public engine::DesktopPlatform {
 public:
  std::string os_name() const override { return "Android"; }
};

class MainMenuTest : public ::testing::Test {
 protected:
  MainMenuTest() {
    session->game.set_screen_host(&host);
    session->game.set_popup_host(&host);
  }
  // A stored run at week 12 that reached the main screen, with what outlasts it.
  void store_active_run() {
    // The run has a week and a name that a new game must drop, and points and an ending that it
    // must keep. The save is immediate, so the file exists before the session is torn down.
    play_into_week(global(), 12, "陈默");
    global().jingyingdian = 35;
    global().unlocked_endings = Value{"平凡结局"};
    ASSERT_TRUE(global().save_game_immediate());
  }
  void restart() {
    // The old session is destroyed first. Assigning the new one directly would build it while the
    // old one still had the same directory open. The new game does not know the host, so it is
    // attached again, and the host keeps its earlier records.
    session.reset();
    session = std::make_unique<Session>(dir.path());
    session->game.set_screen_host(&host);
    session->game.set_popup_host(&host);
  }
  Global& global() { return session->global(); }
  static bool offers(const MainMenu& menu, const std::string& control) {
    const auto controls = menu.controls();
    return std::find(controls.begin(), controls.end(), control) != controls.end();
  }

  // Declared before the session, whose initialiser needs its path; members are destroyed in
  // reverse, so the directory also outlives the session.
  ScratchDir dir;
  std::unique_ptr<Session> session = std::make_unique<Session>(dir.path());
  fakes::FakeHost host{"begin"};
};

TEST_F(MainMenuTest, ContinueAppearsOnlyForAnActiveRunAndResumesItsWeek) {
  EXPECT_FALSE(offers(MainMenu(session->game), MainMenu::CONTINUE));
  store_active_run();
  restart();
  MainMenu menu(session->game);
  ASSERT_TRUE(menu.continue_visible());
  // The load at the start had already put week 12 in memory. Changing it proves that the button
  // reads the file again.
  global().current_week = 3;  // whatever happened in memory, the stored run comes back
  EXPECT_TRUE(menu.press(MainMenu::CONTINUE));
  EXPECT_EQ(host.screen_changes, std::vector<std::string>{"main"});
  EXPECT_EQ(global().current_week, 12);
  EXPECT_EQ(global().player_name, "陈默");
}

// The stored run has to be marked as finished in the file by the time the next screen is asked
// for. Otherwise a player who quits during creation would find the old run offered again, while
// memory already held the new one.
TEST_F(MainMenuTest, NewGameEndsTheStoredRunInTheFileBeforeTheNextScreen) {
  store_active_run();
  restart();
  MainMenu menu(session->game);
  // With a run to continue the menu asks first; "取消" changes nothing.
  EXPECT_TRUE(menu.press(MainMenu::NEW_GAME));
  ASSERT_EQ(host.open_popups().size(), 1u);
  EXPECT_EQ(host.open_popups()[0]->text(), MainMenu::NEW_GAME_QUESTION);
  host.open_popups()[0]->press("no");
  EXPECT_TRUE(host.screen_changes.empty());
  EXPECT_EQ(stored(dir.file(SaveFiles::MAIN))->player_basic_attrs["run_finished"], false);
  EXPECT_EQ(global().current_week, 12);

  EXPECT_TRUE(menu.press(MainMenu::NEW_GAME));
  host.open_popups().at(0)->press("yes");
  EXPECT_EQ(host.screen_changes, std::vector<std::string>{"diy_face"});
  EXPECT_EQ(stored(dir.file(SaveFiles::MAIN))->player_basic_attrs["run_finished"], true);
  EXPECT_EQ(global().current_week, 1);
  EXPECT_EQ(global().player_name, "");
  EXPECT_EQ(global().jingyingdian, 35);
  EXPECT_EQ(global().unlocked_endings, Value{"平凡结局"});

  // Leaving during the new run's creation leaves nothing to continue.
  restart();
  EXPECT_FALSE(MainMenu(session->game).continue_visible());
  EXPECT_EQ(global().jingyingdian, 35);
}

TEST_F(MainMenuTest, NewGameEndsARunKeptOnlyInTheBackup) {
  store_active_run();
  // Only the backup is left, and it alone is enough to offer the run. Ending the run must
  // therefore reach the backup too, or the next start would bring it back from there.
  fs::remove(dir.file(SaveFiles::MAIN));
  restart();
  MainMenu menu(session->game);
  ASSERT_TRUE(menu.continue_visible());
  menu.press(MainMenu::NEW_GAME);
  ASSERT_EQ(host.open_popups().size(), 1u);
  host.open_popups()[0]->press("yes");
  EXPECT_EQ(host.screen_changes, std::vector<std::string>{"diy_face"});
  const auto backup = stored(dir.file(SaveFiles::BACKUP));
  ASSERT_TRUE(backup);
  EXPECT_EQ(backup->player_basic_attrs["run_finished"], true);
  restart();
  EXPECT_FALSE(MainMenu(session->game).continue_visible());
}

TEST_F(MainMenuTest, ContinueThatFindsNothingReadableStaysOnTheMenu) {
  store_active_run();
  restart();
  MainMenu menu(session->game);
  ASSERT_TRUE(menu.continue_visible());
  int changes = 0;
  menu.changed.connect([&] { ++changes; });
  // Both files are spoiled after the menu has found a run, so the button is visible but leads
  // nowhere. The press must then hide it and announce one change, without leaving the menu.
  write_bytes(dir.file(SaveFiles::MAIN), "{");
  write_bytes(dir.file(SaveFiles::BACKUP), "{");
  menu.on_continue_pressed();
  EXPECT_TRUE(host.screen_changes.empty());
  EXPECT_FALSE(menu.continue_visible());
  EXPECT_FALSE(offers(menu, MainMenu::CONTINUE));
  EXPECT_EQ(changes, 1);
}

TEST_F(MainMenuTest, ThePrivacySyncOnlyStoresAConsentTheGateRecorded) {
  PhonePlatform phone;
  struct Case {
    const char* what;
    bool on_phone;
    bool consent;
    bool written;
  };
  const Case cases[] = {
      {"phone, consent given", true, true, true},
      {"phone, no consent", true, false, false},
      {"desktop, consent given", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without a file from the case before, its mere existence tells whether this menu wrote one.
    fs::remove(dir.file(SaveFiles::MAIN));
    session->game.set_platform(c.on_phone ? &phone : nullptr);
    global().privacy_policy_accepted = c.consent;
    MainMenu menu(session->game);
    session->frames(2);
    EXPECT_FALSE(fs::exists(dir.file(SaveFiles::MAIN)));  // it waits two frames after opening
    session->frames(1);
    EXPECT_EQ(fs::exists(dir.file(SaveFiles::MAIN)), c.written);
    EXPECT_EQ(global().privacy_policy_accepted, c.consent);
  }

  // With the consent stored, opening the menu again writes nothing.
  session->game.set_platform(&phone);
  global().privacy_policy_accepted = true;
  ASSERT_TRUE(global().save_game_immediate());
  const std::string before = read_bytes(dir.file(SaveFiles::MAIN));
  // This name is only in memory. Any save made while the menu is open would put it in the file and
  // change the bytes.
  global().player_name = "不应写入";
  for (int opening = 0; opening < 2; ++opening) {
    MainMenu menu(session->game);
    // Four frames go past the third, in which the save would take place.
    session->frames(4);
  }
  EXPECT_EQ(read_bytes(dir.file(SaveFiles::MAIN)), before);
}

TEST_F(MainMenuTest, OpeningPicksOneOfTheTwoLooks) {
  // Each menu draws one number when it is made, so the first one built gets 1 and the second gets
  // 0. The variables are named after the look, not after the order.
  session->game.rng().script_ints({1, 0});
  const MainMenu second(session->game);
  const MainMenu first(session->game);
  EXPECT_STREQ(second.look().background_colour, "fff4de");
  EXPECT_STREQ(second.look().pattern, "UI/new_ui/pattern3.png");
  EXPECT_STREQ(first.look().background_colour, "eeeff1");
  EXPECT_STREQ(first.look().pattern, "UI/new_ui/pattern2.png");
}

TEST_F(MainMenuTest, PopupButtonsAreOfferedOnlyForRegisteredPopups) {
  {
    MainMenu menu(session->game);
    ASSERT_TRUE(offers(menu, MainMenu::SETTINGS));
    EXPECT_TRUE(menu.press(MainMenu::SETTINGS));
    ASSERT_FALSE(host.opened.empty());
    EXPECT_EQ(host.opened.back().popup->name(), "settings");
  }
  // A registry that knows no popups: only the fixed buttons remain.
  session->game.screens() = ScreenRegistry{};
  MainMenu menu(session->game);
  EXPECT_EQ(menu.controls(), (std::vector<std::string>{MainMenu::NEW_GAME, MainMenu::QUIT}));
  EXPECT_FALSE(menu.press(MainMenu::GALLERY));

  int quits = 0;
  // Quitting only raises a signal; ending the program is left to whoever listens.
  menu.quit_requested.connect([&] { ++quits; });
  EXPECT_TRUE(menu.press(MainMenu::QUIT));
  EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace veltrano
