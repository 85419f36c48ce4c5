#pragma once
// How the game is drawn for this player: the text size and the look
// (standard or high contrast), kept in the "display" section of
// settings.cfg. A file from before these settings, or one holding a size or
// look the game does not know, reads as the defaults.
#include <array>
#include <string>

namespace veltrano {

class Game;

namespace display {

inline constexpr const char* SECTION = "display";
inline constexpr const char* TEXT_SIZE_KEY = "text_size";  // percent, a whole number
inline constexpr const char* LOOK_KEY = "look";
inline constexpr const char* STANDARD_LOOK = "standard";
inline constexpr const char* HIGH_CONTRAST_LOOK = "high_contrast";
// The sizes the player can choose, smallest first.
inline constexpr std::array<int, 5> TEXT_SIZES{75, 100, 125, 150, 200};
inline constexpr int DEFAULT_TEXT_SIZE = 100;

struct Display {
  int text_size = DEFAULT_TEXT_SIZE;
  bool high_contrast = false;
  bool operator==(const Display&) const = default;
};

Display read(Game& game);
// Replaces the display section; false when the file could not be written.
bool write(Game& game, const Display& display);
// The neighbouring size in the list (`step` -1 or +1); at either end the
// size stays. A size not in the list moves from the default.
int step_text_size(int text_size, int step);
bool is_text_size(int text_size);

}  // namespace display
}  // namespace veltrano
