/*
 * Checks the consent screen that comes before the main menu and what the answer means for ads. The
 * gate records the answer and asks for the menu, and it is the menu that starts the ads once
 * consent is there. The plugin records its calls, so counting the initialisations shows whether
 * that happened.
 */
#include "game/start/privacy_gate.h"

#include <gtest/gtest.h>

#include "game/ads/ad_plugin_protocol.h"
#include "game/ads/ad_test_game.h"
#include "game/start/main_menu.h"
#include "game/saving/save_files.h"

namespace veltrano {
namespace {

using namespace testing_ads;

class PrivacyGateTest : public ::testing::Test {
 protected:
  PrivacyGateTest() { g.global().privacy_policy_accepted = false; }
  std::optional<bool> stored_consent() {
    // Reads the file itself, not the state in memory. No value means no readable save, which is
    // different from a save that holds no consent.
    const auto stored = SaveFiles(g.game.user_files(), g.game.log()).read(SaveFiles::MAIN);
    if (!stored) return std::nullopt;
    return get_bool(stored->player_basic_attrs, "privacy_policy_accepted", false);
  }
  int initialisations() {
    const auto& calls = g.plugin.calls();
    return static_cast<int>(std::count(calls.begin(), calls.end(), std::string(ad_plugin::INITIALIZE)));
  }
  AdGame g;
};

TEST_F(PrivacyGateTest, TheGateComesFirstUntilConsentIsRecorded) {
  EXPECT_EQ(first_screen(g.game), PrivacyGate::NAME);
  g.global().privacy_policy_accepted = true;
  EXPECT_EQ(first_screen(g.game), MainMenu::NAME);
  // A desktop build without a plugin that asks for consent has no gate.
  static engine::DesktopPlatform desktop;
  g.game.set_platform(&desktop);
  g.game.set_ad_plugin(nullptr);
  g.global().privacy_policy_accepted = false;
  EXPECT_EQ(first_screen(g.game), MainMenu::NAME);
  // Puts the fixture's own phone and plugin back before it is torn down.
  g.game.set_platform(&g.phone);
  g.game.set_ad_plugin(&g.plugin);
}

TEST_F(PrivacyGateTest, AcceptingRecordsTheConsentSavesItAndLetsTheMenuWarmTheAdsUp) {
  MainMenu before(g.game);  // a menu opened without consent starts nothing
  g.wait(1.0);
  EXPECT_EQ(initialisations(), 0);

  PrivacyGate gate(g.game);
  ASSERT_TRUE(gate.press(PrivacyGate::ACCEPT));
  EXPECT_TRUE(g.global().privacy_policy_accepted);
  EXPECT_EQ(stored_consent(), true);
  EXPECT_EQ(g.host.screen_changes, std::vector<std::string>{MainMenu::NAME});
  // The screen has been asked for already, so a repeated tap must not ask for it twice.
  gate.press(PrivacyGate::ACCEPT);  // a second tap before the menu appears
  EXPECT_EQ(g.host.screen_changes.size(), 1u);

  MainMenu menu(g.game);
  g.wait(1.0);
  EXPECT_EQ(initialisations(), 1);
  EXPECT_TRUE(g.ads->is_initialized());
}

TEST_F(PrivacyGateTest, DecliningRecordsNothingAndTheGameGoesOnWithoutAds) {
  // Saved beforehand, so that the check below finds a file with consent false and not a missing
  // one.
  ASSERT_TRUE(g.global().save_game_immediate());
  PrivacyGate gate(g.game);
  ASSERT_TRUE(gate.press(PrivacyGate::DECLINE));
  EXPECT_EQ(g.host.screen_changes, std::vector<std::string>{MainMenu::NAME});
  EXPECT_FALSE(g.global().privacy_policy_accepted);
  EXPECT_EQ(stored_consent(), false);
  EXPECT_EQ(first_screen(g.game), PrivacyGate::NAME);  // asked again at the next start

  MainMenu menu(g.game);
  FlowEnd end;
  // An ad requested after declining ends at once with a reason and a tip, and the plugin is never
  // initialised.
  g.start(end);
  g.wait(1.0);
  EXPECT_EQ(end.how, "privacy_not_accepted");
  EXPECT_EQ(g.floats(), std::vector<std::string>{"请先同意隐私政策"});
  EXPECT_EQ(initialisations(), 0);
}

}  // namespace
}  // namespace veltrano
