#include "engine/resource_dir.h"

#include <cstdlib>

namespace fs = std::filesystem;

namespace veltrano::engine {

std::filesystem::path find_resource_dir(const std::string& from_command_line, const fs::path& executable,
                                        const fs::path& built_in) {
  if (!from_command_line.empty()) return from_command_line;
  if (const char* env = std::getenv("VELTRANO_ASSETS"); env && *env) return env;
  std::error_code ec;
  // argv[0] is a bare name when the program was found on PATH, so ask the
  // system where the running program lives first.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) exe = fs::weakly_canonical(executable, ec);
  const fs::path exe_dir = exe.parent_path();
  for (const fs::path& candidate : {exe_dir / "assets", exe_dir / ".." / "share" / "veltrano" / "assets"}) {
    if (fs::is_directory(candidate / "DATA", ec)) return candidate.lexically_normal();
  }
  return built_in;
}

}  // namespace veltrano::engine
