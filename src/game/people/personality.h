#pragma once
// The four personalities of the other students and what each says when the
// player confesses, is turned down, or breaks up.
#include <array>
#include <string_view>

namespace veltrano {

struct Personality {
  std::string_view name;
  std::string_view confess_success;
  std::string_view confess_fail;
  std::string_view breakup;
};

inline constexpr std::string_view PERSONALITY_GENTLE = "温柔治愈型";
inline constexpr std::string_view PERSONALITY_COOL = "高冷傲娇型";
inline constexpr std::string_view PERSONALITY_SUNNY = "阳光开朗型";
inline constexpr std::string_view PERSONALITY_MATURE = "成熟稳重型";

extern const std::array<Personality, 4> PERSONALITIES;

bool is_personality(std::string_view name);
// The texts of a personality; an unknown one speaks as the gentle type.
const Personality& personality_texts(std::string_view name);

}  // namespace veltrano
