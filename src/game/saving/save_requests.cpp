// Global's save requests and writes, and the maintenance operations on the
// save files.
#include <fmt/printf.h>

#include <cerrno>
#include <memory>

#include "game/core/game.h"
#include "game/saving/save_codec.h"
#include "game/saving/save_files.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

constexpr const char* NO_RECORD = "无法保存，没有存档数据";

SaveFiles save_files(Game& game) { return SaveFiles(game.user_files(), game.log()); }

}  // namespace

// True means only that a request was recorded in save_dirty_; nothing has reached the disk yet.
// save_game_immediate() is the call that writes before it returns.
bool Global::save_game() {
  if (!save_record_in_memory_) {
    game_.log().error(NO_RECORD);
    return false;
  }
  save_dirty_.request();
  return true;
}

bool Global::save_game_immediate() {
  if (!save_record_in_memory_) {
    game_.log().error(NO_RECORD);
    return false;
  }
  // The write below covers whatever was requested earlier, so the pending request is dropped.
  save_dirty_.cancel();
  return do_save();
}

bool Global::auto_save(const std::string& operation_name) {
  game_.log().info(operation_name);
  const bool requested = save_game();
  if (requested)
    game_.log().infof("%s已请求", operation_name);
  else
    game_.log().errorf("%s失败", operation_name);
  return requested;
}

bool Global::manual_save() { return auto_save("手动存档"); }

bool Global::weekly_save(int week_number) { return auto_save(fmt::sprintf("第%d周存档", week_number)); }

bool Global::scene_transition_save(const std::string& scene_name) {
  game_.log().infof("场景切换自动存档已停用: %s", scene_name);
  return false;
}

// The sync must come first: the held copy is taken from game_data, which would otherwise lag
// behind the live fields.
void Global::hold_saves_at_week_end() {
  if (!save_record_in_memory_) return;
  sync_all_data_to_save();
  held_record_ = game_data;
}

// While a record is held, writes use it with only the ranking brought up to date. A finished run
// is written from game_data instead, so its end reaches the files.
const GameSave& Global::record_to_write() {
  if (!held_record_ || run_finished) return game_data;
  held_record_->put_player_field("ranking_students", ranking_students);
  return *held_record_;
}

bool Global::do_save() {
  const bool written = write_both_files();
  if (!written) ++failed_saves_;
  save_written.emit(written);
  return written;
}

bool Global::write_both_files() {
  // Must run before the record is chosen: a non-empty final ending sets run_finished here, and
  // that decides between the held and the live record.
  sync_all_data_to_save();
  const GameSave& record = record_to_write();
  EncodedSave encoded = SaveCodec::encode(record);
  // One text for both files and for what this game wrote last.
  const auto text = std::make_shared<const std::string>(std::move(encoded.text));
  if (const int code = save_files(game_).write_main_and_backup(text, encoded.nesting)) {
    game_.log().errorf("保存失败，错误代码: %d", code);
    return false;
  }
  // Set only after game_save was written, since has_active_run() compares that file with this text
  // and then trusts the stored answer.
  last_written_ = WrittenSave{text, record.holds_active_run()};
  return true;
}

bool Global::has_save_file() const { return game_.user_files().exists(SaveFiles::MAIN); }

Value Global::get_save_info() const { return save_record_in_memory_ ? game_data.get_save_info() : Value::object(); }

// A file that is not there counts as deleted, and a failure on one file does not stop the attempt
// on the other.
bool Global::delete_save_file() {
  // The backup goes too: left alone, the next start would bring the run back.
  bool deleted = true;
  for (const char* name : {SaveFiles::MAIN, SaveFiles::BACKUP}) {
    if (!game_.user_files().exists(name)) continue;
    // Cleared so that a stale code is not reported; if the failed removal sets none, 1 is logged.
    errno = 0;
    if (!game_.user_files().remove(name)) {
      game_.log().errorf("删除存档文件失败，错误代码: %d", errno != 0 ? errno : 1);
      deleted = false;
    }
  }
  return deleted;
}

bool Global::create_save_backup() {
  if (!has_save_file() || !save_record_in_memory_) return false;
  // Encoded from the record in memory, not copied from game_save, which only has to exist.
  if (const int code = save_files(game_).write(SaveFiles::BACKUP, SaveCodec::encode(game_data))) {
    game_.log().errorf("创建存档备份失败，错误代码: %d", code);
    return false;
  }
  return true;
}

// Checks that the keys are present, not that their values have the right types, and stops at the
// first one missing.
bool Global::validate_save_data() const {
  if (!save_record_in_memory_) return false;
  for (const char* key : {"player_name", "player_sex", "attrs", "other_attrs"}) {
    if (!has(game_data.player_basic_attrs, key)) {
      game_.log().errorf("存档数据缺失必要字段: %s", key);
      return false;
    }
  }
  return true;
}

}  // namespace veltrano
