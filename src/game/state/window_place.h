#pragma once
// Where the desktop window was when the player last closed it, kept in the
// "window" section of settings.cfg, and where to open it next time: the
// same place when enough of it is still on a screen, otherwise centred on
// the primary screen.
#include <optional>
#include <vector>

namespace veltrano {

class Game;

namespace window_place {

inline constexpr const char* SECTION = "window";

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

struct Place {
  Rect frame;
  bool full_screen = false;
  bool operator==(const Place&) const = default;
};

// A part of the window this large (or the whole window, when smaller) must
// lie on one screen for it to open where it was.
inline constexpr int MIN_VISIBLE = 120;
// The smallest window worth restoring; anything smaller is a damaged file.
inline constexpr int MIN_SIZE = 200;

// The stored place; nullopt for a first start, a missing key, a value that is
// not a whole number or a size below MIN_SIZE.
std::optional<Place> read(Game& game);
bool write(Game& game, const Place& place);

// Where to open: `stored` when enough of it is on one of `screens`; else the
// stored size (or `fallback_size` without one), shrunk to fit the primary
// screen's free area and centred on it. `screens` lists the free area of
// each screen, the primary first.
Place restore(const std::optional<Place>& stored, const std::vector<Rect>& screens, Rect fallback_size);

}  // namespace window_place
}  // namespace veltrano
