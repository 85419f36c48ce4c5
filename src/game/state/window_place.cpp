/*
 * Loads and saves the window's frame and full-screen flag through the settings file, and works out
 * where the window opens. read() yields a Place only when all four numbers are usable, and write()
 * stores a Place under the same keys. restore() touches neither game nor file: it weighs the
 * stored Place against the screens it is given.
 */
#include "game/state/window_place.h"

#include <algorithm>

#include "game/core/game.h"
#include "game/state/settings_file.h"

namespace veltrano::window_place {

namespace {

constexpr const char* X = "x";
constexpr const char* Y = "y";
constexpr const char* WIDTH = "width";
constexpr const char* HEIGHT = "height";
constexpr const char* FULL_SCREEN = "full_screen";
// Far beyond any screen; a larger number is a damaged file.
constexpr long long MAX_COORDINATE = 100000;

std::optional<int> whole(const engine::Ini& ini, const char* key) {
  const Value v = ini.get(SECTION, key);
  if (!v.is_number_integer()) return std::nullopt;
  const long long n = v.get<long long>();
  // Checked while still a long long, so the cast to int below cannot change the number.
  if (n < -MAX_COORDINATE || n > MAX_COORDINATE) return std::nullopt;
  return static_cast<int>(n);
}

// Length shared by two spans on one axis, 0 when they are apart. A frame at x 1850, 800 wide, on a
// screen from 0 to 1920 shares 1920 - 1850 = 70, too little for shows_enough().
int overlap(int a, int a_len, int b, int b_len) { return std::max(0, std::min(a + a_len, b + b_len) - std::max(a, b)); }

bool shows_enough(const Rect& frame, const Rect& screen) {
  const int w = overlap(frame.x, frame.width, screen.x, screen.width);
  const int h = overlap(frame.y, frame.height, screen.y, screen.height);
  return w >= std::min(MIN_VISIBLE, frame.width) && h >= std::min(MIN_VISIBLE, frame.height);
}

}  // namespace

std::optional<Place> read(Game& game) {
  const std::optional<engine::Ini> ini = settings_file::read(game);
  // No stored section is an ordinary first start, so it returns before the log line below.
  if (!ini || ini->keys(SECTION).empty()) return std::nullopt;
  const auto x = whole(*ini, X), y = whole(*ini, Y), w = whole(*ini, WIDTH), h = whole(*ini, HEIGHT);
  if (!x || !y || !w || !h || *w < MIN_SIZE || *h < MIN_SIZE) {
    game.log().infof("设置中的窗口位置无效，窗口居中打开");
    return std::nullopt;
  }
  // A missing or non-boolean flag counts as windowed and does not discard the frame.
  const Value full = ini->get(SECTION, FULL_SCREEN, false);
  return Place{{*x, *y, *w, *h}, full.is_boolean() && full.get<bool>()};
}

bool write(Game& game, const Place& place) {
  return settings_file::write_section(game, SECTION,
                                      {{X, place.frame.x},
                                       {Y, place.frame.y},
                                       {WIDTH, place.frame.width},
                                       {HEIGHT, place.frame.height},
                                       {FULL_SCREEN, place.full_screen}});
}

Place restore(const std::optional<Place>& stored, const std::vector<Rect>& screens, Rect fallback_size) {
  if (stored && std::any_of(screens.begin(), screens.end(), [&](const Rect& s) { return shows_enough(stored->frame, s); }))
    return *stored;
  Place out;
  out.full_screen = stored && stored->full_screen;
  Rect size = stored ? stored->frame : fallback_size;
  if (screens.empty()) {
    out.frame = {0, 0, size.width, size.height};
    return out;
  }
  const Rect& primary = screens.front();
  size.width = std::min(size.width, primary.width);
  size.height = std::min(size.height, primary.height);
  // An 800 by 1200 frame on a 1920 by 1040 screen at 0, 0 shrinks to 800 by 1040 and opens at 560,
  // 0.
  out.frame = {primary.x + (primary.width - size.width) / 2, primary.y + (primary.height - size.height) / 2, size.width,
               size.height};
  return out;
}

}  // namespace veltrano::window_place
