#pragma once
// The game's window: the stage with the Qt screen and popup hosts on it,
// the view registry, the picture cache, the click on every button and the
// 60 Hz frame clock of the game.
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

class GameWindow : public StageView {
  Q_OBJECT
 public:
  // Becomes the game's popup and screen host.
  explicit GameWindow(Game& game, QWidget* parent = nullptr);
  ~GameWindow() override;

  QtHost& host() { return *host_; }
  ViewRegistry& views() { return views_; }
  AssetLocator& assets() { return assets_; }
  // Ticks the game's frames from a 60 Hz timer (tests tick by hand instead).
  void start_frames();

 private:
  Game& game_;
  AssetLocator assets_;
  ViewRegistry views_;
  ViewContext context_;
  std::unique_ptr<QtHost> host_;
  std::unique_ptr<ClickSoundHook> clicks_;
  QTimer frames_;
  QElapsedTimer frame_clock_;
};

}  // namespace veltrano::ui
