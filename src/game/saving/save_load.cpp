// Loading the stored run, and what the main menu asks of the stored file:
// whether it holds a run to continue, and ending that run for a new game.
#include "game/core/game.h"
#include "game/saving/save_codec.h"
#include "game/saving/save_files.h"
#include "game/saving/save_restore.h"
#include "game/state/global.h"

namespace veltrano {

bool Global::load_game() {
  release_held_save();
  initialize_from_config();
  SaveFiles files(game_.user_files(), game_.log());
  if (std::optional<SaveFiles::StoredRun> stored = files.read_stored_run()) {
    game_data = std::move(stored->save);
    save_record_in_memory_ = true;
    SaveRestore(game_, *this).restore();
    game_.log().infof("存档加载成功: %s", stored->file);
    if (std::string(stored->file) == SaveFiles::BACKUP) {
      game_.log().error("主存档已损坏，已使用备份存档恢复");
      save_game_immediate();  // repairs game_save
    }
    return true;
  }
  // Files that exist but do not read are kept aside before anything can
  // overwrite them: they may still hold elite points and endings.
  for (const char* name : {SaveFiles::MAIN, SaveFiles::BACKUP}) files.set_aside(name);
  create_new_save();
  return false;
}

// The run that Continue would restore, so that the button is shown exactly
// when a load brings back a run to play, also while game_save is damaged
// and the backup still holds the run.
bool Global::has_active_run() const {
  const SaveFiles files(game_.user_files(), game_.log());
  // Most often game_save holds what this game wrote last, whose answer is
  // known without reading the whole record again.
  if (last_written_ && files.holds(SaveFiles::MAIN, *last_written_->text)) return last_written_->active_run;
  const std::optional<SaveFiles::StoredRun> stored = files.read_stored_run();
  return stored && stored->save.holds_active_run();
}

void Global::invalidate_active_run() {
  // Both files are marked: a backup still holding the run would bring it
  // back if game_save were ever lost.
  SaveFiles files(game_.user_files(), game_.log());
  for (const char* name : {SaveFiles::MAIN, SaveFiles::BACKUP}) {
    std::optional<GameSave> save = files.read(name);
    if (!save) continue;
    save->player_basic_attrs["run_finished"] = true;
    if (const int code = files.write(name, SaveCodec::encode(*save)))
      game_.log().errorf("标记旧存档为已结束失败，错误代码: %d", code);
  }
}

}  // namespace veltrano
