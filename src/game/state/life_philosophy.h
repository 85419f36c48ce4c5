#pragma once
// Life philosophies: permanent choices of a run, stored in the save record's
// player data under `life_philosophy` (group index as text -> option id).
#include <string_view>

namespace veltrano {

class Game;

class LifePhilosophyManager {
 public:
  static bool is_active(const Game& game, std::string_view option_id);
};

}  // namespace veltrano
