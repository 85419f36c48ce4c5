// veltrano-cli: content checks and headless play from a shell.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "check.h"
#include "cli_args.h"
#include "console.h"
#include "engine/resource_dir.h"
#include "report/report.h"
#include "save_info.h"
#include "sim.h"

#ifndef VELTRANO_DEFAULT_ASSETS
// Used when the build defines no path of its own; being relative, it depends on where it is
// resolved from.
#define VELTRANO_DEFAULT_ASSETS "assets"
#endif

namespace {

constexpr const char* USAGE =
    "usage: veltrano-cli check [--assets DIR]\n"
    "       veltrano-cli sim [--seed S] [--weeks W] [--runs N] [--jobs J] [--assets DIR] [--data-dir DIR]\n"
    "       veltrano-cli report [--runs N] [--seed S] [--jobs J] [--out FILE.html] [--csv DIR] [--assets DIR]\n"
    "       veltrano-cli play [--seed S] [--assets DIR] [--data-dir DIR] [SCRIPT]\n"
    "       veltrano-cli save-info [--data-dir DIR]\n";

// One line: what is wrong, and where the usage is.
int usage_error(const std::string& message) {
  // Goes to stderr, so stdout carries only results. Exit code 2 keeps a wrong call apart from the
  // 1 that check returns for content errors.
  std::cerr << "veltrano-cli: " << message << " (veltrano-cli help shows the usage)\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace veltrano;
  // Has to come before argv[1] and argv + 2 are used. With argc at exactly 2, words is simply
  // empty.
  if (argc < 2) return usage_error("missing command");
  const std::string command = argv[1];
  const std::vector<std::string> words(argv + 2, argv + argc);
  // The search runs only when this is called, which each command does after its arguments passed,
  // so a bad option is reported first.
  auto assets = [&](const cli::Args& args) {
    return engine::find_resource_dir(args.get("assets"), argv[0], VELTRANO_DEFAULT_ASSETS);
  };

  if (command == "check") {
    cli::Args args = cli::parse_args(words, {"assets"});
    if (!args.error.empty()) return usage_error(args.error);
    return cli::run_check(assets(args), std::cout);
  }
  if (command == "sim" || command == "report") {
    const bool report = command == "report";
    // out and csv belong to report and data-dir to sim, and each command refuses the other's as
    // unknown. For a report data_dir is therefore empty, and the data directory check below cannot
    // stop it.
    cli::Args args = report ? cli::parse_args(words, {"seed", "weeks", "runs", "jobs", "assets", "out", "csv"})
                            : cli::parse_args(words, {"seed", "weeks", "runs", "jobs", "assets", "data-dir"});
    cli::SimOptions options;
    // The minimum of 0 keeps negative seeds out, so the cast to unsigned cannot wrap.
    options.seed = static_cast<std::uint64_t>(args.get_int("seed", 1, 0));
    options.weeks = static_cast<int>(args.get_int("weeks", 64, 1));
    options.runs = static_cast<int>(args.get_int("runs", report ? 2000 : 1, 1));
    options.data_dir = args.get("data-dir");
    // hardware_concurrency may return 0 when the count is not known; at least one core is assumed
    // then.
    const long long cores = std::max(1u, std::thread::hardware_concurrency());
    // With 8 cores, 3 runs get 3 jobs and 2000 runs get 8. The cap keeps the default from failing
    // the check of jobs against runs, and a data directory brings it down to 1.
    const long long default_jobs = options.data_dir.empty() ? std::min<long long>(cores, options.runs) : 1;
    options.jobs = static_cast<int>(args.get_int("jobs", default_jobs, 1));
    // Comes after the last get_int, since each of them may set error and hand back its default.
    if (!args.error.empty()) return usage_error(args.error);
    if (options.jobs > options.runs) return usage_error("--jobs must not exceed --runs");
    // Runs sharing one data directory would overwrite each other's saves.
    if (!options.data_dir.empty() && options.jobs > 1) return usage_error("--data-dir needs --jobs 1");
    options.assets_dir = assets(args);
    if (!report) return cli::run_sim(options, std::cout);
    cli::ReportOptions report_options{options, args.get("out", "report.html"), std::nullopt};
    // An empty value counts as not given and leaves csv_dir without a value.
    if (const std::string csv = args.get("csv"); !csv.empty()) report_options.csv_dir = csv;
    return cli::run_report(report_options, std::cout, std::cerr);
  }
  if (command == "play") {
    cli::Args args = cli::parse_args(words, {"seed", "assets", "data-dir"}, 1);
    cli::ConsoleOptions options;
    options.seed = static_cast<std::uint64_t>(args.get_int("seed", 1, 0));
    options.data_dir = args.get("data-dir");
    if (!args.error.empty()) return usage_error(args.error);
    options.assets_dir = assets(args);
    // Without a script name the commands come from standard input, so they can be typed or piped
    // in.
    if (args.positional.empty()) return cli::run_console(options, std::cin, std::cout);
    std::ifstream script(args.positional.front());
    if (!script) return usage_error("cannot read the script '" + args.positional.front() + "'");
    return cli::run_console(options, script, std::cout);
  }
  if (command == "save-info") {
    cli::Args args = cli::parse_args(words, {"data-dir"});
    if (!args.error.empty()) return usage_error(args.error);
    const std::string dir = args.get("data-dir");
    // An empty directory name, given or by default, selects the user's own data directory.
    return cli::run_save_info(dir.empty() ? cli::default_user_data_dir() : std::filesystem::path(dir), std::cout);
  }
  if (command == "--help" || command == "help") {
    std::cout << USAGE;
    return 0;
  }
  return usage_error("unknown command '" + command + "'");
}
