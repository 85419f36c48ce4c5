#include "game/core/game.h"

namespace veltrano {

Game::Game(GameOptions options)
    : options_(std::move(options)),
      rng_(options_.seed),
      resources_(options_.assets_dir),
      user_files_(options_.in_memory_user_files ? engine::UserFiles::in_memory()
                                                : engine::UserFiles(options_.data_dir)),
      content_cache_(options_.content_cache
                         ? options_.content_cache
                         : std::make_shared<engine::ContentCache>(engine::ContentCache::Keeps::nothing)) {}

Game::~Game() {
  // Services may still use one another while they go: free the late ones
  // first, the catalogue last.
  ad_manager_.clear();
  popups_ = nullptr;
  tips_manager_.clear();
  ending_manager_.clear();
  student_union_manager_.clear();
  npc_manager_.clear();
  time_manager_.clear();
  random_event_manager_.clear();
  achievement_manager_.clear();
  internship_manager_.clear();
  global_.clear();
  event_manager_.clear();
  game_data_.clear();
  data_manager_.clear();
}

}  // namespace veltrano
