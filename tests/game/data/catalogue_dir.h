#pragma once
// A throw-away resource directory for catalogue tests: small data files and
// empty picture files written by the test itself.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/core/game.h"

namespace veltrano::testing {

class CatalogueDir {
 public:
  CatalogueDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "veltrano-data-XXXXXX").string();
    root = mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
    std::filesystem::create_directories(root / "DATA/json");
  }
  ~CatalogueDir() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  CatalogueDir(const CatalogueDir&) = delete;
  CatalogueDir& operator=(const CatalogueDir&) = delete;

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

  std::filesystem::path root;
};

}  // namespace veltrano::testing
