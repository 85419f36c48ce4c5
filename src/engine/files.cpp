/*
 * Reads whole files up to a byte limit, and replaces user files by way of a temporary file and a
 * rename. Both classes read the disk through read_file, but UserFiles works on a map of shared
 * texts instead once memory_ is set. Its file names pass valid_name before either store is
 * touched. A write then passes the injected-failure check and goes to the map or to
 * write_to_directory, which keeps the system's error code in errno for the caller.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace fs = std::filesystem;

namespace veltrano::engine {

bool is_safe_relative_path(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  if (path.find(':') != std::string::npos) return false;  // drive letters and schemes
  std::size_t start = 0;
  // Segments are compared whole, so "a..b" passes while "a/../b" stops at its second segment. The
  // bound includes the size itself: after "a/" start is 2, where find gives npos and substr an
  // empty segment.
  while (start <= path.size()) {
    const auto end = path.find('/', start);
    const std::string segment = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (segment == "..") return false;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return true;
}

namespace {

// Regular files only: a device or a pipe in place of a save would never end.
TextFile read_file(const fs::path& p, std::size_t max_bytes) {
  TextFile out;
  // Without O_NONBLOCK, opening a pipe that has no writer would hang here, before its type could
  // be checked.
  const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return out;
  struct stat info {};
  // Asked of the open descriptor rather than the path, so the answer is about the very file that
  // is read below.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return out;
  }
  if (static_cast<unsigned long long>(info.st_size) > max_bytes) {
    ::close(fd);
    out.too_large = true;
    return out;
  }
  // The file may grow while it is read: at most one byte past the limit is
  // taken, enough to tell.
  std::string text(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t used = 0;
  while (true) {
    if (used == text.size()) {
      if (text.size() > max_bytes) break;
      // With a limit of 100 and a file of 10 bytes, the buffer grows from 10 to 101 once full. If
      // the next read gives 0, the file ended at 10; if all 101 fill up, the file is too large.
      text.resize(std::min(max_bytes + 1, std::max<std::size_t>(text.size() * 2, 4096)));
    }
    const ssize_t n = ::read(fd, text.data() + used, text.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return out;
    }
    if (n == 0) break;
    used += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (used > max_bytes) {
    out.too_large = true;
    return out;
  }
  // Drops the unused end of the buffer. An empty file comes out as an empty text, not as nullopt.
  text.resize(used);
  out.text = std::move(text);
  return out;
}

}  // namespace

bool ResourceFiles::exists(const std::string& rel) const {
  // A "no" is remembered too, so a file created after the first question stays absent for this
  // object.
  if (const auto it = exists_.find(rel); it != exists_.end()) return it->second;
  std::error_code ec;
  return exists_[rel] = fs::exists(root_ / rel, ec);
}

bool ResourceFiles::is_dir(const std::string& rel) const {
  std::error_code ec;
  return fs::is_directory(root_ / rel, ec);
}

TextFile ResourceFiles::read_text(const std::string& rel, std::size_t max_bytes) const {
  return read_file(root_ / rel, max_bytes);
}

std::optional<std::vector<ResourceFiles::Entry>> ResourceFiles::list(const std::string& rel) const {
  std::error_code ec;
  fs::directory_iterator it(root_ / rel, ec);
  if (ec) return std::nullopt;
  std::vector<Entry> out;
  // An error midway ends the walk, and the entries gathered so far are returned; only a failed
  // open gives nullopt. An entry whose type cannot be read counts as no directory.
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::error_code ec2;
    out.push_back({it->path().filename().string(), it->is_directory(ec2)});
  }
  return out;
}

UserFiles UserFiles::in_memory() {
  UserFiles files;
  // An engaged map, even an empty one, is what makes every operation choose memory over the
  // directory.
  files.memory_.emplace();
  return files;
}

// A name must be a single path component, so that joined to dir_ it names a direct entry of that
// directory.
bool UserFiles::valid_name(const std::string& name) const {
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name != "." && name != "..";
}

bool UserFiles::exists(const std::string& name) const {
  if (!valid_name(name)) return false;
  if (memory_) return memory_->count(name) != 0;
  std::error_code ec;
  return fs::exists(dir_ / name, ec);
}

TextFile UserFiles::read_text(const std::string& name, std::size_t max_bytes) const {
  if (!valid_name(name)) return {};
  if (memory_) {
    TextFile out;
    const auto it = memory_->find(name);
    if (it == memory_->end()) return out;
    if (it->second->size() > max_bytes)
      out.too_large = true;
    else
      out.text = *it->second;
    return out;
  }
  return read_file(dir_ / name, max_bytes);
}

// With two good writes allowed, the first two calls count 2 down to 0 and pass; the third and all
// later ones fail until the code is set back to 0.
bool UserFiles::injected_failure() {
  if (injected_error_ == 0) return false;
  if (writes_before_failure_ > 0) {
    --writes_before_failure_;
    return false;
  }
  errno = injected_error_;
  return true;
}

bool UserFiles::write_atomic(const std::string& name, const std::string& text, bool sync_directory_now) {
  // The two overloads hand over to each other on opposite tests of memory_, so a call is passed on
  // at most once. The name is checked before the failure hook, so a refused name does not use up
  // one of the good writes.
  if (memory_) return write_atomic(name, std::make_shared<const std::string>(text), sync_directory_now);
  return valid_name(name) && !injected_failure() && write_to_directory(name, text, sync_directory_now);
}

bool UserFiles::write_atomic(const std::string& name, std::shared_ptr<const std::string> text,
                             bool sync_directory_now) {
  if (!memory_) return write_atomic(name, *text, sync_directory_now);
  if (!valid_name(name) || injected_failure() || crash_before_rename_) return false;
  (*memory_)[name] = std::move(text);
  return true;
}

bool UserFiles::write_to_directory(const std::string& name, const std::string& text, bool sync_directory_now) {
  std::error_code ec;
  // The error is not looked at here: if the directory is still missing, the open below fails.
  fs::create_directories(dir_, ec);
  const fs::path target = dir_ / name;
  const fs::path temp = dir_ / (name + ".tmp");

  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Saved before the clean-up, since close and remove may overwrite errno.
      const int code = n < 0 ? errno : ENOSPC;  // nothing written: the disk took no more
      ::close(fd);
      fs::remove(temp, ec);
      errno = code;
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  // A full disk may only tell at the sync or the close.
  const bool synced = ::fsync(fd) == 0;
  int code = synced ? 0 : errno;
  // The first error wins: a failed close is reported only when the sync went well.
  if (::close(fd) != 0 && synced) code = errno;
  if (code != 0) {
    fs::remove(temp, ec);
    errno = code;
    return false;
  }
  // Leaves the temporary file behind, as a real crash would.
  if (crash_before_rename_) return false;
  if (std::rename(temp.c_str(), target.c_str()) != 0) {
    code = errno;
    fs::remove(temp, ec);
    errno = code;
    return false;
  }
  // Some file systems cannot sync a directory; the file itself is in place.
  if (sync_directory_now) sync_directory();
  return true;
}

// Makes the renames in the directory durable.
bool UserFiles::sync_directory() {
  if (memory_) return true;
  const int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return false;
  const bool synced = ::fsync(dfd) == 0;
  ::close(dfd);
  return synced;
}

bool UserFiles::remove(const std::string& name) {
  if (!valid_name(name)) return false;
  if (memory_) return memory_->erase(name) != 0;
  std::error_code ec;
  return fs::remove(dir_ / name, ec);
}

bool UserFiles::rename(const std::string& from, const std::string& to) {
  if (!valid_name(from) || !valid_name(to)) return false;
  if (memory_) {
    const auto it = memory_->find(from);
    if (it == memory_->end()) return false;
    // Taken out before the erase, which destroys the map entry. A text already stored under the
    // new name is replaced.
    std::shared_ptr<const std::string> text = std::move(it->second);
    memory_->erase(it);
    (*memory_)[to] = std::move(text);
    return true;
  }
  std::error_code ec;
  fs::rename(dir_ / from, dir_ / to, ec);
  return !ec;
}

}  // namespace veltrano::engine
