#pragma once
// The clubs a student may join, and the weekly club competition that any
// student may enter: its rotation of skills, the opponents who grow stronger
// every week, and the prizes by rank.
#include <array>
#include <string_view>
#include <vector>

namespace veltrano {

class Game;

struct Club {
  std::string_view name, skill, skill_name, practice_label;
};
inline constexpr std::array<Club, 3> CLUB_CONFIG{{
    {"动漫社", "sheji", "设计", "练习绘画"},
    {"音乐社", "yinyue", "音乐", "练习声乐"},
    {"篮球社", "yundong", "运动", "参与运动"},
}};
inline constexpr int CLUB_FEE = 300;
inline constexpr int CLUB_SKILL_NEEDED = 80;
inline constexpr int PRACTICE_MAX_COUNT = 3;

// The club of that name, or null.
const Club* find_club(std::string_view name);

struct ClubCompetition {
  std::string_view name, description, skill, skill_name;
};
inline constexpr std::array<ClubCompetition, 3> ACTIVITIES{{
    {"运动比拼", "与校内运动健将们一决高下，展示你的体能！", "yundong", "运动"},
    {"歌手小赛", "在舞台上展现你的歌喉，用音乐征服观众！", "yinyue", "音乐"},
    {"茶画会", "以画会友，现场创作与临摹，切磋设计与绘画技巧。", "sheji", "设计"},
}};
inline constexpr int COMPETITION_FEE = 300;

// The competition of an absolute week: they take turns, week after week.
const ClubCompetition& competition_of_week(int week);
// The opponents' strength in a week: 100 + 12 per week.
double calculate_opponent_strength_range(int week);
// "不容小觑", "稍逊一筹" or "旗鼓相当" for a player of that skill.
std::string_view strength_label(double strength, long long skill);
// 1 + the opponents scoring strictly more than the player.
int competition_rank(long long player_score, const std::vector<long long>& opponent_scores);

}  // namespace veltrano
