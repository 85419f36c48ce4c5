#pragma once
// What the ending screen tells about a finished run: the story of the four
// years, line by line, and the one-page transcript with the life evaluation.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/value.h"

namespace veltrano {

class Game;

namespace engine {
class Rng;
}

namespace endings {

inline constexpr int TOTAL_SEMESTERS = 8;
inline constexpr int COURSES_PER_SEMESTER = 5;
inline constexpr int TOTAL_EXPECTED_COURSES = TOTAL_SEMESTERS * COURSES_PER_SEMESTER;

// The lines of the story: the trigger text alone for a dropout, else the
// eight lines of a graduation.
std::vector<std::string> story_lines(const Game& game, const Value& ending);

struct BestSkill {
  std::string name;
  long long value = 0;
};
// The highest skill; the earliest skill wins a tie, 设计 when all are 0.
BestSkill best_skill(const Value& attrs);
// The transcript's specialty: the best skill, or "无" while every skill is 0.
std::string specialty(const Value& attrs);
// "S" to "D" from the highest of the sixteen attributes.
std::string career_rank(const Value& attrs);
// "外挂人生", "精彩人生" or "平凡人生" from the sum of the sixteen attributes.
std::string life_evaluation(const Value& attrs);
// Courses never taken count as failed too: the expected courses minus the
// passed ones.
int failed_courses(const Value& transcript_history);
// The annual income shown: drawn from the ending's salary band in steps of
// 1000, the band's text itself when it is not a band, or drawn for the
// career rank when the ending has none.
std::string income_shown(const Value& ending, const std::string& rank, engine::Rng& rng);

struct Portrait {
  std::string body;  // "b_body" or "g_body"
  Value outfits = Value::object();
};
struct TranscriptCard {
  // Label and value of each field, in the order of the two-column grid.
  std::vector<std::pair<std::string, std::string>> fields;
  std::string reward_line;
  Portrait player;
  std::optional<Portrait> partner;  // the soul mate's, when there is one
  // "label" + two blanks + value.
  std::vector<std::string> field_texts() const;
};
TranscriptCard make_transcript_card(Game& game, const Value& ending);

}  // namespace endings
}  // namespace veltrano
