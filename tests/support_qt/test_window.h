#pragma once
// A game in a real window, for the view tests: the shipped content, a data
// directory (a scratch one unless the test names one), a silent mixer, the
// window as the game's hosts, and frames ticked by hand. The window of each
// test folder derives from it, installs the services its views need and then
// shows the window.
#include <QApplication>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scratch_dir.h"
#include "game/core/game.h"
#include "support/fake_audio.h"
#include "ui/game_window.h"
#include "ui/theme/theme.h"

namespace veltrano::test {

// The one application object of a test program, in the game's look: the
// standard one, or for screenshots the text size in percent named by
// $VELTRANO_SHOTS_TEXT_SIZE and high contrast when $VELTRANO_SHOTS_CONTRAST
// is set.
QApplication& app();

// Draws in a text size and look while it lives, then in the one before.
class ScopedLook {
 public:
  explicit ScopedLook(ui::theme::Look look);
  ~ScopedLook();
  ScopedLook(const ScopedLook&) = delete;
  ScopedLook& operator=(const ScopedLook&) = delete;

 private:
  ui::theme::Look before_;
};

// A message's text as the player reads it: without the invisible joiners
// that keep each change of a change line on one line.
inline QString read_text(const QString& shown) { return QString(shown).remove(QChar(0x2060)); }

class TestWindow {
 public:
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  Game& game() { return *game_; }
  ui::GameWindow& window() { return *window_; }
  QWidget* stage() { return window_->stage(); }
  fakes::FakeAudio& audio() { return audio_; }
  const std::filesystem::path& data_dir() const { return data_dir_; }

  // Runs frames of the game and lets Qt work (animations, deferred deletes).
  void frames(int n = 2);
  // Lets `seconds` of game time pass in one frame.
  void wait(double seconds);
  // Lets the entrance animations finish: the window's usual wait, or `ms`.
  void settle();
  void settle(int ms);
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
  // Visible popup views of a kind, oldest first.
  template <typename V>
  std::vector<V*> popups() {
    std::vector<V*> out;
    for (V* v : stage()->findChildren<V*>(Qt::FindDirectChildrenOnly))
      if (v->isVisible()) out.push_back(v);
    return out;
  }
  // The newest visible popup view of a kind, or null.
  template <typename V>
  V* top() {
    auto all = popups<V>();
    return all.empty() ? nullptr : all.back();
  }
  // Clicks the widget's centre, then runs the window's frames per click.
  void click(QWidget* widget);
  // The window saved to $VELTRANO_SHOTS when it is set.
  void save_shot(const char* name);

 protected:
  struct Pace {
    int settle_ms = 400;
    int frames_per_click = 1;
  };
  // A game on `data_dir`, or on a scratch directory when it is empty; the
  // window comes with show_window().
  TestWindow(std::uint64_t seed, std::filesystem::path data_dir, Pace pace);
  // Shows the window over the services installed by then.
  void show_window();

 private:
  Pace pace_;
  std::optional<engine::ScratchDir> scratch_;
  std::filesystem::path data_dir_;
  fakes::FakeAudio audio_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<ui::GameWindow> window_;
};

}  // namespace veltrano::test
