// The game's start as the player sees it: the first frame the window paints
// is already the first screen, and the sound system, slow to come up, opens
// only after that frame.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scratch_dir.h"
#include "game/flows/game_setup.h"
#include "game/start/main_menu.h"
#include "game/state/audio_settings.h"
#include "support_qt/test_window.h"
#include "ui/audio/audio_device.h"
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

// A sound card that notes what reaches it.
struct DeviceRecord {
  std::map<std::string, float> volumes;
  std::string music, click;
  bool music_playing = false;
};

class RecordingDevice : public ui::AudioDevice {
 public:
  explicit RecordingDevice(DeviceRecord& record) : record_(record) {}
  void add_bus(const std::string& bus) override { record_.volumes.emplace(bus, 1.0f); }
  void set_bus_volume(const std::string& bus, float linear) override { record_.volumes[bus] = linear; }
  void load_music(const std::string& file, const std::string&) override { record_.music = file; }
  void play_music() override { record_.music_playing = true; }
  bool music_playing() const override { return record_.music_playing; }
  void load_click(const std::string& file, const std::string&) override { record_.click = file; }
  void play_click() override {}

 private:
  DeviceRecord& record_;
};

// The game set up as the executable does it, with the window's mixer on the
// machine's sound card, or on a recording one.
struct StartingGame {
  engine::ScratchDir data{"first_frame"};
  Game game{GameOptions{VELTRANO_TEST_ASSETS, data.path(), 5}};
  std::optional<DeviceRecord> record;
  ui::QtAudioOut audio;
  engine::LogCapture log{game.log()};
  std::unique_ptr<ui::GameWindow> window;

  explicit StartingGame(bool recording = false)
      : record(recording ? std::optional<DeviceRecord>(DeviceRecord{}) : std::nullopt),
        audio(game.resources().root(), game.log(),
              recording ? ui::QtAudioOut::DeviceLoader([this] { return std::make_unique<RecordingDevice>(*record); })
                        : ui::QtAudioOut::DeviceLoader(ui::load_device_module)) {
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

// Shows the window and waits for its first frame and then for the device.
void open_through_first_frame(StartingGame& start) {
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
}

TEST(FirstFrame, TheSoundSystemOpensOnlyAfterTheFirstPaintedFrame) {
  StartingGame start(/*recording=*/true);
  open_through_first_frame(start);
  ASSERT_TRUE(start.record);
  EXPECT_NE(start.record->music.find(audio::MUSIC_TRACK), std::string::npos);
  EXPECT_TRUE(start.record->music_playing);
  EXPECT_NE(start.record->click.find(audio::CLICK_SOUND), std::string::npos);
  // Every channel with the level set before the device was there.
  for (const char* bus : {audio::MUSIC_BUS, audio::SOUND_BUS}) {
    ASSERT_TRUE(start.record->volumes.count(bus)) << bus;
    EXPECT_NEAR(start.record->volumes[bus], std::pow(10.0, start.audio.bus_volume_db(bus) / 20.0), 1e-6) << bus;
  }
}

TEST(FirstFrame, OnThisMachinesSoundSystemTheStartStaysFreeOfErrors) {
  // With a sound card the music plays; without one the game is silent.
  StartingGame start;
  open_through_first_frame(start);
  EXPECT_TRUE(start.log.errors().empty());
  EXPECT_TRUE(start.audio.has_bus(audio::MUSIC_BUS));
}

}  // namespace
}  // namespace veltrano
