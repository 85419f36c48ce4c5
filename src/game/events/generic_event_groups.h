#pragma once
// Names of generic events that the rules treat alike.
#include <algorithm>
#include <array>
#include <string_view>

namespace veltrano::generic_events {

// Refused to a sick student.
inline constexpr std::array<std::string_view, 22> SICK_BLOCKED{
    "勤工俭学", "食堂勤工俭学", "兼职", "运动", "公益活动", "实习", "游玩", "看演唱会",
    "看比赛", "看艺术展", "看演出", "学习绘画", "学习唱歌", "学习计算机", "学习写作", "外语角",
    "写代码", "画画", "上网", "玩游戏", "看视频", "写作"};
// Charge exactly 200 themselves; the data's money is only a marker.
inline constexpr std::array<std::string_view, 2> BEAUTY_OR_MASSAGE{"美容", "按摩"};
// Cost 200, charged by the event unless the caller already charged it.
inline constexpr std::array<std::string_view, 9> PAID_200{
    "学习绘画", "学习唱歌", "学习计算机", "学习写作", "看艺术展", "看演出", "游玩", "看比赛", "看演唱会"};
inline constexpr std::array<std::string_view, 4> TRAINING{"学习绘画", "学习唱歌", "学习计算机", "学习写作"};
// Generic events by name that still open their own screens.
inline constexpr std::array<std::string_view, 3> ALWAYS_SPECIAL{"举办活动", "参加活动", "购物"};
// Paid for the size of attribute gains; the concert is charged but not here.
inline constexpr std::array<std::string_view, 10> PAID{
    "美容", "按摩", "学习绘画", "学习唱歌", "学习计算机", "学习写作", "看艺术展", "看演出", "游玩", "看比赛"};
// Pastimes at the computer tire less.
inline constexpr std::array<std::string_view, 6> LIGHT_FATIGUE{"写代码", "画画", "上网", "玩游戏", "看视频", "写作"};

template <std::size_t N>
bool in(const std::array<std::string_view, N>& group, std::string_view name) {
  return std::find(group.begin(), group.end(), name) != group.end();
}

}  // namespace veltrano::generic_events
