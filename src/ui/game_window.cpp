#include "ui/game_window.h"

#include "game/ads/ad_manager.h"
#include "game/core/game.h"
#include "game/state/audio_settings.h"
#include "ui/framework/click_sound_hook.h"
#include "ui/standard_views.h"

namespace veltrano::ui {

GameWindow::GameWindow(Game& game, QWidget* parent)
    : StageView(parent), game_(game), assets_(game.resources().root()), context_{game, assets_, views_} {
  register_standard_views(views_);
  host_ = std::make_unique<QtHost>(context_, stage());
  host_->watch_keys(this);
  game_.set_popup_host(host_.get());
  game_.set_screen_host(host_.get());
  clicks_ = std::make_unique<ClickSoundHook>([this] {
    // An ad being prepared or shown has the sound to itself.
    if (const AdManager* ads = game_.ad_manager(); ads && ads->should_suppress_ui_sfx()) return;
    audio::play_click(game_);
  });
}

GameWindow::~GameWindow() {
  frames_.stop();
  clicks_.reset();
  if (game_.popup_host() == host_.get()) game_.set_popup_host(nullptr);
  if (game_.screen_host() == host_.get()) game_.set_screen_host(nullptr);
  host_.reset();
}

void GameWindow::start_frames() {
  frame_clock_.start();
  connect(&frames_, &QTimer::timeout, this, [this] { game_.scheduler().tick(frame_clock_.restart() / 1000.0); });
  frames_.start(1000 / 60);
}

}  // namespace veltrano::ui
