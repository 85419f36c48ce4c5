#pragma once
// `veltrano-cli check`: validates the content files present, one line per
// problem, then `N errors, M warnings`; exit 1 on any error.
#include <filesystem>
#include <iosfwd>

namespace veltrano::cli {

int run_check(const std::filesystem::path& assets_dir, std::ostream& out);

}  // namespace veltrano::cli
