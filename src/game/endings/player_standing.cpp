/*
 * Reads single facts about the player from the run's state and from the internship and student
 * services. Absent data turns into a neutral answer (0, an empty string, level 1 or no soul mate),
 * so callers need not test whether a service exists.
 */
#include "game/endings/player_standing.h"

#include <array>
#include <string_view>
#include <utility>

#include "game/career/internship_manager.h"
#include "game/core/game.h"
#include "game/people/npc_manager.h"
#include "game/state/global.h"

namespace veltrano::endings {

namespace {

constexpr std::array<std::pair<std::string_view, int>, 5> SCHOOL_LEVELS{{
    {"双一流", 5}, {"普通一本", 4}, {"二本", 3}, {"三本", 2}, {"专科", 1}}};

}  // namespace

int union_position_value(const Global& global) {
  // Membership is tested before the position, so a position still stored for a non-member gives 0,
  // while a member without one counts as 1.
  if (!get_bool(global.student_union_data, "joined", false)) return 0;
  return static_cast<int>(get_int(global.student_union_data, "position", 0)) + 1;
}

int school_level(const std::string& category) {
  for (const auto& [name, level] : SCHOOL_LEVELS)
    if (name == category) return level;
  return 1;
}

std::string internship_ending_name(const Game& game) {
  const InternshipManager* internships = game.internship_manager();
  return internships ? internships->get_internship_ending_name() : "";
}

std::string internship_position(const Global& global) {
  return get_str(get(global.internship_data, "current_job"), "position", "");
}

std::optional<SoulMate> find_soul_mate(const Game& game) {
  const NPCManager* npcs = game.npc_manager();
  const NPCData* mate = npcs ? npcs->soul_mate() : nullptr;
  if (!mate) return std::nullopt;
  // The result holds its own values, so it does not depend on the roster's record afterwards.
  return SoulMate{mate->name, mate->gender, mate->face()};
}

}  // namespace veltrano::endings
