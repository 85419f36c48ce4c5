#pragma once
// A new run on the main screen of a game window, with the services the
// campus uses, the shipped content and frames ticked by hand.
#include <QApplication>
#include <QWidget>

#include <filesystem>
#include <memory>

#include "game/game.h"
#include "ui/game_window.h"

namespace veltrano::test {

class CampusWindow {
 public:
  CampusWindow();
  ~CampusWindow();

  Game& game() { return *game_; }
  QWidget* stage() { return window_->stage(); }

  // Runs frames of the game and lets Qt work (animations, deferred deletes).
  void frames(int n = 2);
  void settle(int ms = 400);
  // The visible widget of that name on the stage, or null.
  template <typename W = QWidget>
  W* find(const QString& name) {
    for (W* w : stage()->findChildren<W*>(name))
      if (w->isVisible()) return w;
    return nullptr;
  }
  void click(QWidget* widget);
  // Saved to $VELTRANO_SHOTS when it is set.
  void save_shot(const char* name);

 private:
  std::filesystem::path data_dir_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<ui::GameWindow> window_;
};

}  // namespace veltrano::test
