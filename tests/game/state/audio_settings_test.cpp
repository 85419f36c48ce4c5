/*
 * Exercises the volume rules and the settings popup against a real game whose files live in a
 * scratch directory and whose mixer is a recording fake. A test puts settings or sound files on
 * disk, calls the audio functions or presses a popup control, and then looks at what the fake
 * mixer was told and what the settings file now holds. Files must be in place before start_audio,
 * read_volumes or the popup runs. Two tests add a fake host, which collects messages and screen
 * changes.
 */
#include "game/state/audio_settings.h"
#include "game/state/settings_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "engine/ini.h"
#include "engine/input_limits.h"
#include "engine/scratch_dir.h"
#include "game/core/game.h"
#include "game/messages/tips_manager.h"
#include "game/messages/write_failure_notice.h"
#include "game/state/settings_popup.h"
#include "support/fake_audio.h"
#include "support/fakes.h"

namespace veltrano {
namespace {

namespace fs = std::filesystem;

// A game over its own resource and data directories, with a silent mixer.
class AudioSettingsTest : public ::testing::Test {
 protected:
  AudioSettingsTest()
      : game(GameOptions{root / "res", root / "data", 1}) {
    fs::create_directories(root / "res");
    fs::create_directories(root / "data");
    game.set_audio(&out);
  }
  void ship_sounds() {
    fs::create_directories(root / "res/audio");
    std::ofstream(root / "res" / audio::MUSIC_TRACK) << "ogg";
    std::ofstream(root / "res" / audio::CLICK_SOUND) << "ogg";
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next read; an existing file is replaced.
  void write_settings(const std::string& text) { std::ofstream(root / "data" / settings_file::NAME) << text; }
  std::string settings() { return game.user_files().read_text(settings_file::NAME, 1 << 16).text.value_or(""); }

  // Initialisation follows this order: root takes its path from scratch and game is built from
  // root, so neither may move above its source.
  engine::ScratchDir scratch{"audio"};
  const fs::path root = scratch.path();
  Game game;
  fakes::FakeAudio out;
};

TEST(VolumeConversion, SilenceIsMinusEightyAndOneIsZeroDecibels) {
  // Above zero the value is 20 * log10(linear), so 0.5 gives -6.0206; zero and below have no
  // logarithm and get the floor of -80.
  const std::pair<double, double> cases[] = {{0.0, -80.0}, {-0.5, -80.0}, {1.0, 0.0}, {0.2, -13.9794}, {0.5, -6.0206}};
  for (auto [linear, db] : cases) EXPECT_NEAR(audio::linear_to_db(linear), db, 1e-4) << linear;
}

TEST_F(AudioSettingsTest, AFirstStartPlaysMusicQuietlyAndClicksAtFullVolume) {
  ship_sounds();
  audio::start_audio(game);
  EXPECT_EQ(out.buses, (std::vector<std::string>{"BGM", "SFX"}));
  EXPECT_NEAR(out.bus_volume_db("BGM"), -13.98, 0.01);
  EXPECT_DOUBLE_EQ(out.bus_volume_db("SFX"), 0.0);
  EXPECT_EQ(out.music, audio::MUSIC_TRACK);
  EXPECT_EQ(out.music_bus, "BGM");
  EXPECT_EQ(out.click_bus, "SFX");
  EXPECT_TRUE(out.music_playing());
  audio::play_click(game);
  EXPECT_EQ(out.clicks, 1);
}

TEST_F(AudioSettingsTest, MissingSoundFilesLeaveThePlayersSilent) {
  audio::start_audio(game);
  EXPECT_FALSE(out.has_music());
  EXPECT_FALSE(out.music_playing());
  audio::play_click(game);
  EXPECT_EQ(out.clicks, 0);
}

TEST_F(AudioSettingsTest, TheFileIsReadToleratingGarbageAndOutOfRangeValues) {
  struct Case {
    const char* file;
    double music, sound;
  };
  const Case cases[] = {
      {"[audio]\nbgm_volume=0.5\nsfx_volume=0.3\n", 0.5, 0.3},
      {"[audio]\nsfx_volume=0.3\n", audio::DEFAULT_MUSIC_VOLUME, 0.3},  // a missing key keeps its default
      {"[audio]\nbgm_volume=1.7\nsfx_volume=-2.0\n", 1.0, 0.0},         // clamped into [0, 1]
      {"[audio]\nbgm_volume=\"loud\"\n", audio::DEFAULT_MUSIC_VOLUME, audio::DEFAULT_SOUND_VOLUME},
      {"\x01\x02 not a settings file", audio::DEFAULT_MUSIC_VOLUME, audio::DEFAULT_SOUND_VOLUME},
  };
  for (const Case& c : cases) {
    write_settings(c.file);
    const audio::Volumes v = audio::read_volumes(game);
    EXPECT_DOUBLE_EQ(v.music, c.music) << c.file;
    EXPECT_DOUBLE_EQ(v.sound, c.sound) << c.file;
  }
}

TEST_F(AudioSettingsTest, ThePopupStepsWithinTenLevelsAndRewritesAGarbledFile) {
  write_settings("garbage");
  SettingsPopup popup(game);
  // A level is the volume times ten, so the defaults 0.2 and 1.0 that garbage falls back to show
  // as 2 and 10.
  EXPECT_EQ(popup.bgm_level(), 2);
  EXPECT_EQ(popup.sfx_level(), 10);
  popup.press("bgm_dec");
  popup.press("bgm_dec");
  EXPECT_EQ(popup.bgm_level(), 0);
  EXPECT_DOUBLE_EQ(out.bus_volume_db("BGM"), -80.0);
  const auto written = engine::Ini::parse(settings());
  ASSERT_TRUE(written.has_value()) << settings();
  EXPECT_EQ(written->sections(), std::vector<std::string>{"audio"});
  // Reals, as the file format keeps them: 0.0 and 1.0, not 0 and 1.
  EXPECT_TRUE(written->get("audio", "bgm_volume").is_number_float());
  EXPECT_DOUBLE_EQ(to_real(written->get("audio", "bgm_volume")), 0.0);
  // The sound level was never touched, yet its key is written too: a step on one volume stores
  // both.
  EXPECT_TRUE(written->get("audio", "sfx_volume").is_number_float());
  EXPECT_DOUBLE_EQ(to_real(written->get("audio", "sfx_volume")), 1.0);
  popup.press("bgm_dec");  // at the bound nothing happens
  EXPECT_EQ(popup.bgm_level(), 0);
  popup.press("sfx_inc");
  EXPECT_EQ(popup.sfx_level(), 10);
  popup.press("close");
  EXPECT_TRUE(popup.is_closed());
}

TEST_F(AudioSettingsTest, SettingsThatCannotBeWrittenAreToldOnceAndKeepTheOldFile) {
  fakes::FakeHost host("main");
  game.set_popup_host(&host);
  game.install_tips_manager(std::make_unique<TipsManager>(game));
  write_settings("[audio]\nbgm_volume=0.5\nsfx_volume=0.5\n");
  // Injected after write_settings, which goes straight to disk and leaves the file that must
  // survive both failed steps.
  game.user_files().inject_write_failure(ENOSPC);
  SettingsPopup popup(game);
  popup.press("bgm_dec");
  popup.press("bgm_dec");
  popup.press("close");
  EXPECT_EQ(host.texts_of("simple_message"), std::vector<std::string>{WriteFailureNotice::SETTINGS_NOT_SAVED});
  EXPECT_EQ(settings(), "[audio]\nbgm_volume=0.5\nsfx_volume=0.5\n");
}

TEST_F(AudioSettingsTest, ASettingsFileFarLargerThanItsTwoKeysGivesTheDefaults) {
  // The first 23 bytes alone would read as 0.5; they also push the whole past the limit, so
  // getting the default shows that no part of the file was used.
  write_settings("[audio]\nbgm_volume=0.5\n" + std::string(engine::input_limits::MAX_SETTINGS_BYTES, '#'));
  EXPECT_DOUBLE_EQ(audio::read_volumes(game).music, audio::DEFAULT_MUSIC_VOLUME);
}

TEST_F(AudioSettingsTest, QuittingWithoutThePopupServiceHappensWithoutAsking) {
  fakes::FakeHost host("main");
  // The game gets a screen host but no popup host, so there is nowhere to put a question and quit
  // goes straight to the begin screen.
  game.set_screen_host(&host);
  SettingsPopup popup(game);
  popup.press("quit");
  EXPECT_TRUE(popup.is_closed());
  EXPECT_EQ(host.screen_changes, std::vector<std::string>{"begin"});
}

}  // namespace
}  // namespace veltrano
