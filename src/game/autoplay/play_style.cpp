#include "game/autoplay/play_style.h"

#include <algorithm>
#include <span>

#include "engine/rng.h"

namespace veltrano {

namespace {

using Keys = std::span<const std::string_view>;

bool among(Keys keys, std::string_view attribute) {
  return std::find(keys.begin(), keys.end(), attribute) != keys.end();
}

// What each aim builds: the partner's ending asks for warmth and feeling,
// the union's for warmth, good character and reputation, the researcher's
// for the mind.
Keys built_by(PlayStyle style) {
  static constexpr std::string_view ROMANTIC[] = {"qingshang", "ganshou"};
  static constexpr std::string_view ORGANISER[] = {"qingshang", "pinde"};
  static constexpr std::string_view SCHOLAR[] = {"zhishang"};
  switch (style) {
    case PlayStyle::Romantic:
      return ROMANTIC;
    case PlayStyle::Organiser:
      return ORGANISER;
    case PlayStyle::Scholar:
      return SCHOLAR;
    case PlayStyle::AllRounder:
      break;
  }
  return {};
}

// What each aim keeps low, the most important first: the attributes of the
// better-paid endings within its reach (finance and teaching from the mind
// and management, the screen from charm and acting, design, computing,
// languages).
Keys avoided_by(PlayStyle style) {
  static constexpr std::string_view ROMANTIC[] = {"zhishang", "guanli", "meili", "biaoyan", "sheji", "jisuanji", "waiyu"};
  static constexpr std::string_view ORGANISER[] = {"zhishang", "guanli", "sheji", "biaoyan", "meili"};
  static constexpr std::string_view SCHOLAR[] = {"jisuanji", "biaoyan", "meili"};
  switch (style) {
    case PlayStyle::Romantic:
      return ROMANTIC;
    case PlayStyle::Organiser:
      return ORGANISER;
    case PlayStyle::Scholar:
      return SCHOLAR;
    case PlayStyle::AllRounder:
      break;
  }
  return {};
}

}  // namespace

PlayStyle draw_play_style(engine::Rng& rng) {
  const long long draw = rng.randi_range(0, 9);
  if (draw < 4) return PlayStyle::AllRounder;
  if (draw < 6) return PlayStyle::Romantic;
  if (draw < 8) return PlayStyle::Organiser;
  return PlayStyle::Scholar;
}

std::string_view play_style_name(PlayStyle style) {
  switch (style) {
    case PlayStyle::Romantic:
      return "romantic";
    case PlayStyle::Organiser:
      return "organiser";
    case PlayStyle::Scholar:
      return "scholar";
    case PlayStyle::AllRounder:
      break;
  }
  return "all-rounder";
}

bool seeks_internships(PlayStyle style) { return style == PlayStyle::AllRounder; }

bool joins_union(PlayStyle style) { return style == PlayStyle::AllRounder || style == PlayStyle::Organiser; }

bool builds(PlayStyle style, std::string_view attribute) { return among(built_by(style), attribute); }

int course_appeal(PlayStyle style, std::string_view raised, std::string_view lowered) {
  int appeal = 0;
  if (among(built_by(style), raised)) appeal += 2;
  const Keys avoided = avoided_by(style);
  // Raising the most avoided attribute is the worst.
  if (!avoided.empty() && raised == avoided.front()) appeal -= 3;
  else if (among(avoided, raised)) appeal -= 2;
  if (among(avoided, lowered)) appeal += 1;
  if (among(built_by(style), lowered)) appeal -= 1;
  return appeal;
}

}  // namespace veltrano
