#include "game/saving/save_files.h"

#include <cerrno>

#include "engine/input_limits.h"
#include "game/saving/save_codec.h"

namespace veltrano {

std::optional<GameSave> SaveFiles::read(const std::string& name) const {
  if (!files_.exists(name)) return std::nullopt;
  const engine::TextFile file = files_.read_text(name, engine::input_limits::MAX_SAVE_BYTES);
  if (!file.text) {
    if (file.too_large)
      log_.errorf("存档文件无法读取: %s（文件过大）", name);
    else
      log_.errorf("存档文件无法打开: %s", name);
    return std::nullopt;
  }
  DecodedSave decoded = SaveCodec::decode(*file.text);
  if (!decoded.save) log_.errorf("存档文件无法读取: %s（%s）", name, decoded.problem);
  return std::move(decoded.save);
}

std::optional<SaveFiles::StoredRun> SaveFiles::read_stored_run() const {
  for (const char* name : {MAIN, BACKUP})
    if (std::optional<GameSave> save = read(name)) return StoredRun{std::move(*save), name};
  return std::nullopt;
}

bool SaveFiles::holds(const std::string& name, const std::string& text) const {
  const engine::TextFile file = files_.read_text(name, text.size());
  return file.text == text;
}

int SaveFiles::write(const std::string& name, const EncodedSave& encoded, bool sync_directory_now) {
  if (!readable(name, encoded.text.size(), encoded.nesting)) return EINVAL;
  return write_readable(name, std::make_shared<const std::string>(encoded.text), sync_directory_now);
}

int SaveFiles::write_main_and_backup(std::shared_ptr<const std::string> text, int nesting) {
  if (!readable(MAIN, text->size(), nesting)) return EINVAL;
  // Both renames are made durable by one directory sync at the end.
  if (const int code = write_readable(MAIN, text, /*sync_directory_now=*/false)) return code;
  // The backup follows only a good main file; its failure is logged, and the
  // save still counts as done because game_save holds it.
  if (const int code = write_readable(BACKUP, text, /*sync_directory_now=*/false))
    log_.errorf("备份存档失败，错误代码: %d", code);
  sync_directory();
  return 0;
}

bool SaveFiles::readable(const std::string& name, std::size_t bytes, int nesting) const {
  // A file the reader would refuse would lose the run on the next start:
  // nothing is written and the old file stays.
  const std::string refused = SaveCodec::refusal(bytes, nesting);
  if (!refused.empty()) log_.errorf("存档内容超出读取限制（%s），未写入: %s", refused, name);
  return refused.empty();
}

int SaveFiles::write_readable(const std::string& name, std::shared_ptr<const std::string> encoded,
                              bool sync_directory_now) {
  errno = 0;
  if (files_.write_atomic(name, std::move(encoded), sync_directory_now)) return 0;
  return errno != 0 ? errno : 1;
}

void SaveFiles::sync_directory() { files_.sync_directory(); }

void SaveFiles::set_aside(const std::string& name) {
  if (!files_.exists(name)) return;
  // An earlier file set aside is kept too: take the first free name.
  std::string aside = name + UNREADABLE_SUFFIX;
  for (int n = 2; files_.exists(aside) && n <= MAX_SET_ASIDE; ++n)
    aside = name + UNREADABLE_SUFFIX + "." + std::to_string(n);
  if (files_.rename(name, aside))
    log_.errorf("无法读取的存档已另存为: %s", aside);
  else
    log_.errorf("无法读取的存档未能另存: %s", name);
}

}  // namespace veltrano
