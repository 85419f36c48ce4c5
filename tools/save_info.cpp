/*
 * Works out the game's data directory from the environment and prints a summary of the first save
 * that can be read there, trying the main file before the backup.
 */
#include "save_info.h"

#include <cstdlib>
#include <ostream>

#include "game/core/game.h"
#include "game/saving/save_files.h"
#include "game/state/global.h"

namespace fs = std::filesystem;

namespace veltrano::cli {

fs::path default_user_data_dir() {
  // Where the app keeps its files: the data location of organisation and
  // application "Veltrano".
  fs::path base;
  // A variable that is set but empty counts as unset. With neither available, base stays empty and
  // the result is relative to the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = fs::path(home) / ".local" / "share";
  return base / "Veltrano" / "Veltrano";
}

int run_save_info(const fs::path& data_dir, std::ostream& out) {
  Game game(GameOptions{{}, data_dir, 0});
  game.log().add_sink(engine::stderr_sink(/*errors_only=*/true));
  const Global& global = *game.install_global(std::make_unique<Global>(game));
  SaveFiles files(game.user_files(), game.log());

  out << "data_dir " << data_dir.string() << "\n";
  for (const char* name : {SaveFiles::MAIN, SaveFiles::BACKUP}) {
    const std::optional<GameSave> save = files.read(name);
    // An unreadable main file is passed over silently, so the printed file name tells which one
    // the summary came from.
    if (!save) continue;
    const Value info = save->get_save_info();
    out << "file " << name << "\n";
    for (auto& [key, value] : info.items()) out << key << " " << to_text(value) << "\n";
    out << "active_run " << (global.has_active_run() ? "yes" : "no") << "\n";
    return 0;
  }
  out << "no readable save\n";
  return 1;
}

}  // namespace veltrano::cli
