/*
 * Drives rewarded-ad flows against a scripted plugin and a clock moved by hand, then checks how ad
 * ids are read from a settings file. A flow test starts a flow with a FlowEnd, advances frames so
 * that the manager and the plugin can act, and reads back which callback ran and how often. The
 * plugin's call list, the floating tips and the funnel counters show how far the flow got. Each
 * flow case builds a fresh AdGame, because loaded ads, load intervals and counters outlive a
 * single flow.
 */
#include "game/ads/ad_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "game/ads/ad_plugin_protocol.h"
#include "game/ads/ad_test_game.h"

namespace veltrano {
namespace {

using namespace testing_ads;
namespace p = ad_plugin;

int count_of(const std::vector<std::string>& calls, const char* method) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), method));
}

TEST(AdFlow, ARewardedAdPaysOnceAndItsClosingIsNoFailure) {
  AdGame g(Outcome::REWARD);
  FlowEnd end;
  g.start(end);
  // No frame has run yet: start() itself makes the flow active, which is what lets a second press
  // be turned away at once.
  EXPECT_TRUE(g.ads->is_flow_active());
  g.wait(10.0);
  EXPECT_EQ(end.calls, 1);
  EXPECT_EQ(end.how, "success");
  EXPECT_FALSE(g.ads->is_flow_active());
  EXPECT_FALSE(g.ads->is_showing_ad());
  for (const char* counter : {"request", "loaded", "show_attempt", "show_success", "rewarded", "closed"})
    EXPECT_EQ(g.funnel("elite_points", counter), 1) << counter;
  EXPECT_EQ(g.funnel("elite_points", "load_failed"), 0);
  EXPECT_EQ(count_of(g.plugin.calls(), p::INITIALIZE), 1);
  EXPECT_EQ(count_of(g.plugin.calls(), p::SHOW_REWARDED), 1);
}

// Each way a flow can end besides the reward, through the plugin's reports.
TEST(AdFlow, EveryOtherEndingOfTheAdFailsTheFlowWithItsReason) {
  struct Case {
    const char* name;
    Outcome outcome;
    std::function<void(ScriptedAdPlugin&)> after_start;  // sent once the ad is on screen
    std::string reason;
  };
  // A message sent with SHOW_FAILED becomes the reason word for word, with show_failed when there
  // is none; the message of an ERROR is not passed on, and the reason stays play_error.
  const Case cases[] = {
      {"closed early", Outcome::CLOSE_EARLY, nullptr, "closed_without_reward"},
      {"load failed", Outcome::LOAD_FAILURE, nullptr, "load_failed"},
      {"reward failed", Outcome::SILENT_SHOW, [](auto& pl) { pl.send(p::REWARD_FAILED); }, "reward_failed"},
      {"skipped", Outcome::SILENT_SHOW, [](auto& pl) { pl.send(p::SKIPPED); }, "skipped"},
      {"playback error", Outcome::SILENT_SHOW, [](auto& pl) { pl.send(p::ERROR, Value{{"message", "解码失败"}}); },
       "play_error"},
      {"show failed with a message", Outcome::SILENT_SHOW,
       [](auto& pl) { pl.send(p::SHOW_FAILED, Value{{"message", "广告已过期"}}); }, "广告已过期"},
      {"show failed without one", Outcome::SILENT_SHOW, [](auto& pl) { pl.send(p::SHOW_FAILED); }, "show_failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdGame g(c.outcome);
    FlowEnd end;
    g.start(end);
    g.wait(1.0);
    if (c.after_start) c.after_start(g.plugin);
    g.wait(5.0);
    EXPECT_EQ(end.calls, 1);
    EXPECT_EQ(end.how, c.reason);
    // Whatever the plugin says next about that ad reaches nobody.
    g.plugin.send(p::REWARD_EARNED);
    g.plugin.send(p::CLOSED);
    EXPECT_EQ(end.calls, 1);
    EXPECT_FALSE(g.ads->is_flow_active());
  }
}

// A plugin that stops answering must not keep the one flow for ever.
TEST(AdFlow, ASilentPluginEndsTheFlowAtEachTimeLimitAndLateReportsAreIgnored) {
  struct Case {
    Outcome outcome;
    double limit;
    std::string reason;
  };
  for (const Case& c : {Case{Outcome::SILENT_LOAD, AdManager::LOAD_REPORT_LIMIT_SECONDS, "load_failed"},
                        Case{Outcome::SILENT_SHOW, AdManager::SHOW_REPORT_LIMIT_SECONDS, "play_error"}}) {
    SCOPED_TRACE(c.reason);
    AdGame g(c.outcome);
    FlowEnd end;
    g.start(end);
    // Brackets the limit: nothing one second before it, the end by one second after. The clock
    // runs from the press, so that last second must also cover the start-up and, for the silent
    // show, the load that come first.
    g.wait(c.limit - 1.0);
    EXPECT_EQ(end.calls, 0);
    EXPECT_TRUE(g.ads->should_suppress_ui_sfx());
    g.wait(2.0);
    EXPECT_EQ(end.calls, 1);
    EXPECT_EQ(end.how, c.reason);
    EXPECT_FALSE(g.ads->should_suppress_ui_sfx());

    // The ad that finally turns up pays nothing to the flow that gave up.
    g.plugin.send(p::LOADED);
    g.plugin.send(p::REWARD_EARNED);
    EXPECT_EQ(end.calls, 1);
    EXPECT_EQ(g.funnel("elite_points", "rewarded"), 0);

    // And the next flow runs to its reward.
    g.plugin.set_outcome(Outcome::REWARD);
    // Waits out the load interval, so that a refusal for loading too soon cannot look like a flow
    // left stuck by the time-out.
    g.wait(AdManager::MIN_LOAD_INTERVAL_SECONDS);
    FlowEnd next;
    g.start(next);
    g.wait(10.0);
    EXPECT_EQ(next.how, "success");
  }
}

TEST(AdFlow, RepeatedReportsGiveOneCallback) {
  AdGame g(Outcome::SILENT_SHOW);
  FlowEnd end;
  g.start(end);
  g.wait(1.0);
  // The first report settles the flow: the skip after the reward cannot turn success into failure,
  // and the second CLOSED is not counted in the funnel either.
  g.plugin.send(p::REWARD_EARNED);
  g.plugin.send(p::REWARD_EARNED);
  g.plugin.send(p::SKIPPED);
  g.plugin.send(p::CLOSED);
  g.plugin.send(p::CLOSED);
  EXPECT_EQ(end.calls, 1);
  EXPECT_EQ(end.how, "success");
  EXPECT_EQ(g.funnel("elite_points", "closed"), 1);
}

TEST(AdFlow, ASecondPressWhileAnAdRunsIsToldToWaitAndGetsNoCallback) {
  AdGame g(Outcome::REWARD);
  FlowEnd first, second;
  g.start(first);
  // Another ad type, and still refused: the limit of one flow is not kept per type. Neither
  // callback of the second flow runs, so a caller must not hold anything open until it hears back.
  g.start(second, "ending_unlock");
  g.wait(10.0);
  EXPECT_EQ(first.how, "success");
  EXPECT_EQ(second.calls, 0);
  EXPECT_EQ(g.floats(), std::vector<std::string>{"请等待当前广告结束"});
}

TEST(AdFlow, RefusalsEndAtOnceWithTheirTipAndReason) {
  struct Case {
    const char* name;
    std::function<void(AdGame&)> setup;
    std::string tip;  // "" for none
    std::string reason;
  };
  class Ios : public engine::DesktopPlatform {
    std::string os_name() const override { return "iOS"; }
  };
  static Ios ios;
  static engine::DesktopPlatform desktop;
  const Case cases[] = {
      {"desktop", [](AdGame& g) { g.game.set_platform(&desktop); }, "当前平台不支持广告", "unsupported_platform"},
      {"iOS", [](AdGame& g) { g.game.set_platform(&ios); }, "iOS 广告请使用 Android 体验", "ios_not_implemented"},
      {"no consent", [](AdGame& g) { g.global().privacy_policy_accepted = false; }, "请先同意隐私政策",
       "privacy_not_accepted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdGame g;
    // AdGame starts with a phone, a plugin and consent. The setup changes one condition only, so
    // the refusal has a single cause.
    c.setup(g);
    FlowEnd end;
    g.start(end);
    // No frame lies between start() and this check, so the failure callback has to run inside the
    // call.
    EXPECT_EQ(end.how, c.reason);
    EXPECT_EQ(g.floats(), std::vector<std::string>{c.tip});
    EXPECT_TRUE(g.plugin.calls().empty());
  }
}

TEST(AdFlow, WithoutIdsOrPluginTheFlowFailsBeforeAnyAd) {
  struct Case {
    const char* name;
    AdSettings settings;
    bool plugin;
    std::string tip;
    std::string reason;
  };
  // Has a code id but no application id. The code id is checked first: settings without either end
  // in unsupported_platform, while these get past that check and end in sdk_init_failed.
  const AdSettings::PlatformIds no_app{"", {{"default", "unit"}}};
  const Case cases[] = {
      {"no code id", AdSettings(), true, "当前版本暂不支持广告", "unsupported_platform"},
      {"no application id", AdSettings(no_app, no_app), true, "", "sdk_init_failed"},
      {"no plugin", ScriptedAdPlugin::settings(), false, "", "sdk_not_ready"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdGame g(Outcome::REWARD, c.settings);
    if (!c.plugin) g.game.set_ad_plugin(nullptr);
    FlowEnd end;
    g.start(end);
    g.wait(2.0);
    EXPECT_EQ(end.how, c.reason);
    EXPECT_EQ(g.floats(), c.tip.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip});
    EXPECT_EQ(count_of(g.plugin.calls(), p::LOAD_REWARDED), 0);
  }
}

TEST(AdFlow, AnInitialisationThatNeverAnswersEndsInSdkNotReady) {
  AdGame g(Outcome::SILENT);
  FlowEnd end;
  g.start(end);
  g.wait(49.0);  // 25 s for the plugin's answer, then 25 s of waiting for it
  EXPECT_EQ(end.calls, 0);
  g.wait(2.0);
  EXPECT_EQ(end.how, "sdk_not_ready");
  // The plugin finishes late; the next flow finds it initialised.
  g.plugin.send(p::INITIALIZED);
  // An INITIALIZED report counts even this late, unlike a late reward, because it concerns the SDK
  // and not the flow that gave up.
  EXPECT_TRUE(g.ads->is_initialized());
}

TEST(AdFlow, ARetryWithinTwelveSecondsOfAFailedLoadFailsAtOnce) {
  AdGame g(Outcome::LOAD_FAILURE);
  FlowEnd first;
  g.start(first);
  g.wait(1.0);
  ASSERT_EQ(first.how, "load_failed");
  std::string refusal;
  g.ads->ad_load_failed.connect([&](const std::string&, int, const std::string& message) { refusal = message; });
  // The plugin would now pay, so the refusal below must come from the manager's own interval and
  // not from a failed load.
  g.plugin.set_outcome(Outcome::REWARD);
  FlowEnd again;
  g.start(again);
  g.frames(3);
  EXPECT_EQ(again.how, "load_failed");
  EXPECT_EQ(refusal, "请求过于频繁，请稍后再试");
  g.wait(AdManager::MIN_LOAD_INTERVAL_SECONDS);
  FlowEnd later;
  g.start(later);
  g.wait(5.0);
  EXPECT_EQ(later.how, "success");
}

TEST(AdFlow, TypesSharingACodeIdShareTheLoadedAdUntilItExpires) {
  AdGame g(Outcome::REWARD);
  // Initialises outside a flow, as load_reward_ad() is called directly below. The callback holds
  // ok by reference, so the answer must come within the half second waited here.
  ASSERT_TRUE([&] {
    bool ok = false;
    g.ads->init_sdk([&](bool answer) { ok = answer; });
    g.wait(0.5);
    return ok;
  }());
  g.ads->load_reward_ad("ending_unlock");
  g.wait(1.0);
  ASSERT_TRUE(g.ads->is_ad_ready("elite_points"));
  FlowEnd end;
  g.start(end, "elite_points");
  g.wait(5.0);
  EXPECT_EQ(end.how, "success");
  // Still 1: the flow for elite_points showed the ad loaded for ending_unlock and asked for none
  // of its own.
  EXPECT_EQ(count_of(g.plugin.calls(), p::LOAD_REWARDED), 1);

  // An ad left waiting too long is thrown away and a new one is loaded.
  g.wait(AdManager::MIN_LOAD_INTERVAL_SECONDS);
  g.ads->load_reward_ad("ending_unlock");
  g.wait(1.0);
  ASSERT_TRUE(g.ads->is_ad_ready("ending_unlock"));
  g.wait(AdManager::AD_EXPIRE_SECONDS + 1.0);
  EXPECT_FALSE(g.ads->is_ad_ready("ending_unlock"));
  FlowEnd stale;
  g.start(stale, "ending_unlock");
  g.wait(5.0);
  EXPECT_EQ(stale.how, "success");
  // The shared load, the one left to expire and its replacement make 3.
  EXPECT_EQ(count_of(g.plugin.calls(), p::LOAD_REWARDED), 3);
}

TEST(AdService, NothingStartsBeforeConsentAndTheWarmUpRunsOnceItIsGiven) {
  AdGame g(Outcome::REWARD);
  g.global().privacy_policy_accepted = false;
  g.ads->warmup_sdk_on_game_enter();
  g.wait(1.0);
  EXPECT_TRUE(g.plugin.calls().empty());
  EXPECT_FALSE(g.ads->is_initialized());

  g.global().privacy_policy_accepted = true;
  g.ads->warmup_sdk_on_game_enter();
  g.wait(1.0);
  EXPECT_TRUE(g.ads->is_initialized());
  EXPECT_TRUE(g.ads->is_reward_ad_available());
  // The count covers the whole test: the call without consent sent nothing, the second sent
  // INITIALIZE, and this one finds the SDK ready.
  g.ads->warmup_sdk_on_game_enter();
  EXPECT_EQ(count_of(g.plugin.calls(), p::INITIALIZE), 1);
}

TEST(AdService, AskingForTheConsentGateAndPassingPauseToThePlugin) {
  AdGame g(Outcome::REWARD);
  EXPECT_TRUE(g.ads->needs_consent_gate());  // a phone
  static engine::DesktopPlatform desktop;
  g.game.set_platform(&desktop);
  EXPECT_TRUE(g.ads->needs_consent_gate());  // the scripted plugin asks for it
  g.game.set_ad_plugin(nullptr);
  EXPECT_FALSE(g.ads->needs_consent_gate());

  g.game.set_platform(&g.phone);
  g.game.set_ad_plugin(&g.plugin);
  g.ads->init_sdk();
  g.wait(0.5);
  g.ads->on_application_paused(true);
  EXPECT_EQ(g.plugin.calls().back(), p::SET_BACKGROUND);
}

TEST(AdService, TheLogNamesNoId) {
  AdGame g(Outcome::REWARD);
  FlowEnd end;
  g.start(end);
  g.wait(5.0);
  ASSERT_EQ(end.how, "success");
  // Shows that the flow did write to the log, so the search below cannot pass merely because
  // nothing was logged.
  EXPECT_TRUE(g.log.contains("广告漏斗: elite_points rewarded=1"));
  for (const auto& line : g.log.lines()) {
    EXPECT_EQ(line.text.find("scripted-unit"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("scripted-app"), std::string::npos) << line.text;
  }
}

// --- the settings file ---------------------------------------------------------------------

class AdSettingsFile : public ::testing::Test {
 protected:
  AdSettings load(const std::optional<std::string>& text) {
    if (text) {
      // An output stream creates the file but not its directory. The stream is a temporary, so the
      // text is flushed and the file closed before load() reads it; nullopt writes nothing, while
      // an empty string leaves an empty file.
      std::filesystem::create_directories(dir.path() / "DATA");
      std::ofstream(dir.path() / AdSettings::FILE) << *text;
    }
    return AdSettings::load(engine::ResourceFiles(dir.path()), log);
  }
  engine::ScratchDir dir{"ad-settings"};
  engine::Log log;
  engine::LogCapture captured{log};
};

TEST_F(AdSettingsFile, ATypeWithoutItsOwnCodeIdUsesTheDefaultOne) {
  const AdSettings s = load(
      "[android]\napp_id=\"a\"\n[android.code_ids]\ndefault=\"d\"\nelite_points=\"e\"\n"
      "[ios]\napp_id=\"\"\n[ios.code_ids]\nending_unlock=\"i\"\n");
  // A type's own id comes first, then the default of the same platform, then blank. Code ids do
  // not cross platforms, so elite_points is blank on iOS although Android has "e"; the application
  // id does cross.
  EXPECT_EQ(s.code_id("elite_points", false), "e");
  EXPECT_EQ(s.code_id("ending_unlock", false), "d");
  EXPECT_EQ(s.code_id("ending_unlock", true), "i");
  EXPECT_EQ(s.code_id("elite_points", true), "");  // neither its own nor a default
  EXPECT_EQ(s.app_id(true), "a");                  // a blank iOS id falls back to Android's
  EXPECT_TRUE(captured.errors().empty());
}

TEST_F(AdSettingsFile, BadFilesLeaveTheIdsBlankAndSayWhatWasWrong) {
  struct Case {
    const char* name;
    std::optional<std::string> text;
    std::string error;  // "" for none
  };
  const Case cases[] = {
      {"missing", std::nullopt, "广告配置文件不存在: DATA/ads.cfg"},
      {"empty", "", ""},
      {"malformed", "[android\napp_id=\"a\"\n", "广告配置文件格式错误: DATA/ads.cfg"},
      {"an id that is a number", "[android]\napp_id=12345\n[android.code_ids]\ndefault=678\n",
       "广告配置项不是文本: [android] app_id"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture: without the clearing, the error of the missing file would still
    // be there when the empty one expects none.
    captured.clear();
    std::filesystem::remove_all(dir.path() / "DATA");
    const AdSettings s = load(c.text);
    EXPECT_EQ(s.app_id(false), "");
    EXPECT_EQ(s.code_id("default", false), "");
    if (c.error.empty()) EXPECT_TRUE(captured.errors().empty());
    else EXPECT_TRUE(captured.has_error(c.error));
    for (const std::string& e : captured.errors()) EXPECT_EQ(e.find("12345"), std::string::npos);
  }
}

TEST(AdSettingsShipped, TheShippedFileHasNoIds) {
  engine::Log log;
  engine::LogCapture captured(log);
  // Reads the real assets. A missing file would log an error, as the test above shows, so a log
  // without errors means the file is there and simply blank.
  const AdSettings s = AdSettings::load(engine::ResourceFiles(VELTRANO_TEST_ASSETS), log);
  EXPECT_EQ(s.app_id(false), "");
  EXPECT_EQ(s.code_id("elite_points", false), "");
  EXPECT_TRUE(captured.errors().empty());
}

}  // namespace
}  // namespace veltrano
