#pragma once
// The screens that rules of many areas go back to, by name. Each screen's
// model takes its NAME from here; every other screen and popup keeps its
// name in its own model's NAME.
namespace veltrano::screen_names {

inline constexpr const char* MAIN_MENU = "begin";
inline constexpr const char* MAIN = "main";

}  // namespace veltrano::screen_names
