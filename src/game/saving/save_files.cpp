#include "game/saving/save_files.h"

#include <cerrno>

#include "game/saving/save_codec.h"

namespace veltrano {

std::optional<GameSave> SaveFiles::read(const std::string& name) const {
  if (!files_.exists(name)) return std::nullopt;
  const std::optional<std::string> text = files_.read_text(name);
  if (!text) {
    log_.errorf("存档文件无法打开: %s", name);
    return std::nullopt;
  }
  DecodedSave decoded = SaveCodec::decode(*text);
  if (!decoded.save) log_.errorf("存档文件无法读取: %s（%s）", name, decoded.problem);
  return std::move(decoded.save);
}

std::optional<SaveFiles::StoredRun> SaveFiles::read_stored_run() const {
  for (const char* name : {MAIN, BACKUP})
    if (std::optional<GameSave> save = read(name)) return StoredRun{std::move(*save), name};
  return std::nullopt;
}

int SaveFiles::write(const std::string& name, const std::string& encoded, bool sync_directory_now) {
  errno = 0;
  if (files_.write_atomic(name, encoded, sync_directory_now)) return 0;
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
