#pragma once
// Finds the game's resource directory: the command-line value, else
// $VELTRANO_ASSETS, else assets/ beside the executable, else the installed
// share directory, else the source tree the program was built from.
#include <filesystem>
#include <string>

namespace veltrano::engine {

std::filesystem::path find_resource_dir(const std::string& from_command_line, const std::filesystem::path& executable,
                                        const std::filesystem::path& built_in);

}  // namespace veltrano::engine
