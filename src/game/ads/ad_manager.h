#pragma once
// The rewarded-video service. Other parts of the game call one operation,
// start_rewarded_flow, and get exactly one callback: success once the player
// earned the reward, or failure with a reason. Ads come from the phone's
// rewarded-video plugin; without one the service simulates loading and
// showing, and a rewarded flow fails. Nothing starts before the player has
// accepted the privacy policy. Every wait is a timer of the game's frame
// loop, so the game goes on meanwhile.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scheduler.h"
#include "engine/signal.h"
#include "engine/value.h"
#include "game/ads/ad_settings.h"

namespace veltrano {

class Game;

namespace engine {
class AdPlugin;
}

class AdManager {
 public:
  static constexpr double AD_EXPIRE_SECONDS = 600.0;
  static constexpr double MIN_LOAD_INTERVAL_SECONDS = 12.0;
  static constexpr double MIN_INIT_RETRY_INTERVAL_SECONDS = 30.0;
  static constexpr int MAX_LOAD_RETRIES = 0;
  static constexpr double RETRY_BASE_DELAY = 10.0;
  // A plugin that never answers must not hold the one flow for ever.
  static constexpr double LOAD_REPORT_LIMIT_SECONDS = 30.0;
  static constexpr double SHOW_REPORT_LIMIT_SECONDS = 180.0;
  static constexpr const char* APP_NAME = "Veltrano";
  static constexpr const char* DEFAULT_REWARD_NAME = "奖励";

  using OnSuccess = std::function<void()>;
  using OnFail = std::function<void(const std::string& reason)>;
  using OnAnswer = std::function<void(bool)>;

  AdManager(Game& game, AdSettings settings);
  ~AdManager();
  AdManager(const AdManager&) = delete;
  AdManager& operator=(const AdManager&) = delete;

  // Shows a rewarded ad of `ad_type` and calls exactly one of the callbacks
  // (none when refused because another flow is active).
  void start_rewarded_flow(const std::string& ad_type, const std::string& reward_name, OnSuccess on_success,
                           OnFail on_fail = {});
  // Initialises early, in the background; the main menu calls it.
  void warmup_sdk_on_game_enter();
  // Answers, perhaps frames later, whether the service is (or is becoming)
  // initialised.
  void init_sdk(OnAnswer done = {});
  void wait_until_initialized(double timeout_sec, OnAnswer done);
  void load_reward_ad(const std::string& ad_type);
  bool show_reward_ad(const std::string& ad_type = "");
  bool is_ad_ready(const std::string& ad_type = "");
  void cancel_current_load(const std::string& ad_type = "");
  bool is_reward_ad_available() const;
  // The click sound keeps quiet while an ad is being prepared or shown.
  bool should_suppress_ui_sfx() const;
  // ad type -> counter -> count, a copy.
  Value get_ad_funnel_snapshot() const;
  // The application went to the background (true) or came back (false).
  void on_application_paused(bool paused);
  // Whether the player must answer the consent gate before the menu: on
  // Android, or wherever the plugin in use asks for it.
  bool needs_consent_gate() const;

  bool is_using_native() const { return is_using_native_; }
  bool is_initialized() const { return is_initialized_; }
  bool is_initializing() const { return is_initializing_; }
  bool is_flow_active() const { return flow_.active; }
  bool is_ad_loading() const { return is_ad_loading_; }
  bool is_showing_ad() const { return is_showing_ad_; }

  Signal<> sdk_initialized;
  Signal<int, std::string> sdk_init_failed;
  Signal<std::string> ad_loaded;
  Signal<std::string, int, std::string> ad_load_failed;
  Signal<> ad_shown;
  Signal<std::string> ad_closed;
  Signal<std::string> ad_reward_earned;
  Signal<> ad_reward_failed;
  Signal<> ad_skipped;
  Signal<std::string> ad_error;
  Signal<std::string, std::string> ad_show_failed;

 private:
  struct Slot {
    bool loading = false;
    bool ready = false;
    std::optional<double> loaded_at;
  };
  struct Flow {
    bool active = false;
    OnSuccess on_success;
    OnFail on_fail;
    std::string reward_name = DEFAULT_REWARD_NAME;
  };

  bool is_ios() const;
  bool is_android() const;
  bool plugin_mode() const { return is_using_native_ && plugin_; }
  bool consent_given() const;
  std::string code_id(const std::string& ad_type) const;
  std::string type_or_latest(const std::string& ad_type) const;
  Slot& slot(const std::string& ad_type);
  void set_sharing(const std::string& code, bool loading, bool ready);
  void clear_other_codes(const std::string& code);
  bool code_expired(const std::string& code) const;
  void count(const std::string& ad_type, const char* counter);
  void refuse(const std::string& tip, const std::string& reason, const OnFail& on_fail);

  // Rewarded flow, after its refusals.
  void continue_flow_initialised(const std::string& ad_type);
  void continue_flow_ready(const std::string& ad_type);
  void finish_flow_success();
  void finish_flow_failure(const std::string& reason);

  // Plugin mode.
  bool find_plugin();
  void init_plugin(OnAnswer done);
  void run_tracking_checks(std::function<void()> then);
  void call_initialize(OnAnswer done);
  void on_plugin_report(const std::string& report, const Value& args);
  void on_init_finished(bool ok, int code, const std::string& message);
  void on_load_finished();
  void on_load_failed(int code, const std::string& message);
  void on_show_report(const std::string& report, const Value& args);
  void end_show();
  void on_show_timed_out();
  bool plugin_ready();

  // Checks `done_yet` every 0.1 s; answers true once it holds, false when
  // `timeout` runs out first.
  void poll(std::function<bool()> done_yet, double timeout, OnAnswer answer);
  // Runs `fn` later only while this service exists.
  std::function<void()> guarded(std::function<void()> fn);

  Game& game_;
  AdSettings settings_;
  engine::AdPlugin* plugin_ = nullptr;
  bool is_using_native_ = false;
  bool is_initialized_ = false;
  bool is_initializing_ = false;
  bool is_att_or_network_checking_ = false;
  bool tracking_finished_ = false;
  bool network_ready_ = false;
  std::string current_ad_type_;
  std::string current_loaded_ad_type_;
  std::string current_showing_ad_type_;
  bool is_ad_loading_ = false;
  bool is_ad_ready_for_show_ = false;
  bool is_showing_ad_ = false;
  // A show the plugin started and has not yet closed or failed.
  bool show_in_progress_ = false;
  std::optional<double> ad_loaded_time_;
  int load_retry_count_ = 0;
  std::map<std::string, Slot> slots_;
  std::map<std::string, double> last_load_at_;  // code id -> time of the last load request
  Value funnel_ = Value::object();
  Flow flow_;
  std::string last_show_failure_;
  bool warmup_triggered_ = false;
  std::optional<double> last_warmup_at_;
  // Every load and every show gets a number, so a timer set for one of them
  // does nothing once another took its place.
  std::uint64_t load_number_ = 0;
  std::uint64_t show_number_ = 0;
  engine::Scheduler::Id load_timer_ = 0;
  engine::Scheduler::Id show_timer_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace veltrano
