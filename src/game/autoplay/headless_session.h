#pragma once
// A game without a window: the Game with every standard service, a headless
// screen and popup host whose screens come from the game's screen registry,
// and frames advanced by hand. The sim, the console and the autoplay tests
// play through it.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/headless_host.h"
#include "game/core/game.h"

namespace veltrano {

class HeadlessSession {
 public:
  explicit HeadlessSession(GameOptions options);
  HeadlessSession(const std::filesystem::path& assets_dir, const std::filesystem::path& data_dir, std::uint64_t seed)
      : HeadlessSession(GameOptions{assets_dir, data_dir, seed}) {}
  // The screen's model goes before the game it refers to.
  ~HeadlessSession();

  Game& game() { return *game_; }
  engine::HeadlessHost& host() { return host_; }
  void run_frames(int frames);
  // Advances the clock by `seconds` in frames of 1/60 s.
  void wait(double seconds);

 private:
  engine::HeadlessHost host_;
  std::unique_ptr<Game> game_;
};

}  // namespace veltrano
