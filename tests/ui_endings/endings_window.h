#pragma once
// A game window over the standard services and the shipped content, with a
// new run in memory and frames ticked by hand, for the views of the term
// summary, the ending screen and the gallery.
#include <QApplication>
#include <QWidget>

#include <filesystem>
#include <memory>

#include "game/game.h"
#include "game/state/global.h"
#include "support/fake_audio.h"
#include "ui/game_window.h"

namespace veltrano::test {

class EndingsWindow {
 public:
  EndingsWindow();
  ~EndingsWindow();

  Game& game() { return *game_; }
  Global& global() { return *game_->global(); }
  QWidget* stage() { return window_->stage(); }
  std::string screen() const { return game_->current_screen(); }

  void change_screen(const std::string& name);
  // Runs frames of the game and lets Qt work (animations, deferred deletes).
  void frames(int n = 2);
  // Lets `seconds` of game time pass in one frame.
  void wait(double seconds);
  // Lets the entrance animations and fades finish.
  void settle(int ms = 600);
  // The visible widget of that name on the stage, or null.
  template <typename W = QWidget>
  W* find(const QString& name) {
    for (W* w : stage()->findChildren<W*>(name))
      if (w->isVisible()) return w;
    return nullptr;
  }
  template <typename W = QWidget>
  std::vector<W*> find_all(const QString& name) {
    std::vector<W*> out;
    for (W* w : stage()->findChildren<W*>(name))
      if (w->isVisible()) out.push_back(w);
    return out;
  }
  void click(QWidget* widget);
  // Saved to $VELTRANO_SHOTS when it is set.
  void save_shot(const char* name);

 private:
  std::filesystem::path data_dir_;
  fakes::FakeAudio audio_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<ui::GameWindow> window_;
};

}  // namespace veltrano::test
