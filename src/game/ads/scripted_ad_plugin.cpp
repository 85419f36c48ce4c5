/*
 * Plays the part of an ad plugin by turning each call into timed reports on the scheduler. The
 * outcome decides which reports are sent; a load must have reported success before a show will
 * start. The methods called are recorded along the way.
 */
#include "game/ads/scripted_ad_plugin.h"

#include <array>
#include <utility>

#include "game/ads/ad_plugin_protocol.h"

namespace veltrano {

namespace {

constexpr std::array<std::pair<std::string_view, ScriptedAdPlugin::Outcome>, 6> OUTCOME_WORDS{{
    {"reward", ScriptedAdPlugin::Outcome::REWARD},
    {"close", ScriptedAdPlugin::Outcome::CLOSE_EARLY},
    {"load_fail", ScriptedAdPlugin::Outcome::LOAD_FAILURE},
    {"silent_load", ScriptedAdPlugin::Outcome::SILENT_LOAD},
    {"silent_show", ScriptedAdPlugin::Outcome::SILENT_SHOW},
    {"silent", ScriptedAdPlugin::Outcome::SILENT},
}};

}  // namespace

std::optional<ScriptedAdPlugin::Outcome> ScriptedAdPlugin::outcome_named(std::string_view word) {
  for (const auto& [name, outcome] : OUTCOME_WORDS)
    if (name == word) return outcome;
  return std::nullopt;
}

// Written by hand, so a word added to OUTCOME_WORDS must be added here too.
const char* ScriptedAdPlugin::outcome_words() { return "reward, close, load_fail, silent_load, silent_show, silent"; }

AdSettings ScriptedAdPlugin::settings() {
  AdSettings::PlatformIds ids{"scripted-app", {{AdSettings::DEFAULT_TYPE, "scripted-unit"}}};
  return AdSettings(ids, ids);
}

ScriptedAdPlugin::ScriptedAdPlugin(engine::Scheduler& scheduler, Outcome outcome)
    : scheduler_(scheduler), outcome_(outcome) {}

bool ScriptedAdPlugin::has_method(const std::string& method) const {
  namespace p = ad_plugin;
  for (const char* known : {p::INITIALIZE, p::LOAD_REWARDED, p::IS_READY, p::SHOW_REWARDED, p::SET_BACKGROUND,
                            p::REQUEST_TRACKING, p::CHECK_NETWORK, p::ASKS_FOR_CONSENT})
    if (method == known) return true;
  return false;
}

Value ScriptedAdPlugin::call(const std::string& method, const Value&) {
  namespace p = ad_plugin;
  calls_.push_back(method);
  const bool silent = outcome_ == Outcome::SILENT;
  if (method == p::INITIALIZE && !silent) send_later(0.0, p::INITIALIZED);
  if (method == p::REQUEST_TRACKING && !silent) send_later(0.0, p::TRACKING_FINISHED, Value{{"status", 3}});
  if (method == p::CHECK_NETWORK && !silent) send_later(0.0, p::NETWORK_READY);
  if (method == p::LOAD_REWARDED) {
    // The outcome is read when the load is asked for; a later set_outcome does not change a report
    // already on its way.
    if (outcome_ == Outcome::LOAD_FAILURE)
      send_later(LOAD_SECONDS, p::LOAD_FAILED, Value{{"code", 3}, {"message", "暂无可播放的广告"}});
    else if (outcome_ != Outcome::SILENT_LOAD && !silent)
      send_later(LOAD_SECONDS, p::LOADED);
  }
  if (method == p::IS_READY) return ready_;
  if (method == p::SHOW_REWARDED) return show();
  if (method == p::ASKS_FOR_CONSENT) return true;
  return Value();
}

bool ScriptedAdPlugin::show() {
  if (!ready_) return false;
  // One load pays for one show; the next show is refused until another LOADED is sent.
  ready_ = false;
  namespace p = ad_plugin;
  if (outcome_ == Outcome::SILENT) return true;
  send_later(0.0, p::SHOWN);
  // Closing early comes at 1.0 s with no reward before it. With REWARD the reward comes at 2.0 s
  // and the close at 2.5 s. SILENT_SHOW matches neither branch and ends with SHOWN.
  if (outcome_ == Outcome::CLOSE_EARLY) send_later(REWARD_AFTER / 2, p::CLOSED);
  if (outcome_ == Outcome::REWARD) {
    send_later(REWARD_AFTER, p::REWARD_EARNED);
    send_later(REWARD_AFTER + CLOSE_AFTER, p::CLOSED);
  }
  return true;
}

void ScriptedAdPlugin::send(const std::string& report_name, const Value& args) {
  // The flag is set before the listener hears of it, so a listener that asks IS_READY or shows the
  // ad from inside the report succeeds.
  if (report_name == ad_plugin::LOADED) ready_ = true;
  if (report) report(report_name, args);
}

void ScriptedAdPlugin::send_later(double seconds, std::string report_name, Value args) {
  // The timer holds only a weak reference, so a report that falls due after the plugin is gone is
  // dropped and the dangling pointer is never used.
  scheduler_.after(seconds, [alive = std::weak_ptr<int>(alive_), this, report_name = std::move(report_name),
                             args = std::move(args)] {
    if (alive.lock()) send(report_name, args);
  });
}

}  // namespace veltrano
