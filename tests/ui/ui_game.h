#pragma once
// A new run in a game window, for view tests: the shipped content, the
// services the main screen needs, a silent mixer, the window's hosts, and
// frames ticked by hand.
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <memory>

#include "game/game.h"
#include "support/fake_audio.h"
#include "ui/game_window.h"

namespace veltrano::test {

// The one application object of a test program.
QApplication& app();

class UiGame {
 public:
  explicit UiGame(std::filesystem::path data_dir = {});
  ~UiGame();

  Game& game() { return *game_; }
  ui::GameWindow& window() { return *window_; }
  QWidget* stage() { return window_->stage(); }
  fakes::FakeAudio& audio() { return audio_; }
  const std::filesystem::path& data_dir() const { return data_dir_; }

  // Runs frames of the game and lets Qt work (animations, deferred deletes).
  void frames(int n = 2);
  // Lets the entrance animations finish.
  void settle(int ms = 320);
  // The widget of that name on the stage, null when none is visible.
  template <typename W = QWidget>
  W* find(const char* name) {
    for (W* w : stage()->findChildren<W*>(QString::fromUtf8(name)))
      if (w->isVisible()) return w;
    return nullptr;
  }
  // Visible popup views of a kind, oldest first.
  template <typename V>
  std::vector<V*> popups() {
    std::vector<V*> out;
    for (V* v : stage()->findChildren<V*>(Qt::FindDirectChildrenOnly))
      if (v->isVisible()) out.push_back(v);
    return out;
  }
  void click(QWidget* widget);
  void save_shot(const char* name);

 private:
  std::filesystem::path data_dir_;
  bool own_dir_ = false;
  fakes::FakeAudio audio_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<ui::GameWindow> window_;
};

}  // namespace veltrano::test
