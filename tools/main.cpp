// veltrano-cli: content checks and headless play from a shell.
#include <iostream>
#include <string>
#include <vector>

#include "check.h"
#include "cli_args.h"
#include "engine/resource_dir.h"
#include "sim.h"

#ifndef VELTRANO_DEFAULT_ASSETS
#define VELTRANO_DEFAULT_ASSETS "assets"
#endif

namespace {

constexpr const char* USAGE =
    "usage: veltrano-cli check [--assets DIR]\n"
    "       veltrano-cli sim [--seed S] [--weeks W] [--runs N] [--assets DIR] [--data-dir DIR]\n";

int usage_error(const std::string& message) {
  std::cerr << "veltrano-cli: " << message << "\n" << USAGE;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace veltrano;
  if (argc < 2) return usage_error("missing command");
  const std::string command = argv[1];
  const std::vector<std::string> words(argv + 2, argv + argc);
  auto assets = [&](const cli::Args& args) {
    return engine::find_resource_dir(args.get("assets"), argv[0], VELTRANO_DEFAULT_ASSETS);
  };

  if (command == "check") {
    cli::Args args = cli::parse_args(words, {"assets"});
    if (!args.error.empty()) return usage_error(args.error);
    return cli::run_check(assets(args), std::cout);
  }
  if (command == "sim") {
    cli::Args args = cli::parse_args(words, {"seed", "weeks", "runs", "assets", "data-dir"});
    cli::SimOptions options;
    options.seed = static_cast<std::uint64_t>(args.get_int("seed", 1, 0));
    options.weeks = static_cast<int>(args.get_int("weeks", 64, 1));
    options.runs = static_cast<int>(args.get_int("runs", 1, 1));
    options.data_dir = args.get("data-dir");
    if (!args.error.empty()) return usage_error(args.error);
    options.assets_dir = assets(args);
    return cli::run_sim(options, std::cout);
  }
  if (command == "--help" || command == "help") {
    std::cout << USAGE;
    return 0;
  }
  return usage_error("unknown command '" + command + "'");
}
