#include "game/state/life_philosophy.h"

#include "game/core/game.h"
#include "game/state/global.h"

namespace veltrano {

bool LifePhilosophyManager::is_active(const Game& game, std::string_view option_id) {
  const Global* global = game.global();
  if (!global) return false;
  const Value& choices = get(global->game_data.player_basic_attrs, "life_philosophy");
  if (!choices.is_object()) return false;
  for (auto& [group, chosen] : choices.items())
    if (chosen.is_string() && chosen.get<std::string>() == option_id) return true;
  return false;
}

}  // namespace veltrano
