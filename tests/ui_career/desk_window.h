#pragma once
// A new run on the main screen of a game window with every standard service
// and the shipped content; frames are ticked by hand.
#include <QApplication>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <vector>

#include "game/game.h"
#include "ui/game_window.h"

namespace veltrano::test {

class DeskWindow {
 public:
  DeskWindow();
  ~DeskWindow();

  Game& game() { return *game_; }
  QWidget* stage() { return window_->stage(); }

  // Runs frames of the game and lets Qt work (animations, deferred deletes).
  void frames(int n = 2);
  // Lets the entrance animations finish.
  void settle(int ms = 360);
  // The visible widget of that name on the stage, or null.
  template <typename W = QWidget>
  W* find(const QString& name) {
    for (W* w : stage()->findChildren<W*>(name))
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
  template <typename V>
  V* top() {
    auto all = popups<V>();
    return all.empty() ? nullptr : all.back();
  }
  void click(QWidget* widget);
  // Presses the location tiles in turn ("学校", "图书馆", "电脑").
  void walk(const std::vector<const char*>& tiles);
  // Saved to $VELTRANO_SHOTS when it is set.
  void save_shot(const char* name);

 private:
  std::filesystem::path data_dir_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<ui::GameWindow> window_;
};

}  // namespace veltrano::test
