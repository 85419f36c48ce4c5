#pragma once
// The game as it starts: every standard service, the game window as its
// hosts, the first frame run and the main menu open, on a data directory of
// the test's choosing. Frames are ticked by hand.
#include <QApplication>
#include <QWidget>

#include <filesystem>
#include <memory>

#include "game/game.h"
#include "support/fake_audio.h"
#include "ui/game_window.h"

namespace veltrano::test {

class MenuWindow {
 public:
  explicit MenuWindow(const std::filesystem::path& data_dir);
  ~MenuWindow();

  Game& game() { return *game_; }
  QWidget* stage() { return window_->stage(); }
  void frames(int n = 2);
  // The visible widget of that name on the stage, or null.
  template <typename W = QWidget>
  W* find(const char* name) {
    for (W* w : stage()->findChildren<W*>(QString::fromUtf8(name)))
      if (w->isVisible()) return w;
    return nullptr;
  }
  void click(QWidget* widget);
  // Saved to $VELTRANO_SHOTS when it is set.
  void save_shot(const char* name);

 private:
  fakes::FakeAudio audio_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<ui::GameWindow> window_;
};

}  // namespace veltrano::test
