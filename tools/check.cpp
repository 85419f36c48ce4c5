/*
 * Prints the assets path, a line per content problem and the totals; warnings alone still give
 * exit code 0, a single error makes it 1.
 */
#include "check.h"

#include <ostream>

#include "content_check/content_check.h"

namespace veltrano::cli {

int run_check(const std::filesystem::path& assets_dir, std::ostream& out) {
  out << "assets: " << assets_dir.string() << "\n";
  const content::CheckReport report = content::check_content(assets_dir);
  for (const auto& problem : report.problems) out << content::format_problem(problem) << "\n";
  out << report.errors() << " errors, " << report.warnings() << " warnings\n";
  return report.errors() == 0 ? 0 : 1;
}

}  // namespace veltrano::cli
