#pragma once
// Attribute keys of the student, with the display names the game's own tables
// use. The same Chinese names identify attributes inside content files.
#include <array>
#include <string_view>

namespace veltrano {

struct AttrName {
  std::string_view key;
  std::string_view name;
};

inline constexpr std::array<AttrName, 8> BASIC_ATTRS{{
    {"meili", "魅力"}, {"tizhi", "体质"}, {"zhishang", "智商"}, {"qingshang", "情商"},
    {"yongqi", "勇气"}, {"shenmei", "审美"}, {"ganshou", "感受"}, {"pinde", "品德"},
}};
inline constexpr std::array<AttrName, 8> SKILL_ATTRS{{
    {"sheji", "设计"}, {"yinyue", "音乐"}, {"jisuanji", "计算机"}, {"guanli", "管理"},
    {"yundong", "运动"}, {"biaoyan", "表演"}, {"xiezuo", "写作"}, {"waiyu", "外语"},
}};
inline constexpr std::array<AttrName, 16> ALL_ATTRS{{
    {"meili", "魅力"}, {"tizhi", "体质"}, {"zhishang", "智商"}, {"qingshang", "情商"},
    {"yongqi", "勇气"}, {"shenmei", "审美"}, {"ganshou", "感受"}, {"pinde", "品德"},
    {"sheji", "设计"}, {"yinyue", "音乐"}, {"jisuanji", "计算机"}, {"guanli", "管理"},
    {"yundong", "运动"}, {"biaoyan", "表演"}, {"xiezuo", "写作"}, {"waiyu", "外语"},
}};
inline constexpr std::array<AttrName, 6> OTHER_ATTRS{{
    {"money", "金钱"}, {"energy", "行动点"}, {"health", "健康"},
    {"feeling", "心情"}, {"reputation", "声望"}, {"tired", "疲劳"},
}};

// Pinyin key of a Chinese attribute name of the 16 attributes, "" if none.
std::string_view attr_key_of_name(std::string_view name);
// Chinese name of any of the 22 keys, "" if none.
std::string_view attr_name_of_key(std::string_view key);
bool is_attr_key(std::string_view key);
bool is_other_attr_key(std::string_view key);

}  // namespace veltrano
