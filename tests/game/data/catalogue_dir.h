#pragma once
// A throw-away resource directory for catalogue tests: small data files and
// empty picture files written by the test itself.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scratch_dir.h"
#include "game/core/game.h"

namespace veltrano::testing {

class CatalogueDir {
 public:
  CatalogueDir() { std::filesystem::create_directories(root / "DATA/json"); }

  // Writes a file below the root, creating its folders.
  void write(const std::string& rel, const std::string& text) const {
    const auto path = root / rel;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  void write_data(const std::string& file, const std::string& text) const { write("DATA/json/" + file, text); }
  void remove(const std::string& rel) const { std::filesystem::remove_all(root / rel); }
  // A file that exists but cannot be read: a folder under the file's name.
  void make_unreadable(const std::string& rel) const {
    remove(rel);
    std::filesystem::create_directories(root / rel);
  }

  GameOptions options(std::uint64_t seed = 1) const { return GameOptions{root, root / "user", seed}; }

  engine::ScratchDir scratch{"data"};
  std::filesystem::path root = scratch.path();
};

}  // namespace veltrano::testing
