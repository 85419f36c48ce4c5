/*
 * Gives a test its own directory under the system's temporary path and ties its life to the
 * object. Copying is deleted because two owners would both remove the same path.
 */
#pragma once
// A fresh, empty directory for one test, removed with everything in it when
// the test is done.
#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace veltrano::test {

class ScratchDir {
 public:
  explicit ScratchDir(std::string_view tag = "test") {
    static std::atomic<int> counter{0};
    // The process id keeps parallel test programs apart and the counter keeps objects within one
    // apart: tag "ui" in process 812 gives veltrano_ui_812_0, then veltrano_ui_812_1.
    path_ = std::filesystem::temp_directory_path() /
            ("veltrano_" + std::string(tag) + "_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path file(const std::string& name) const { return path_ / name; }
  bool has(const std::string& name) const { return std::filesystem::exists(path_ / name); }
  void remove(const std::string& name) const { std::filesystem::remove(path_ / name); }

 private:
  std::filesystem::path path_;
};

}  // namespace veltrano::test
