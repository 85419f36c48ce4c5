/*
 * Reads the settings file into an Ini and replaces one section of it at a time. write_section()
 * loads the current file through read(), copies the other sections into a fresh Ini and writes
 * that out whole.
 */
#include "game/state/settings_file.h"

#include "engine/input_limits.h"
#include "game/core/game.h"

namespace veltrano::settings_file {

std::optional<engine::Ini> read(Game& game) {
  const engine::TextFile file = game.user_files().read_text(NAME, engine::input_limits::MAX_SETTINGS_BYTES);
  if (!file.text) {
    if (file.too_large) game.log().errorf("设置文件过大，使用默认设置: %s", NAME);
    return std::nullopt;
  }
  return engine::Ini::parse(*file.text);
}

bool write_section(Game& game, const std::string& section, const std::vector<std::pair<std::string, Value>>& keys) {
  engine::Ini out;
  auto write_own = [&] {
    for (const auto& [key, value] : keys) out.set(section, key, value);
  };
  // The section keeps its place in the file; a new one goes last.
  bool written = false;
  if (const std::optional<engine::Ini> old = read(game)) {
    for (const std::string& name : old->sections()) {
      if (name == section) {
        // The old keys of this section are not copied, so one that is absent from the given keys
        // disappears from the file.
        write_own();
        written = true;
        continue;
      }
      for (const std::string& key : old->keys(name)) out.set(name, key, old->get(name, key));
    }
  }
  // Covers both a file that gave no Ini and one that lacks the section.
  if (!written) write_own();
  if (game.user_files().write_atomic(NAME, out.serialize())) return true;
  game.log().errorf("设置文件写入失败: %s", NAME);
  return false;
}

}  // namespace veltrano::settings_file
