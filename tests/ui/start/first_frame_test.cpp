// The game's start as the player sees it: the first frame the window paints
// is already the first screen, and the sound system, slow to come up, opens
// only after that frame.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QTest>

#include "engine/scratch_dir.h"
#include "game/flows/game_setup.h"
#include "game/start/main_menu.h"
#include "game/state/audio_settings.h"
#include "support_qt/test_window.h"
#include "ui/audio/qt_audio_out.h"
#include "ui/game_window.h"
#include "ui/start/main_menu_view.h"

namespace veltrano {
namespace {

// Whether the main menu stood on the stage when the window painted for the
// first time.
class FirstPaintWatch : public QObject {
 public:
  explicit FirstPaintWatch(ui::GameWindow& window) : window_(window) { window.viewport()->installEventFilter(this); }
  bool painted() const { return painted_; }
  bool menu_was_shown() const { return menu_was_shown_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      const auto* menu = window_.stage()->findChild<ui::MainMenuView*>();
      menu_was_shown_ = menu && menu->isVisible();
    }
    return false;
  }

 private:
  ui::GameWindow& window_;
  bool painted_ = false;
  bool menu_was_shown_ = false;
};

// The game set up as the executable does it, with the real mixer.
struct StartingGame {
  engine::ScratchDir data{"first_frame"};
  Game game{GameOptions{VELTRANO_TEST_ASSETS, data.path(), 5}};
  ui::QtAudioOut audio{game.resources().root(), game.log()};
  engine::LogCapture log{game.log()};
  std::unique_ptr<ui::GameWindow> window;

  StartingGame() {
    test::app();
    game.set_audio(&audio);
    install_standard_services(game);
    window = std::make_unique<ui::GameWindow>(game);
    window->resize(360, 640);
    start_services(game);
    game.scheduler().defer([this] { game.screen_host()->change_screen(MainMenu::NAME); });
  }
  ~StartingGame() {
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST(FirstFrame, TheFirstPaintedFrameIsTheFirstScreen) {
  StartingGame start;
  FirstPaintWatch watch(*start.window);
  QSignalSpy painted(start.window.get(), &ui::StageView::firstFramePainted);
  start.window->start_frames();
  start.window->show();
  ASSERT_TRUE(painted.wait(5000));
  EXPECT_TRUE(watch.painted());
  EXPECT_TRUE(watch.menu_was_shown());
}

TEST(FirstFrame, TheSoundSystemOpensOnlyAfterTheFirstPaintedFrame) {
  StartingGame start;
  ui::open_after_first_frame(start.audio, *start.window);
  start.window->start_frames();
  // The music was asked for in the first frame and waits for the device.
  EXPECT_TRUE(start.audio.has_music());
  EXPECT_TRUE(start.audio.music_playing());
  QCoreApplication::processEvents();
  EXPECT_FALSE(start.audio.device_opened());

  QSignalSpy painted(start.window.get(), &ui::StageView::firstFramePainted);
  start.window->show();
  ASSERT_TRUE(painted.wait(5000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return start.audio.device_opened(); }, 5000));
  // With or without a sound card: no error, and the volumes are kept.
  EXPECT_TRUE(start.log.errors().empty());
  EXPECT_TRUE(start.audio.has_bus(audio::MUSIC_BUS));
}

}  // namespace
}  // namespace veltrano
