#pragma once
// The two save files in the per-user data directory. Every write goes
// through a temporary file and a rename, so a crash leaves the old file or
// the new one, never a torn one.
#include "engine/files.h"
#include "engine/log.h"
#include "game/saving/save_codec.h"
#include "game/state/game_save.h"

#include <memory>
#include <optional>
#include <string>

namespace veltrano {

class SaveFiles {
 public:
  static constexpr const char* MAIN = "game_save";
  static constexpr const char* BACKUP = "game_save_backup";
  // Files that could not be read are kept under this suffix (then ".2",
  // ".3", ... up to MAX_SET_ASIDE, after which the last one is replaced).
  static constexpr const char* UNREADABLE_SUFFIX = ".unreadable";
  static constexpr int MAX_SET_ASIDE = 20;

  SaveFiles(engine::UserFiles& files, engine::Log& log) : files_(files), log_(log) {}

  // The record in the file, or nullopt (logged) when it is missing or does
  // not read as a save record.
  std::optional<GameSave> read(const std::string& name) const;
  struct StoredRun {
    GameSave save;
    const char* file;  // MAIN or BACKUP
  };
  // The run a load restores: game_save, else the backup; nullopt when
  // neither reads.
  std::optional<StoredRun> read_stored_run() const;
  // Whether the file holds exactly this text.
  bool holds(const std::string& name, const std::string& text) const;
  // Writes an encoded record; 0 on success, otherwise the system's error
  // code (at least 1). A text the reader would refuse is not written
  // (logged, EINVAL).
  int write(const std::string& name, const EncodedSave& encoded, bool sync_directory_now = true);
  // Writes game_save and then, from the same text, the backup: the error
  // code of game_save, or 0 when it was written (a backup that failed is
  // logged, and game_save still holds the run). Files kept in memory keep
  // the text given, not a copy of it.
  int write_main_and_backup(std::shared_ptr<const std::string> text, int nesting);
  // Makes earlier writes' renames durable, for writes made without it.
  void sync_directory();
  // Moves an unreadable file aside so that the next write cannot destroy
  // what may still be recovered from it.
  void set_aside(const std::string& name);

 private:
  // Whether the reader would accept the text; the refusal is logged.
  bool readable(const std::string& name, std::size_t bytes, int nesting) const;
  int write_readable(const std::string& name, std::shared_ptr<const std::string> encoded, bool sync_directory_now);
  engine::UserFiles& files_;
  engine::Log& log_;
};

}  // namespace veltrano
