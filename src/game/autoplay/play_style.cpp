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

// What an aim builds, and what it keeps low, the most important first: the
// attributes of the better-paid endings within its reach (finance and
// teaching from the mind and management, the screen from charm and acting,
// design, computing, languages). The partner's ending asks for warmth and
// feeling, the union's for warmth, good character and reputation, the
// researcher's for the mind.
struct Aim {
  Keys builds, avoids;
};

constexpr std::string_view ROMANTIC_BUILDS[] = {"qingshang", "ganshou"};
constexpr std::string_view ROMANTIC_AVOIDS[] = {"zhishang", "guanli", "meili", "biaoyan", "sheji", "jisuanji", "waiyu"};
constexpr std::string_view ORGANISER_BUILDS[] = {"qingshang", "pinde"};
constexpr std::string_view ORGANISER_AVOIDS[] = {"zhishang", "guanli", "sheji", "biaoyan", "meili"};
constexpr std::string_view SCHOLAR_BUILDS[] = {"zhishang"};
constexpr std::string_view SCHOLAR_AVOIDS[] = {"jisuanji", "biaoyan", "meili"};

Aim aim_of(PlayStyle style) {
  switch (style) {
    case PlayStyle::Romantic:
      return {ROMANTIC_BUILDS, ROMANTIC_AVOIDS};
    case PlayStyle::Organiser:
      return {ORGANISER_BUILDS, ORGANISER_AVOIDS};
    case PlayStyle::Scholar:
      return {SCHOLAR_BUILDS, SCHOLAR_AVOIDS};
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

bool builds(PlayStyle style, std::string_view attribute) { return among(aim_of(style).builds, attribute); }

int course_appeal(PlayStyle style, std::string_view raised, std::string_view lowered) {
  const Aim aim = aim_of(style);
  int appeal = 0;
  if (among(aim.builds, raised)) appeal += 2;
  // Raising the most avoided attribute is the worst.
  if (!aim.avoids.empty() && raised == aim.avoids.front()) appeal -= 3;
  else if (among(aim.avoids, raised)) appeal -= 2;
  if (among(aim.avoids, lowered)) appeal += 1;
  if (among(aim.builds, lowered)) appeal -= 1;
  return appeal;
}

}  // namespace veltrano
