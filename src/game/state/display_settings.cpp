/*
 * Reads and writes the display section so that only listed sizes and known looks get through in
 * either direction.
 */
#include "game/state/display_settings.h"

#include <algorithm>

#include "game/core/game.h"
#include "game/state/settings_file.h"

namespace veltrano::display {

bool is_text_size(int text_size) {
  return std::find(TEXT_SIZES.begin(), TEXT_SIZES.end(), text_size) != TEXT_SIZES.end();
}

int step_text_size(int text_size, int step) {
  // An unlisted size is swapped for the default, so the search finds an entry: 130 with step 1
  // gives 125, and 200 with step 1 stays 200.
  const auto at = std::find(TEXT_SIZES.begin(), TEXT_SIZES.end(), is_text_size(text_size) ? text_size : DEFAULT_TEXT_SIZE);
  const auto index = std::clamp<std::ptrdiff_t>(at - TEXT_SIZES.begin() + step, 0, TEXT_SIZES.size() - 1);
  return TEXT_SIZES[static_cast<std::size_t>(index)];
}

Display read(Game& game) {
  Display out;
  const std::optional<engine::Ini> ini = settings_file::read(game);
  if (!ini) return out;
  const Value size = ini->get(SECTION, TEXT_SIZE_KEY);
  // Clamped before the cast, so a huge number cannot wrap round to a listed size; neither 0 nor
  // 1000 is listed.
  if (size.is_number_integer() && is_text_size(static_cast<int>(std::clamp<long long>(size.get<long long>(), 0, 1000))))
    out.text_size = size.get<int>();
  else if (!size.is_null()) game.log().infof("设置中的文字大小无效，使用默认值: %s", size.dump());
  const Value look = ini->get(SECTION, LOOK_KEY);
  if (look == HIGH_CONTRAST_LOOK) out.high_contrast = true;
  else if (!look.is_null() && look != STANDARD_LOOK) game.log().infof("设置中的外观无效，使用默认值: %s", look.dump());
  return out;
}

bool write(Game& game, const Display& display) {
  // The same check as in read, so the file is not given a size that read would refuse.
  const int size = is_text_size(display.text_size) ? display.text_size : DEFAULT_TEXT_SIZE;
  return settings_file::write_section(
      game, SECTION, {{TEXT_SIZE_KEY, size}, {LOOK_KEY, display.high_contrast ? HIGH_CONTRAST_LOOK : STANDARD_LOOK}});
}

}  // namespace veltrano::display
