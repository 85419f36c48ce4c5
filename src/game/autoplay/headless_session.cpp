/*
 * Wires a game to a windowless host and steps its scheduler by hand.
 */
#include "game/autoplay/headless_session.h"

#include <cmath>

#include "game/flows/game_setup.h"

namespace veltrano {

HeadlessSession::HeadlessSession(GameOptions options) : game_(std::make_unique<Game>(std::move(options))) {
  Game& game = *game_;
  host_.set_screen_factory([&game](const std::string& name) { return game.screens().make(game, name); });
  game.set_popup_host(&host_);
  game.set_screen_host(&host_);
  install_standard_services(game);
  start_services(game);
}

HeadlessSession::~HeadlessSession() {
  // The factory holds a reference to the game, so it goes first, then the open screen, then the
  // game.
  host_.set_screen_factory(nullptr);
  host_.change_screen("");
  game_.reset();
}

void HeadlessSession::run_frames(int frames) {
  for (int i = 0; i < frames; ++i) game_->scheduler().tick();
}

void HeadlessSession::wait(double seconds) {
  // Part frames round up: 0.26 s is 15.6, so 16 frames.
  run_frames(static_cast<int>(std::ceil(seconds * 60.0 - 1e-9)));
}

}  // namespace veltrano
