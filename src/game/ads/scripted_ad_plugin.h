#pragma once
// A rewarded-video plugin that plays a chosen outcome, for the tests and the
// console: every ad ends the same way until told otherwise, and its reports
// come on the game's clock as a phone's would. With SILENT it reports
// nothing by itself and a test sends each report.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports.h"
#include "engine/scheduler.h"
#include "game/ads/ad_settings.h"

namespace veltrano {

class ScriptedAdPlugin : public engine::AdPlugin {
 public:
  enum class Outcome {
    REWARD,        // loads, plays to the reward, closes
    CLOSE_EARLY,   // loads, plays, is closed before the reward
    LOAD_FAILURE,  // the load fails
    SILENT_LOAD,   // the load is never answered
    SILENT_SHOW,   // the ad starts and then nothing more is heard
    SILENT,        // not even the initialisation is answered
  };
  static constexpr double LOAD_SECONDS = 0.5;
  static constexpr double REWARD_AFTER = 2.0;
  static constexpr double CLOSE_AFTER = 0.5;

  // The outcome of a console word: reward, close, load_fail, silent_load,
  // silent_show, silent.
  static std::optional<Outcome> outcome_named(std::string_view word);
  static const char* outcome_words();
  // Ids of its own, so that a game using it has ads configured.
  static AdSettings settings();

  explicit ScriptedAdPlugin(engine::Scheduler& scheduler, Outcome outcome = Outcome::REWARD);

  void set_outcome(Outcome outcome) { outcome_ = outcome; }
  bool has_method(const std::string& method) const override;
  Value call(const std::string& method, const Value& args) override;

  // Methods called so far, in order.
  const std::vector<std::string>& calls() const { return calls_; }
  // A report, at once, as the plugin would send it.
  void send(const std::string& report_name, const Value& args = Value::object());

 private:
  void send_later(double seconds, std::string report_name, Value args = Value::object());
  bool show();

  engine::Scheduler& scheduler_;
  Outcome outcome_;
  bool ready_ = false;
  std::vector<std::string> calls_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// A phone's platform with a desktop's clocks, so that ads run as they would
// on the phone.
class PhonePlatform : public engine::DesktopPlatform {
 public:
  std::string os_name() const override { return "Android"; }
};

}  // namespace veltrano
