/*
 * Looks up clubs and works out the weekly competition: whose turn it is, how strong the opponents
 * are and where a score places among theirs.
 */
#include "game/organisations/clubs.h"

#include <algorithm>

namespace veltrano {

const Club* find_club(std::string_view name) {
  for (const Club& club : CLUB_CONFIG)
    if (club.name == name) return &club;
  return nullptr;
}

const ClubCompetition& competition_of_week(int week) {
  const int count = static_cast<int>(ACTIVITIES.size());
  // Adding count before the second modulo keeps the index valid for weeks below 1: weeks 1 and 4
  // give 0, week 0 gives 2.
  const int index = ((week - 1) % count + count) % count;
  return ACTIVITIES[static_cast<std::size_t>(index)];
}

double calculate_opponent_strength_range(int week) { return 100.0 + 12.0 * week; }

std::string_view strength_label(double strength, long long skill) {
  const double player = static_cast<double>(skill);
  // At skill 100, strengths from 80 to 120 count as even.
  if (strength > 1.2 * player) return "不容小觑";
  if (strength < 0.8 * player) return "稍逊一筹";
  return "旗鼓相当";
}

int competition_rank(long long player_score, const std::vector<long long>& opponent_scores) {
  const auto stronger = std::count_if(opponent_scores.begin(), opponent_scores.end(),
                                      [player_score](long long score) { return score > player_score; });
  return 1 + static_cast<int>(stronger);
}

}  // namespace veltrano
