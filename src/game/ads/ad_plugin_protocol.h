#pragma once
// What the rewarded-ad service says to a rewarded-video plugin and what it
// listens for. Every plugin is compiled into the game (our own stub on the
// desktop, a scripted one for tests and the console); none is ever loaded
// from a file.
namespace veltrano::ad_plugin {

// Methods. The optional ones are called only when the plugin has them.
inline constexpr const char* INITIALIZE = "initialize";              // {app_id, app_name, debug}
inline constexpr const char* LOAD_REWARDED = "load_rewarded_ad";     // {code_id, amount, reward_name}
inline constexpr const char* IS_READY = "is_ready";                  // -> bool: a loaded ad can be shown now
inline constexpr const char* SHOW_REWARDED = "show_rewarded_ad";     // -> bool: the show started
inline constexpr const char* SET_BACKGROUND = "set_background";      // {paused}; optional
inline constexpr const char* REQUEST_TRACKING = "request_tracking";  // optional, iOS
inline constexpr const char* CHECK_NETWORK = "check_network";        // optional, iOS
inline constexpr const char* ASKS_FOR_CONSENT = "asks_for_consent";  // -> bool; optional

// Reports, with their arguments.
inline constexpr const char* INITIALIZED = "initialized";
inline constexpr const char* INIT_FAILED = "init_failed";  // {code, message}
inline constexpr const char* LOADED = "loaded";
inline constexpr const char* LOAD_FAILED = "load_failed";  // {code, message}
inline constexpr const char* SHOWN = "shown";
inline constexpr const char* REWARD_EARNED = "reward_earned";
inline constexpr const char* REWARD_FAILED = "reward_failed";
inline constexpr const char* SKIPPED = "skipped";
inline constexpr const char* ERROR = "error";              // {message}
inline constexpr const char* SHOW_FAILED = "show_failed";  // {message}
inline constexpr const char* CLOSED = "closed";
inline constexpr const char* TRACKING_FINISHED = "tracking_finished";  // {status}
inline constexpr const char* NETWORK_READY = "network_ready";

}  // namespace veltrano::ad_plugin
