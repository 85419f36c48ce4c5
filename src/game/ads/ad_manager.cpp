/*
 * Runs rewarded ads as one flow at a time, from the request through initialisation, load and show
 * to a single success or failure callback. Nothing blocks: waits are polled on the game's
 * scheduler, and the plugin answers through reports that on_plugin_report passes on according to
 * what is under way. Ad types may share a code id, so readiness is kept per type but set for the
 * whole code. Consent must be given before the plugin is initialised. Outside plugin mode, timers
 * play the load and the show.
 */
#include "game/ads/ad_manager.h"

#include "engine/ports.h"
#include "engine/text.h"
#include "game/ads/ad_plugin_protocol.h"
#include "game/core/game.h"
#include "game/messages/tips_manager.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

// All in seconds. The waits add up: when the plugin does not answer, a flow waits PLUGIN_INIT_WAIT
// and then FLOW_INIT_WAIT, 25 + 25 = 50, before it fails.
constexpr double POLL_INTERVAL = 0.1;
constexpr double JOIN_INIT_WAIT = 10.0;
constexpr double PLUGIN_INIT_WAIT = 25.0;
constexpr double FLOW_INIT_WAIT = 25.0;
constexpr double TRACKING_WAIT = 30.0;
constexpr double NETWORK_WAIT = 15.0;
constexpr double SIMULATED_LOAD = 0.5;
constexpr double SIMULATED_REWARD_AFTER = 2.0;
constexpr double SIMULATED_CLOSE_AFTER = 0.5;

constexpr const char* COUNTERS[] = {"request",      "loaded",   "load_failed", "show_attempt",
                                    "show_success", "show_failed", "closed",   "rewarded"};

// Only a boolean true is a yes; a missing answer or a number counts as no.
bool answers_yes(const Value& answer) { return answer.is_boolean() && answer.get<bool>(); }
int report_code(const Value& args) { return static_cast<int>(get_int(args, "code", -1)); }
std::string report_message(const Value& args) { return get_str(args, "message", ""); }

}  // namespace

// The choice by system name is provisional: init_sdk takes it back when no plugin is found.
AdManager::AdManager(Game& game, AdSettings settings) : game_(game), settings_(std::move(settings)) {
  // Phones use their plugin once it is found; every other system simulates.
  is_using_native_ = is_android() || is_ios();
}

AdManager::~AdManager() = default;

bool AdManager::is_ios() const { return game_.platform().os_name() == "iOS"; }
bool AdManager::is_android() const { return game_.platform().os_name() == "Android"; }

bool AdManager::consent_given() const {
  const Global* global = game_.global();
  return global && global->privacy_policy_accepted;
}

// The callback holds only a weak reference to alive_, so one still queued when the manager is gone
// does nothing instead of touching destroyed members. Callbacks given to the scheduler here are
// wrapped in it.
std::function<void()> AdManager::guarded(std::function<void()> fn) {
  return [alive = std::weak_ptr<int>(alive_), fn = std::move(fn)] {
    if (alive.lock()) fn();
  };
}

// The condition is tested before the time, so one that turns true at the last check still answers
// true. If it already holds, the answer comes within this call, before the caller's next line.
void AdManager::poll(std::function<bool()> done_yet, double timeout, OnAnswer answer) {
  if (done_yet()) return answer(true);
  // Taking off 0.1 again and again leaves a rounding remainder instead of an exact 0; the
  // tolerance saves an extra round.
  if (timeout <= 1e-9) return answer(false);
  game_.scheduler().after(POLL_INTERVAL, guarded([this, done_yet, timeout, answer] {
    poll(done_yet, timeout - POLL_INTERVAL, answer);
  }));
}

// --- slots, code ids and the funnel -------------------------------------------------

std::string AdManager::code_id(const std::string& ad_type) const { return settings_.code_id(ad_type, is_ios()); }

// An explicit type wins, then the ad last loaded, then the one last requested.
std::string AdManager::type_or_latest(const std::string& ad_type) const {
  if (!ad_type.empty()) return ad_type;
  if (!current_loaded_ad_type_.empty()) return current_loaded_ad_type_;
  return current_ad_type_;
}

// First use of a type creates its slot and zeroes its counters, so a snapshot shows all eight
// counters even for steps not yet reached.
AdManager::Slot& AdManager::slot(const std::string& ad_type) {
  if (!funnel_.contains(ad_type)) {
    Value counters = Value::object();
    for (const char* c : COUNTERS) counters[c] = 0;
    funnel_[ad_type] = std::move(counters);
  }
  return slots_[ad_type];
}

// Reaches only slots that exist already, which is why load_reward_ad calls slot() first. Clearing
// `ready` leaves loaded_at as it was.
void AdManager::set_sharing(const std::string& code, bool loading, bool ready) {
  for (auto& [type, s] : slots_) {
    if (code_id(type) != code) continue;
    s.loading = loading;
    s.ready = ready;
    if (ready) s.loaded_at = game_.scheduler().now();
  }
}

void AdManager::clear_other_codes(const std::string& code) {
  // The plugin holds one ad at a time, whatever its type.
  for (auto& [type, s] : slots_) {
    if (code_id(type) == code) continue;
    s.loading = false;
    s.ready = false;
  }
}

// The newest load among the types sharing the code counts: loaded at 100 and 160, the age at 200
// is 40. With no load time at all the code is expired.
bool AdManager::code_expired(const std::string& code) const {
  std::optional<double> latest;
  for (const auto& [type, s] : slots_)
    if (code_id(type) == code && s.loaded_at && (!latest || *s.loaded_at > *latest)) latest = s.loaded_at;
  return !latest || game_.scheduler().now() - *latest > AD_EXPIRE_SECONDS;
}

void AdManager::count(const std::string& ad_type, const char* counter) {
  // Called for its side effect: the counters must exist before they are raised.
  slot(ad_type);
  Value& counters = funnel_[ad_type];
  counters[counter] = get_int(counters, counter, 0) + 1;
  game_.log().infof("广告漏斗: %s %s=%d (请求=%d, 展示成功=%d)", ad_type, counter, get_int(counters, counter, 0),
                    get_int(counters, "request", 0), get_int(counters, "show_success", 0));
}

Value AdManager::get_ad_funnel_snapshot() const { return funnel_; }

// --- the rewarded flow ----------------------------------------------------------------

void AdManager::refuse(const std::string& tip, const std::string& reason, const OnFail& on_fail) {
  if (TipsManager* tips = game_.tips_manager()) tips->show_float(tip);
  if (on_fail) on_fail(reason);
}

void AdManager::start_rewarded_flow(const std::string& ad_type, const std::string& reward_name,
                                    OnSuccess on_success, OnFail on_fail) {
  // The second request gets only the tip; neither of its callbacks is called, and the running flow
  // goes on.
  if (flow_.active) {
    if (TipsManager* tips = game_.tips_manager()) tips->show_float("请等待当前广告结束");
    return;
  }
#ifdef VELTRANO_EDITOR
  if (TipsManager* tips = game_.tips_manager()) tips->show_float("【编辑器】模拟广告成功");
  // Deferred, so the caller does not get its reward while still inside this call. flow_ stays
  // unused on this path.
  game_.scheduler().defer(guarded([on_success] {
    if (on_success) on_success();
  }));
  return;
#endif
  // These refusals come before flow_ is filled, so they answer on_fail directly and leave no flow
  // to end.
  if (code_id(ad_type).empty()) return refuse("当前版本暂不支持广告", "unsupported_platform", on_fail);
  if (is_ios()) return refuse("iOS 广告请使用 Android 体验", "ios_not_implemented", on_fail);
  if (!is_android()) return refuse("当前平台不支持广告", "unsupported_platform", on_fail);
  if (!consent_given()) return refuse("请先同意隐私政策", "privacy_not_accepted", on_fail);

  // Must be set before init_sdk, which can answer at once; the callback below drops out when no
  // flow is active.
  flow_.active = true;
  flow_.on_success = std::move(on_success);
  flow_.on_fail = std::move(on_fail);
  const std::string trimmed(engine::trim(reward_name));
  flow_.reward_name = trimmed.empty() ? DEFAULT_REWARD_NAME : trimmed;

  init_sdk([this, ad_type](bool ok) {
    if (!flow_.active) return;
    if (!ok) return finish_flow_failure("sdk_init_failed");
    // A yes from init_sdk can also mean that initialisation is still under way, so the finished
    // state is waited for separately.
    wait_until_initialized(FLOW_INIT_WAIT, [this, ad_type](bool initialised) {
      if (!flow_.active) return;
      // Without the plugin there is nothing to watch.
      if (!initialised || !plugin_mode()) return finish_flow_failure("sdk_not_ready");
      continue_flow_initialised(ad_type);
    });
  });
}

void AdManager::continue_flow_initialised(const std::string& ad_type) {
  if (is_ad_ready(ad_type)) {
    if (show_reward_ad(ad_type)) return;  // the plugin's reports end the flow
    // Without this, load_reward_ad could still find the ad ready, announce it and return, and the
    // flow would wait for a show that was not started.
    cancel_current_load(ad_type);
  }
  load_reward_ad(ad_type);
}

void AdManager::finish_flow_success() {
  if (!flow_.active) return;
  // The callback is moved out and the flow reset before it runs, so the callback sees no active
  // flow and a later report cannot end this one twice.
  OnSuccess on_success = std::move(flow_.on_success);
  flow_ = Flow{};
  if (on_success) on_success();
}

void AdManager::finish_flow_failure(const std::string& reason) {
  if (!flow_.active) return;
  OnFail on_fail = std::move(flow_.on_fail);
  flow_ = Flow{};
  game_.log().infof("激励广告流程失败: %s", reason);
  if (on_fail) on_fail(reason);
}

// --- initialisation -------------------------------------------------------------------------

void AdManager::warmup_sdk_on_game_enter() {
  // Nothing reaches the plugin before the player has agreed to it.
  if (!consent_given()) return;
  // Calls may repeat: they are dropped while initialisation is under way or done, and after a
  // failure a new attempt waits for the retry interval.
  if (warmup_triggered_ && (is_initialized_ || is_initializing_)) return;
  const double now = game_.scheduler().now();
  if (last_warmup_at_ && now - *last_warmup_at_ < MIN_INIT_RETRY_INTERVAL_SECONDS) return;
  warmup_triggered_ = true;
  // Set only for real attempts, so calls turned away above do not lengthen the wait.
  last_warmup_at_ = now;
  init_sdk([this](bool ok) { game_.log().infof("广告服务预热%s", ok ? "完成" : "失败"); });
}

void AdManager::init_sdk(OnAnswer done) {
  // Gives every path below something to call, so none has to test for an empty callback.
  if (!done) done = [](bool) {};
  if (!consent_given()) return done(false);
  if (is_initialized_) return done(true);
  if (is_initializing_) {
    // Join the initialisation under way; still under way at the end counts
    // as going ahead.
    return poll([this] { return is_initialized_ || !is_initializing_; }, JOIN_INIT_WAIT,
                [this, done](bool finished) { done(finished ? is_initialized_ : true); });
  }
  // A phone without the plugin falls back to simulation, which counts as initialised at once.
  if (is_using_native_ && !plugin_ && !find_plugin()) is_using_native_ = false;
  if (!plugin_mode()) {
    is_initialized_ = true;
    sdk_initialized.emit();
    return done(true);
  }
  init_plugin(std::move(done));
}

bool AdManager::find_plugin() {
  // Only a plugin compiled into the game can be there.
  plugin_ = game_.ad_plugin();
  if (!plugin_) {
    game_.log().info("未找到广告插件，使用模拟模式");
    return false;
  }
  // The plugin may outlive the service; its reports then reach nobody.
  plugin_->report = [this, alive = std::weak_ptr<int>(alive_)](const std::string& report, const Value& args) {
    if (alive.lock()) on_plugin_report(report, args);
  };
  return true;
}

void AdManager::init_plugin(OnAnswer done) {
  // Later callers wait for this one from here on.
  is_initializing_ = true;
  game_.scheduler().next_frame(guarded([this, done] {
    if (settings_.app_id(is_ios()).empty()) {
      // Must be cleared on this early exit too: callers that joined in init_sdk poll this flag to
      // learn that the attempt is over.
      is_initializing_ = false;
      sdk_init_failed.emit(-1, "应用ID未配置");
      return done(false);
    }
    if (is_ios()) return run_tracking_checks([this, done] { call_initialize(done); });
    call_initialize(done);
  }));
}

// Asks for tracking first and the network second, then goes on whether they were answered or ran
// out of time: at worst 30 + 15 = 45 seconds before `then` runs.
void AdManager::run_tracking_checks(std::function<void()> then) {
  is_att_or_network_checking_ = true;
  // Reset before the calls, so that a report arriving during a call is not wiped out.
  tracking_finished_ = network_ready_ = false;
  auto network = [this, then] {
    // A plugin that lacks the method counts as having answered, so the poll ends at its first
    // check.
    if (!plugin_->has_method(ad_plugin::CHECK_NETWORK)) network_ready_ = true;
    else plugin_->call(ad_plugin::CHECK_NETWORK, Value::object());
    poll([this] { return network_ready_; }, NETWORK_WAIT, [this, then](bool) {
      is_att_or_network_checking_ = false;
      then();
    });
  };
  if (!plugin_->has_method(ad_plugin::REQUEST_TRACKING)) tracking_finished_ = true;
  else plugin_->call(ad_plugin::REQUEST_TRACKING, Value::object());
  // The lambda is copied into the callback because it runs after this function has returned.
  poll([this] { return tracking_finished_; }, TRACKING_WAIT, [network](bool) { network(); });
}

void AdManager::call_initialize(OnAnswer done) {
  plugin_->call(ad_plugin::INITIALIZE,
                Value{{"app_id", settings_.app_id(is_ios())}, {"app_name", APP_NAME}, {"debug", false}});
  // No answer in time: the plugin is still at it, and a later flow finds it done.
  poll([this] { return is_initialized_ || !is_initializing_; }, PLUGIN_INIT_WAIT,
       [this, done](bool finished) { done(finished ? is_initialized_ : true); });
}

// Clearing is_initializing_ ends the polls in call_initialize and init_sdk, which then answer with
// is_initialized_: false after a failure.
void AdManager::on_init_finished(bool ok, int code, const std::string& message) {
  is_initializing_ = false;
  if (ok) {
    is_initialized_ = true;
    sdk_initialized.emit();
  } else {
    game_.log().errorf("广告服务初始化失败: %d %s", code, message);
    sdk_init_failed.emit(code, message);
  }
}

// Watches for success only; a failed initialisation shows up here as the time running out.
void AdManager::wait_until_initialized(double timeout_sec, OnAnswer done) {
  poll([this] { return is_initialized_; }, timeout_sec, std::move(done));
}

// Says whether ads can be asked for, not whether one is loaded; is_ad_ready answers that.
bool AdManager::is_reward_ad_available() const {
  if (engine::Platform::is_editor()) return true;
  return (is_android() || is_ios()) && is_initialized_ && plugin_mode();
}

bool AdManager::should_suppress_ui_sfx() const {
  return is_initializing_ || is_att_or_network_checking_ || is_ad_loading_ || is_showing_ad_;
}

bool AdManager::needs_consent_gate() const {
  if (is_android()) return true;
  // Asks the game for the plugin because plugin_ is filled only by init_sdk, which itself needs
  // the consent decided here.
  engine::AdPlugin* plugin = game_.ad_plugin();
  return plugin && plugin->has_method(ad_plugin::ASKS_FOR_CONSENT) &&
         answers_yes(plugin->call(ad_plugin::ASKS_FOR_CONSENT, Value::object()));
}

void AdManager::on_application_paused(bool paused) {
  if (plugin_ && plugin_->has_method(ad_plugin::SET_BACKGROUND))
    plugin_->call(ad_plugin::SET_BACKGROUND, Value{{"paused", paused}});
}

// --- loading ---------------------------------------------------------------------------------

void AdManager::load_reward_ad(const std::string& ad_type) {
  slot(ad_type);
  const std::string code = code_id(ad_type);
  // A load refused at once ends an active flow as a failed load.
  auto refuse_load = [this, &ad_type](const std::string& message) {
    // Listeners hear of the failure first. Ending the flow does nothing when the load was asked
    // for outside one.
    ad_load_failed.emit(ad_type, -1, message);
    finish_flow_failure("load_failed");
  };
  if (code.empty()) return refuse_load("未找到广告类型对应的代码位ID");
  if (is_ad_ready(ad_type)) {
    ad_loaded.emit(ad_type);
    return;
  }
  if (is_ad_loading_) return refuse_load("广告正在加载中");
  const double now = game_.scheduler().now();
  // The interval is kept per code id, so types sharing a code also share the wait. Only loads that
  // really start are entered, so a refused one does not extend it.
  if (auto last = last_load_at_.find(code);
      last != last_load_at_.end() && now - last->second < MIN_LOAD_INTERVAL_SECONDS)
    return refuse_load("请求过于频繁，请稍后再试");

  current_ad_type_ = ad_type;
  is_ad_ready_for_show_ = false;
  is_ad_loading_ = true;
  set_sharing(code, true, false);
  clear_other_codes(code);
  last_load_at_[code] = now;
  count(ad_type, "request");

  // Timers remember their load's number; a newer load or a cancel raises it, and an old timer then
  // finds a mismatch and does nothing.
  const std::uint64_t number = ++load_number_;
  if (!plugin_mode()) {
    game_.scheduler().after(SIMULATED_LOAD, guarded([this, number] {
      if (number == load_number_ && is_ad_loading_) on_load_finished();
    }));
    return;
  }
  game_.scheduler().cancel(load_timer_);
  // Without a limit, a plugin that reports neither success nor failure would leave is_ad_loading_
  // set and block later loads.
  load_timer_ = game_.scheduler().after(LOAD_REPORT_LIMIT_SECONDS, guarded([this, number] {
    if (number == load_number_ && is_ad_loading_) on_load_failed(-1, "广告加载超时");
  }));
  plugin_->call(ad_plugin::LOAD_REWARDED,
                Value{{"code_id", code}, {"amount", 1}, {"reward_name", flow_.reward_name}});
}

// Shared by the plugin's report and the simulated timer.
void AdManager::on_load_finished() {
  game_.scheduler().cancel(load_timer_);
  is_ad_loading_ = false;
  is_ad_ready_for_show_ = true;
  ad_loaded_time_ = game_.scheduler().now();
  current_loaded_ad_type_ = current_ad_type_;
  const std::string code = code_id(current_ad_type_);
  set_sharing(code, false, true);
  clear_other_codes(code);
  count(current_loaded_ad_type_, "loaded");
  ad_loaded.emit(current_loaded_ad_type_);
  // An active flow shows its ad at once, while one loaded without a flow stays ready for later.
  // show_reward_ad has just stored why it refused, and that becomes the flow's reason.
  if (flow_.active && !show_reward_ad(current_loaded_ad_type_))
    finish_flow_failure(last_show_failure_.empty() ? "show_failed" : last_show_failure_);
}

void AdManager::on_load_failed(int code, const std::string& message) {
  // No automatic reload: MAX_LOAD_RETRIES is 0.
  game_.scheduler().cancel(load_timer_);
  // The state is cleared before the signal goes out, so listeners see the load as over.
  is_ad_loading_ = false;
  is_ad_ready_for_show_ = false;
  set_sharing(code_id(current_ad_type_), false, false);
  count(current_ad_type_, "load_failed");
  game_.log().infof("广告加载失败: %d %s", code, message);
  ad_load_failed.emit(current_ad_type_, code, message);
  finish_flow_failure("load_failed");
}

// Uses plugin_ unchecked, so callers must have tested plugin_mode() first.
bool AdManager::plugin_ready() {
  return answers_yes(plugin_->call(ad_plugin::IS_READY, Value::object()));
}

// Readiness goes by code id: an ad loaded for one type is also ready for another type with the
// same code. This is not a pure query, since finding an expired ad clears its state.
bool AdManager::is_ad_ready(const std::string& ad_type) {
  const std::string type = type_or_latest(ad_type);
  const std::string code = code_id(type);
  if (code.empty()) return false;
  bool any_ready = false;
  for (const auto& [t, s] : slots_) any_ready = any_ready || (s.ready && code_id(t) == code);
  if (!any_ready) return false;
  if (code_expired(code)) {
    is_ad_ready_for_show_ = false;
    ad_loaded_time_.reset();
    if (!current_loaded_ad_type_.empty()) set_sharing(code_id(current_loaded_ad_type_), false, false);
    current_loaded_ad_type_.clear();
    return false;
  }
  // The slots only record what was last reported; in plugin mode the plugin has the last word.
  return plugin_mode() ? plugin_ready() : is_ad_ready_for_show_;
}

void AdManager::cancel_current_load(const std::string& ad_type) {
  if (!is_ad_loading_ && !is_ad_ready_for_show_) return;
  is_ad_loading_ = false;
  is_ad_ready_for_show_ = false;
  load_retry_count_ = 0;
  // Makes timers of the dropped load stale. A late report from it is ignored because
  // is_ad_loading_ is already false.
  ++load_number_;
  game_.scheduler().cancel(load_timer_);
  // Read before the names are cleared below, since an empty ad_type takes its code from
  // current_ad_type_.
  const std::string code = code_id(ad_type.empty() ? current_ad_type_ : ad_type);
  if (ad_type.empty() || ad_type == current_ad_type_) {
    current_ad_type_.clear();
    current_loaded_ad_type_.clear();
    current_showing_ad_type_.clear();
  }
  set_sharing(code, false, false);
}

// --- showing ----------------------------------------------------------------------------------

bool AdManager::show_reward_ad(const std::string& ad_type) {
  const std::string type = type_or_latest(ad_type);
  count(type, "show_attempt");
  // A failed show returns false without ending the flow; the caller decides.
  // continue_flow_initialised loads a fresh ad, on_load_finished gives up.
  auto failed = [this, &type](const std::string& message) {
    count(type, "show_failed");
    last_show_failure_ = message;
    ad_show_failed.emit(type, message);
    return false;
  };
  if (!is_ad_ready(type)) return failed("广告未准备好");
  current_showing_ad_type_ = type;
  // Speaks through signals alone and leaves flow_ untouched: shown at 0, rewarded at 2.0, closed
  // at 2.5 seconds.
  if (!plugin_mode()) {
    // The simulated video: shown, rewarded two seconds later, closed.
    ad_shown.emit();
    game_.scheduler().after(SIMULATED_REWARD_AFTER, guarded([this] {
      ad_reward_earned.emit(current_ad_type_);
      game_.scheduler().after(SIMULATED_CLOSE_AFTER, guarded([this] {
        is_ad_ready_for_show_ = false;
        ad_closed.emit(current_ad_type_);
      }));
    }));
    return true;
  }
  if (!plugin_ready()) return failed("广告未准备好");
  if (!answers_yes(plugin_->call(ad_plugin::SHOW_REWARDED, Value::object()))) return failed("原生展示失败");
  // Opens the gate in on_plugin_report for this show's reports; it stays open until end_show.
  show_in_progress_ = true;
  const std::uint64_t number = ++show_number_;
  game_.scheduler().cancel(show_timer_);
  // Ends a show whose closing or failure is not reported in time. The number ties the timer to
  // this show, as with loads.
  show_timer_ = game_.scheduler().after(SHOW_REPORT_LIMIT_SECONDS, guarded([this, number] {
    if (number == show_number_ && show_in_progress_) on_show_timed_out();
  }));
  return true;
}

// An ad is spent once its show is over, so its code is no longer ready and the next flow has to
// load again.
void AdManager::end_show() {
  show_in_progress_ = false;
  game_.scheduler().cancel(show_timer_);
  is_showing_ad_ = false;
  is_ad_ready_for_show_ = false;
  // Taken before the names are cleared, because it decides which code is reset.
  const std::string type = type_or_latest(current_showing_ad_type_);
  set_sharing(code_id(type), false, false);
  current_loaded_ad_type_.clear();
  current_showing_ad_type_.clear();
}

void AdManager::on_show_timed_out() {
  game_.log().info("广告播放超时");
  end_show();
  ad_error.emit("广告播放超时");
  // Does nothing for a flow whose reward was already reported, as that ended it.
  finish_flow_failure("play_error");
}

// --- the plugin's reports -----------------------------------------------------------------------

void AdManager::on_plugin_report(const std::string& report, const Value& args) {
  namespace p = ad_plugin;
  // A report only counts for what is under way; a late or repeated one from
  // something already over is dropped.
  if (report == p::INITIALIZED || report == p::INIT_FAILED) {
    // The time limit in call_initialize leaves is_initializing_ set, so an answer arriving after
    // it is still accepted.
    if (is_initializing_) on_init_finished(report == p::INITIALIZED, report_code(args), report_message(args));
  } else if (report == p::LOADED || report == p::LOAD_FAILED) {
    // A time-out or a cancel has already cleared this flag, so a late answer cannot revive the
    // load.
    if (!is_ad_loading_) return;
    if (report == p::LOADED) on_load_finished();
    else on_load_failed(report_code(args), report_message(args));
  } else if (report == p::TRACKING_FINISHED) {
    // Only sets the flag; the poll in run_tracking_checks picks it up at its next check and moves
    // on.
    tracking_finished_ = true;
  } else if (report == p::NETWORK_READY) {
    network_ready_ = true;
  } else if (show_in_progress_) {
    on_show_report(report, args);
  } else {
    game_.log().infof("忽略广告插件的报告: %s", report);
  }
}

void AdManager::on_show_report(const std::string& report, const Value& args) {
  namespace p = ad_plugin;
  // Copied first, because end_show clears the names and the counts and signals after it still need
  // the type.
  const std::string type = type_or_latest(current_showing_ad_type_);
  if (report == p::SHOWN) {
    is_showing_ad_ = true;
    count(type, "show_success");
    ad_shown.emit();
  } else if (report == p::REWARD_EARNED) {
    count(type, "rewarded");
    ad_reward_earned.emit(type);
    // The reward ends the flow, not the show: show_in_progress_ stays set, so the closing report
    // still gets through and is counted.
    finish_flow_success();
  } else if (report == p::REWARD_FAILED) {
    ad_reward_failed.emit();
    finish_flow_failure("reward_failed");
  } else if (report == p::SKIPPED) {
    ad_skipped.emit();
    // The flow fails here, but the show's state is kept until the closing report or the time limit
    // clears it.
    finish_flow_failure("skipped");
  } else if (report == p::ERROR) {
    ad_error.emit(report_message(args));
    finish_flow_failure("play_error");
  } else if (report == p::SHOW_FAILED) {
    end_show();
    count(type, "show_failed");
    const std::string message = report_message(args);
    ad_show_failed.emit(type, message);
    // The plugin's own message, when it has one, becomes the reason handed to on_fail.
    finish_flow_failure(message.empty() ? "show_failed" : message);
  } else if (report == p::CLOSED) {
    end_show();
    count(type, "closed");
    ad_closed.emit(type);
    // Fails a flow still waiting for its reward; one ended by REWARD_EARNED is no longer active.
    finish_flow_failure("closed_without_reward");
  }
}

}  // namespace veltrano
