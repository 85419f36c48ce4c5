#pragma once
// `veltrano-cli report`: plays many runs as the sim does and writes one
// self-contained HTML page of charts for balancing (and, with --csv, the
// raw figures of each run and week).
#include <filesystem>
#include <iosfwd>
#include <optional>

#include "../sim.h"

namespace veltrano::cli {

struct ReportOptions {
  SimOptions sim;
  std::filesystem::path out = "report.html";
  std::optional<std::filesystem::path> csv_dir;
};

// 0 on success, 1 when a run logged an error (the page is still written),
// 2 when a file could not be written (nothing is left half written).
int run_report(const ReportOptions& options, std::ostream& out, std::ostream& err);

}  // namespace veltrano::cli
