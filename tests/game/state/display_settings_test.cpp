// The player's display settings and window place in settings.cfg: what is
// read back, what a damaged or older file gives, and that each kind of
// setting rewrites only its own section.
#include "game/state/display_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/ini.h"
#include "engine/scratch_dir.h"
#include "game/core/game.h"
#include "game/state/audio_settings.h"
#include "game/state/settings_file.h"
#include "game/state/settings_popup.h"
#include "game/state/window_place.h"

namespace veltrano {
namespace {

namespace fs = std::filesystem;

class DisplaySettingsTest : public ::testing::Test {
 protected:
  // No audio output is attached, so the popup and audio::write_levels have to work here without
  // one.
  DisplaySettingsTest() : game(GameOptions{root / "res", root / "data", 1}) {
    fs::create_directories(root / "res");
    fs::create_directories(root / "data");
  }
  void write_file(const std::string& text) { std::ofstream(root / "data" / settings_file::NAME) << text; }
  // A file that does not parse is recorded as a failure, but the helper still returns an empty
  // Ini: ASSERT cannot be used in a function that returns a value, and reading an empty optional
  // would be undefined.
  engine::Ini file() {
    auto ini = engine::Ini::parse(game.user_files().read_text(settings_file::NAME, 1 << 16).text.value_or(""));
    EXPECT_TRUE(ini.has_value());
    return ini.value_or(engine::Ini{});
  }

  engine::ScratchDir scratch{"display"};
  const fs::path root = scratch.path();
  Game game;
};

TEST_F(DisplaySettingsTest, EveryTextSizeAndLookSurvivesTheFile) {
  for (int size : display::TEXT_SIZES) {
    for (bool contrast : {false, true}) {
      // Stops the test if the write fails, because the read below would then compare against the
      // file of the previous pair.
      ASSERT_TRUE(display::write(game, {size, contrast}));
      EXPECT_EQ(display::read(game), (display::Display{size, contrast})) << size << " " << contrast;
    }
  }
}

TEST_F(DisplaySettingsTest, UnknownOrDamagedValuesAndOldFilesGiveTheDefaults) {
  struct Case {
    const char* file;
    display::Display expected;
  };
  // The two keys fall back separately: in the second row 110 becomes the default 100 while
  // high_contrast is still taken.
  const Case cases[] = {
      {"[audio]\nbgm_volume=0.5\nsfx_volume=1.0\n", {}},  // a file from before the display settings
      {"[display]\ntext_size=110\nlook=\"high_contrast\"\n", {100, true}},  // a size not on the list
      {"[display]\ntext_size=4294967396\n", {}},          // too large to be a size, even when cut short
      {"[display]\ntext_size=150.0\nlook=\"neon\"\n", {}},  // a real, an unknown look
      {"[display]\ntext_size=\"200\"\nlook=true\n", {}},    // the wrong types
      {"[display]\ntext_size=200\nlook=\"standard\"\n", {200, false}},
      {"not a settings file at all", {}},
  };
  for (const Case& c : cases) {
    write_file(c.file);
    EXPECT_EQ(display::read(game), c.expected) << c.file;
  }
}

// The sizes are not evenly spaced: from 100 a step up adds 25, from 150 it adds 50. A step
// therefore moves along the list instead of adding a fixed amount.
TEST(TextSizeSteps, StepWithinTheListAndStopAtItsEnds) {
  EXPECT_EQ(display::step_text_size(100, +1), 125);
  EXPECT_EQ(display::step_text_size(150, +1), 200);
  EXPECT_EQ(display::step_text_size(200, +1), 200);
  EXPECT_EQ(display::step_text_size(100, -1), 75);
  EXPECT_EQ(display::step_text_size(75, -1), 75);
  EXPECT_EQ(display::step_text_size(110, +1), 125);  // from the default when off the list
}

TEST_F(DisplaySettingsTest, EachSectionIsRewrittenAloneAndKeepsItsPlace) {
  write_file("[audio]\nbgm_volume=0.5\nsfx_volume=0.3\n");
  ASSERT_TRUE(display::write(game, {150, true}));
  ASSERT_TRUE(window_place::write(game, {{10, 20, 540, 960}, false}));
  // Written last although its section stands first in the file: a rewrite must replace the section
  // where it is and not move it to the end. Level 7 is stored as 0.7.
  ASSERT_TRUE(audio::write_levels(game, 7, 8));
  const engine::Ini ini = file();
  EXPECT_EQ(ini.sections(), (std::vector<std::string>{"audio", "display", "window"}));
  EXPECT_DOUBLE_EQ(to_real(ini.get("audio", "bgm_volume")), 0.7);
  EXPECT_EQ(display::read(game), (display::Display{150, true}));
  EXPECT_EQ(window_place::read(game), (window_place::Place{{10, 20, 540, 960}, false}));
}

TEST_F(DisplaySettingsTest, ThePopupStepsTheTextSizeTogglesTheLookAndTellsTheWindow) {
  // Declared before the popup because the connected lambda holds a reference to it and must not
  // outlive it.
  std::vector<std::pair<int, bool>> told;
  SettingsPopup popup(game);
  popup.display_changed.connect([&](display::Display d) { told.emplace_back(d.text_size, d.high_contrast); });
  EXPECT_EQ(popup.display(), display::Display{});
  for (int i = 0; i < 4; ++i) popup.press("text_larger");  // the last press is at the end of the list
  popup.press("contrast");
  EXPECT_EQ(popup.display(), (display::Display{200, true}));
  // Five presses give four signals. From the default 100 the sizes go to 125, 150 and 200, the
  // fourth press changes nothing and stays silent, and the contrast press reports the new look
  // together with the unchanged size.
  EXPECT_EQ(told, (std::vector<std::pair<int, bool>>{{125, false}, {150, false}, {200, false}, {200, true}}));
  EXPECT_EQ(display::read(game), (display::Display{200, true}));
  EXPECT_EQ(popup.describe()["text_size"], 200);

  SettingsPopup again(game);  // the next opening shows what was kept
  EXPECT_EQ(again.display(), (display::Display{200, true}));
}

TEST(WindowPlace, AWindowOnAScreenOpensWhereItWasAndOneOffEveryScreenIsCentred) {
  // The first screen is the primary, where a window that cannot be restored is centred: (1920 -
  // 540) / 2 = 690 and (1040 - 960) / 2 = 40.
  const std::vector<window_place::Rect> screens{{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}};
  using window_place::Place;
  struct Case {
    const char* what;
    std::optional<Place> stored;
    Place expected;
  };
  // What counts is how much of the window is still visible. At 1800, 900 it keeps 120 by 140
  // pixels on the primary and more on the second screen, so it stays. The sliver starts at x =
  // 3160 while the second screen ends at 3200, and 40 pixels are too few. A window larger than the
  // primary is also cut down to 1920 by 1040.
  const Case cases[] = {
      {"on the primary", Place{{100, 50, 540, 960}, false}, Place{{100, 50, 540, 960}, false}},
      {"on the second screen", Place{{2000, 30, 540, 960}, true}, Place{{2000, 30, 540, 960}, true}},
      {"mostly off the edge but still grabbable", Place{{1800, 900, 540, 960}, false},
       Place{{1800, 900, 540, 960}, false}},
      {"on a screen that is gone", Place{{5000, 3000, 540, 960}, false}, Place{{690, 40, 540, 960}, false}},
      {"a sliver left", Place{{1900 + 1280 - 20, 100, 540, 960}, false}, Place{{690, 40, 540, 960}, false}},
      {"larger than the primary", Place{{-9000, 0, 2500, 1400}, false}, Place{{0, 0, 1920, 1040}, false}},
      {"a first start", std::nullopt, Place{{690, 40, 540, 960}, false}},
  };
  for (const Case& c : cases) EXPECT_EQ(window_place::restore(c.stored, screens, {0, 0, 540, 960}), c.expected) << c.what;
}

TEST_F(DisplaySettingsTest, ADamagedWindowSectionReadsAsNoPlace) {
  // One bad key voids the whole place; unlike the display settings, no single value is replaced by
  // a default.
  const char* files[] = {
      "[window]\nx=10\ny=10\nwidth=540\n",                               // a key missing
      "[window]\nx=10\ny=10\nwidth=\"wide\"\nheight=960\n",              // the wrong type
      "[window]\nx=10\ny=10\nwidth=3\nheight=960\n",                     // too small to use
      "[window]\nx=99999999999\ny=10\nwidth=540\nheight=960\n",          // beyond any screen
  };
  for (const char* f : files) {
    write_file(f);
    EXPECT_FALSE(window_place::read(game).has_value()) << f;
  }
  write_file("[window]\nx=-40\ny=10\nwidth=540\nheight=960\nfull_screen=true\n");
  // The negative x is kept as stored: read() is given no screens, and comparing a place with them
  // is left to restore().
  EXPECT_EQ(window_place::read(game), (window_place::Place{{-40, 10, 540, 960}, true}));
}

}  // namespace
}  // namespace veltrano
