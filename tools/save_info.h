#pragma once
// `veltrano-cli save-info`: what the save files of a data directory hold,
// read without changing them: the summary of the record and whether it
// holds a run the main menu would offer to continue.
#include <filesystem>
#include <iosfwd>

namespace veltrano::cli {

// The game's own per-user data directory on this desktop.
std::filesystem::path default_user_data_dir();

// Prints the summary; returns 0, or 1 when no save file could be read.
int run_save_info(const std::filesystem::path& data_dir, std::ostream& out);

}  // namespace veltrano::cli
