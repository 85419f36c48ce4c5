#pragma once
// A fresh, empty directory under the system's temporary folder, removed with
// everything in it when it goes: the data directory of a run that must leave
// nothing behind (the sim, the console without --data-dir, tests).
#include <filesystem>
#include <string>
#include <string_view>

namespace veltrano::engine {

class ScratchDir {
 public:
  explicit ScratchDir(std::string_view purpose = "scratch");
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path file(const std::string& name) const { return path_ / name; }
  bool has(const std::string& name) const { return std::filesystem::exists(path_ / name); }
  void remove(const std::string& name) const { std::filesystem::remove(path_ / name); }

 private:
  std::filesystem::path path_;
};

}  // namespace veltrano::engine
