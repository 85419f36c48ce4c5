#pragma once
// File access of the game: the read-only resource directory, and the
// per-user data directory whose files are only ever replaced atomically.
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltrano::engine {

// True for a relative path that stays inside its root: no leading "/", no
// drive or scheme, no ".." segment, no backslash.
bool is_safe_relative_path(const std::string& path);

// A whole file read as text. Readers name the most they accept, so a huge or
// endless file (a device, a pipe) is refused before it is read into memory.
struct TextFile {
  std::optional<std::string> text;  // nullopt when it cannot be opened or is too large
  bool too_large = false;           // holds more than the reader accepts
};

class ResourceFiles {
 public:
  ResourceFiles() = default;
  explicit ResourceFiles(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& root() const { return root_; }
  // The resource directory does not change while the game runs, so each
  // answer is asked of the file system once.
  bool exists(const std::string& rel) const;
  bool is_dir(const std::string& rel) const;
  TextFile read_text(const std::string& rel, std::size_t max_bytes) const;
  struct Entry {
    std::string name;
    bool is_dir;
  };
  // Entries of a directory (not descending), nullopt when it cannot be opened.
  std::optional<std::vector<Entry>> list(const std::string& rel) const;
  std::filesystem::path full_path(const std::string& rel) const { return root_ / rel; }

 private:
  std::filesystem::path root_;
  mutable std::map<std::string, bool, std::less<>> exists_;
};

class UserFiles {
 public:
  UserFiles() = default;
  explicit UserFiles(std::filesystem::path dir) : dir_(std::move(dir)) {}
  // Files kept in memory instead of a directory: the same operations and
  // the same refusals, with nothing to wait for. The headless sim plays
  // thousands of runs this way; the game always writes real files.
  static UserFiles in_memory();
  bool is_in_memory() const { return memory_.has_value(); }

  const std::filesystem::path& dir() const { return dir_; }
  bool exists(const std::string& name) const;
  TextFile read_text(const std::string& name, std::size_t max_bytes) const;
  // Writes a temporary file beside the target, flushes and syncs it, then
  // renames it over the target, so a crash leaves either the old or the new
  // file, never a torn one. False (and the old file untouched) on failure.
  // A caller writing several files may make their renames durable together
  // with one sync_directory() at the end.
  bool write_atomic(const std::string& name, const std::string& text, bool sync_directory_now = true);
  // The same for a text that several files take: files kept in memory hold
  // it once.
  bool write_atomic(const std::string& name, std::shared_ptr<const std::string> text, bool sync_directory_now = true);
  bool sync_directory();
  bool remove(const std::string& name);
  // Moves a file aside under a new name (keeping an unreadable save for
  // inspection instead of overwriting it).
  bool rename(const std::string& from, const std::string& to);

  // Test hook: stop a write after the temporary file is synced and before
  // the rename, as a crash there would.
  void simulate_crash_before_rename(bool on) { crash_before_rename_ = on; }
  // Test hook: after `writes_before` more good writes, every write fails
  // with the system error `code` (ENOSPC, EROFS, ...) before anything is
  // renamed, as a full or read-only disk would; a code of 0 ends it.
  void inject_write_failure(int code, int writes_before = 0) {
    injected_error_ = code;
    writes_before_failure_ = writes_before;
  }

 private:
  bool valid_name(const std::string& name) const;
  bool injected_failure();
  bool write_to_directory(const std::string& name, const std::string& text, bool sync_directory_now);
  std::filesystem::path dir_;
  std::optional<std::map<std::string, std::shared_ptr<const std::string>>> memory_;
  bool crash_before_rename_ = false;
  int injected_error_ = 0;
  int writes_before_failure_ = 0;
};

}  // namespace veltrano::engine
