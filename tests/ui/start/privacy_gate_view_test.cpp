// The consent gate in the game window, on a phone with the scripted plugin:
// it comes before the menu, and its answer leads there.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "game/ads/ad_manager.h"
#include "game/ads/scripted_ad_plugin.h"
#include "game/flows/game_setup.h"
#include "game/messages/tips_manager.h"
#include "game/meta/elite_points_popup.h"
#include "game/start/main_menu.h"
#include "game/start/privacy_gate.h"
#include "game/state/global.h"
#include "support_qt/test_window.h"
#include "ui/meta/elite_points_views.h"

namespace veltrano {
namespace {

// A test window whose game runs on a phone platform with a scripted ad plugin. It is moved to
// whatever first_screen() picks for that setup.
class PhoneWindow : public test::TestWindow {
 public:
  // The base window is built first, so its scheduler can be handed to the plugin. Platform and
  // plugin are set before the services and the ad manager go in, and the first screen is chosen
  // only after start_services() and one frame.
  PhoneWindow() : TestWindow(11, {}, {}), plugin(game().scheduler(), ScriptedAdPlugin::Outcome::SILENT_LOAD) {
    game().set_platform(&phone);
    game().set_ad_plugin(&plugin);
    install_standard_services(game());
    game().install_ad_manager(std::make_unique<AdManager>(game(), ScriptedAdPlugin::settings()));
    show_window();
    start_services(game());
    frames(1);
    game().screen_host()->change_screen(first_screen(game()));
    frames(1);
  }
  // Members die before the base class, so the game must let go of the plugin's address here, while
  // the plugin still exists.
  ~PhoneWindow() { game().set_ad_plugin(nullptr); }
  PhonePlatform phone;
  ScriptedAdPlugin plugin;
};

TEST(PrivacyGateView, TheGateAsksFirstAndAgreeingOpensTheMenu) {
  PhoneWindow window;
  ASSERT_EQ(window.game().current_screen(), PrivacyGate::NAME);
  auto* text = window.find<QLabel>("privacy_text");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), QString::fromUtf8(PrivacyGate::TEXT));
  EXPECT_NE(window.find("decline"), nullptr);
  window.save_shot("privacy_gate");

  window.click(window.find("accept"));
  window.frames(2);
  EXPECT_EQ(window.game().current_screen(), MainMenu::NAME);
  EXPECT_TRUE(window.game().global()->privacy_policy_accepted);
}

TEST(PrivacyGateView, ButtonsMakeNoClickWhileAnAdIsLoading) {
  PhoneWindow window;
  window.click(window.find("accept"));
  window.frames(2);
  // The count is taken after the gate's own click, so the check at the end compares against a
  // number above zero and not against a mixer that never heard anything.
  const int before = window.audio().clicks;
  ASSERT_GT(before, 0);  // the gate's button clicked
  window.game().ad_manager()->start_rewarded_flow("elite_points", "精英点", [] {}, [](const std::string&) {});
  window.frames(30);
  ASSERT_TRUE(window.game().ad_manager()->should_suppress_ui_sfx());
  window.click(window.find("settings_but"));
  EXPECT_EQ(window.audio().clicks, before);
}

TEST(PrivacyGateView, AWatchedAdPaysTheElitePointsAndClosesTheirPopup) {
  PhoneWindow window;
  // The constructor scripted a silent load, so the outcome is changed before the popup asks for an
  // ad.
  window.plugin.set_outcome(ScriptedAdPlugin::Outcome::REWARD);
  window.click(window.find("accept"));
  window.frames(2);
  Global& global = *window.game().global();
  const long long before = global.jingyingdian;
  window.game().tips_manager()->open_named(ElitePointsPopup::NAME);
  window.settle();
  window.click(window.find(ElitePointsPopup::AD));
  // Waits in steps of 0.5, at most 12 of them or 6 seconds, and stops as soon as the points
  // change. If no reward comes, the loop still ends and the comparison below fails.
  for (int step = 0; step < 12 && global.jingyingdian == before; ++step) window.wait(0.5);
  window.settle();
  EXPECT_EQ(global.jingyingdian, before + ElitePointsPopup::AD_REWARD);
  EXPECT_EQ(window.top<ui::ElitePointsPopupView>(), nullptr);
  window.save_shot("elite_points_rewarded");
}

}  // namespace
}  // namespace veltrano
