#pragma once
// The game's window: the stage with the Qt screen and popup hosts on it,
// the view registry, the picture cache, the click on every button, the
// 60 Hz frame clock of the game, the player's text size and look (every
// view is built again when they change), F11 for full screen, and the
// window's place on the desktop kept between starts.
#include <QElapsedTimer>
#include <QTimer>

#include <memory>

#include "ui/framework/asset_locator.h"
#include "ui/framework/qt_host.h"
#include "ui/framework/view_registry.h"
#include "ui/widgets/stage_view.h"

namespace veltrano {
class Game;
}

namespace veltrano::ui {

class ClickSoundHook;
class TextFitter;

class GameWindow : public StageView {
  Q_OBJECT
 public:
  // Becomes the game's popup and screen host.
  explicit GameWindow(Game& game, QWidget* parent = nullptr);
  ~GameWindow() override;

  QtHost& host() { return *host_; }
  ViewRegistry& views() { return views_; }
  AssetLocator& assets() { return assets_; }
  // Ticks the first frame now and the next ones from a 60 Hz timer (tests
  // tick by hand instead).
  void start_frames();
  // Draws everything again in this text size (percent) and look.
  void restyle(int text_percent, bool high_contrast);
  // Opens where the player left the window last time, or centred on the
  // primary screen when that place is on no screen now; `size` without one.
  void open_where_it_was(QSize size);
  void toggle_full_screen();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Keeps the window's place for the next start: on closing the window and
  // on quitting from the main menu.
  void keep_place();

  Game& game_;
  AssetLocator assets_;
  ViewRegistry views_;
  ViewContext context_;
  std::unique_ptr<QtHost> host_;
  std::unique_ptr<ClickSoundHook> clicks_;
  std::unique_ptr<TextFitter> fitter_;
  QTimer frames_;
  QElapsedTimer frame_clock_;
};

}  // namespace veltrano::ui
