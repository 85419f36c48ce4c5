#pragma once
// What the save tests share: a scratch per-user data directory, a game over
// the shipped catalogue with the standard services started on it (so the
// stored run is loaded at the end of the first frame, as at a real start),
// and small helpers to read and damage the files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/log.h"
#include "engine/scratch_dir.h"
#include "game/core/game.h"
#include "game/flows/game_setup.h"
#include "game/saving/save_codec.h"
#include "game/saving/save_files.h"
#include "game/state/global.h"

namespace veltrano::testing_saves {

namespace fs = std::filesystem;

using engine::ScratchDir;

// One start of the game on a data directory: the services are installed and
// the first frame has run, so the stored run is loaded or a new one made.
struct Session {
  explicit Session(const fs::path& dir, std::uint64_t seed = 7)
      : game(GameOptions{VELTRANO_TEST_ASSETS, dir, seed}), log(game.log()) {
    install_standard_services(game);
    start_services(game);
    game.scheduler().tick();
  }
  Global& global() { return *game.global(); }
  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) game.scheduler().tick();
  }
  Game game;
  engine::LogCapture log;
};

inline std::string read_bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void write_bytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The record a file holds, or nullopt when it does not read.
inline std::optional<GameSave> stored(const fs::path& p) {
  if (!fs::exists(p)) return std::nullopt;
  return SaveCodec::decode(read_bytes(p)).save;
}

// A stored run that reached the main screen, at `week`, with a name.
inline void play_into_week(Global& global, int week, const std::string& name = "林小雨") {
  global.create_new_save();
  global.ensure_initial_snapshots();  // as the admission letter takes them
  global.player_name = name;
  global.ui_tips_shown["first_main_scene"] = true;
  global.current_week = week;
}

}  // namespace veltrano::testing_saves
