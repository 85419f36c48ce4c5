#include "engine/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace veltrano::engine {

bool is_safe_relative_path(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  if (path.find(':') != std::string::npos) return false;  // drive letters and schemes
  std::size_t start = 0;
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
std::optional<std::string> read_file(const fs::path& p) {
  std::error_code ec;
  if (fs::is_directory(p, ec)) return std::nullopt;
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}
}  // namespace

bool ResourceFiles::exists(const std::string& rel) const {
  if (const auto it = exists_.find(rel); it != exists_.end()) return it->second;
  std::error_code ec;
  return exists_[rel] = fs::exists(root_ / rel, ec);
}

bool ResourceFiles::is_dir(const std::string& rel) const {
  std::error_code ec;
  return fs::is_directory(root_ / rel, ec);
}

std::optional<std::string> ResourceFiles::read_text(const std::string& rel) const { return read_file(root_ / rel); }

std::optional<std::vector<ResourceFiles::Entry>> ResourceFiles::list(const std::string& rel) const {
  std::error_code ec;
  fs::directory_iterator it(root_ / rel, ec);
  if (ec) return std::nullopt;
  std::vector<Entry> out;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::error_code ec2;
    out.push_back({it->path().filename().string(), it->is_directory(ec2)});
  }
  return out;
}

UserFiles UserFiles::in_memory() {
  UserFiles files;
  files.memory_.emplace();
  return files;
}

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

std::optional<std::string> UserFiles::read_text(const std::string& name) const {
  if (!valid_name(name)) return std::nullopt;
  if (memory_) {
    const auto it = memory_->find(name);
    return it == memory_->end() ? std::nullopt : std::make_optional(it->second);
  }
  return read_file(dir_ / name);
}

bool UserFiles::write_atomic(const std::string& name, const std::string& text, bool sync_directory_now) {
  if (!valid_name(name)) return false;
  if (memory_) {
    if (crash_before_rename_) return false;
    (*memory_)[name] = text;
    return true;
  }
  std::error_code ec;
  fs::create_directories(dir_, ec);
  const fs::path target = dir_ / name;
  const fs::path temp = dir_ / (name + ".tmp");

  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0) {
      ::close(fd);
      fs::remove(temp, ec);
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) {
    ::close(fd);
    fs::remove(temp, ec);
    return false;
  }
  ::close(fd);
  if (crash_before_rename_) return false;
  if (std::rename(temp.c_str(), target.c_str()) != 0) {
    fs::remove(temp, ec);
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
    std::string text = std::move(it->second);
    memory_->erase(it);
    (*memory_)[to] = std::move(text);
    return true;
  }
  std::error_code ec;
  fs::rename(dir_ / from, dir_ / to, ec);
  return !ec;
}

}  // namespace veltrano::engine
