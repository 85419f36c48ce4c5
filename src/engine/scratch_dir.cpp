#include "engine/scratch_dir.h"

#include <unistd.h>

#include <atomic>

namespace veltrano::engine {

ScratchDir::ScratchDir(std::string_view purpose) {
  // The process id keeps parallel programs apart, the counter the
  // directories of one program.
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() / ("veltrano-" + std::string(purpose) + "-" +
                                                    std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace veltrano::engine
