#pragma once
// A started game on a phone with the scripted rewarded-video plugin and the
// player's consent, for the tests of the ad service and of what it pays for.
// Flows record how they ended; the clock is advanced by hand.
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/scratch_dir.h"
#include "game/ads/ad_manager.h"
#include "game/ads/scripted_ad_plugin.h"
#include "game/core/game.h"
#include "game/flows/game_setup.h"
#include "game/state/global.h"
#include "support/fakes.h"

namespace veltrano::testing_ads {

using Outcome = ScriptedAdPlugin::Outcome;

// How one flow ended: "success", a failure reason, or nothing yet.
struct FlowEnd {
  int calls = 0;
  std::string how;
};

class AdGame {
 public:
  explicit AdGame(Outcome outcome = Outcome::REWARD, AdSettings settings = ScriptedAdPlugin::settings())
      : game(GameOptions{VELTRANO_TEST_ASSETS, dir.path(), 7}), log(game.log()), plugin(game.scheduler(), outcome) {
    game.set_platform(&phone);
    game.set_popup_host(&host);
    game.set_screen_host(&host);
    game.set_ad_plugin(&plugin);
    install_standard_services(game);
    start_services(game);
    game.scheduler().tick();
    ads = game.install_ad_manager(std::make_unique<AdManager>(game, std::move(settings)));
    global().privacy_policy_accepted = true;
  }

  Global& global() { return *game.global(); }
  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) game.scheduler().tick();
  }
  void wait(double seconds) { frames(static_cast<int>(std::ceil(seconds * 60.0 - 1e-9))); }

  // Starts a flow whose ending is kept in `end`.
  void start(FlowEnd& end, const std::string& type = "elite_points") {
    ads->start_rewarded_flow(
        type, "精英点",
        [&end] {
          ++end.calls;
          end.how = "success";
        },
        [&end](const std::string& reason) {
          ++end.calls;
          end.how = reason;
        });
  }
  // Floating tips shown so far (they appear one every half second).
  std::vector<std::string> floats() {
    wait(3.0);
    return host.texts_of("float_tips");
  }
  long long funnel(const std::string& type, const char* counter) {
    return get_int(ads->get_ad_funnel_snapshot()[type], counter, 0);
  }

  PhonePlatform phone;
  engine::ScratchDir dir{"ads"};
  fakes::FakeHost host{"begin"};
  Game game;
  engine::LogCapture log;
  ScriptedAdPlugin plugin;
  AdManager* ads = nullptr;
};

}  // namespace veltrano::testing_ads
