#pragma once
// The screens that rules of many areas go back to, and the popups that
// areas below their owner open, by name. Each such model takes its NAME
// from here; every other screen and popup keeps its name in its own
// model's NAME.
namespace veltrano::screen_names {

inline constexpr const char* MAIN_MENU = "begin";
inline constexpr const char* MAIN = "main";
// An event result (the shop's receipt opens it from below the events).
inline constexpr const char* EVENT_TIP = "event_tip";

}  // namespace veltrano::screen_names
