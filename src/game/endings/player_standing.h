#pragma once
// What the endings ask about the player beyond the attributes: the union
// position, the university's level, the internship, the soul mate. Each
// answer has one reading here, shared by the judgement and the ending screen.
#include <optional>
#include <string>

#include "engine/value.h"

namespace veltrano {

class Game;
class Global;

namespace endings {

// Union position on the endings' scale: the position plus one while a
// member (1 成员 … 5 主席), 0 for a student who is not one.
int union_position_value(const Global& global);

// Level of a university category: 双一流 5, 普通一本 4, 二本 3, 三本 2,
// 专科 1; a missing or unknown category counts as 专科.
int school_level(const std::string& category);

// The ending the internship service names for the current job (after
// enough works there), "" without the service.
std::string internship_ending_name(const Game& game);
// The position of the current internship job, "" without one.
std::string internship_position(const Global& global);

struct SoulMate {
  std::string name;
  std::string gender;  // "male" or "female"
  Value face_data = Value::object();
};
// The player's soul mate, if the roster of students names one.
std::optional<SoulMate> find_soul_mate(const Game& game);

}  // namespace endings
}  // namespace veltrano
