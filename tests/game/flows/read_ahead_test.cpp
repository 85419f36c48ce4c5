// The window reads the first run's tables and portrait folders ahead, on
// another thread: a start that read them ahead makes the same run, drawing
// the same numbers, as one that did not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/game.h"
#include "game/flows/game_setup.h"
#include "game/people/npc_manager.h"

namespace veltrano {
namespace {

struct FirstRun {
  std::vector<std::string> names;
  std::vector<NPCData::Face> faces;
  std::uint32_t next_draw = 0;
};

FirstRun start(bool read_ahead) {
  GameOptions options{VELTRANO_TEST_ASSETS, {}, 7};
  options.in_memory_user_files = true;
  Game game(options);
  install_standard_services(game);
  if (read_ahead) read_ahead_first_run(game);
  start_services(game);
  game.scheduler().tick(0);  // the stored run loaded, here a new one made
  FirstRun out;
  for (const NPCData& npc : game.npc_manager()->npcs()) {
    out.names.push_back(npc.name);
    out.faces.push_back(npc.face_parts());
  }
  out.next_draw = game.rng().randi();
  return out;
}

TEST(ReadAhead, AStartThatReadTheFirstRunAheadMakesTheSameRun) {
  const FirstRun plain = start(false);
  const FirstRun read_ahead = start(true);
  ASSERT_FALSE(plain.names.empty());
  EXPECT_EQ(read_ahead.names, plain.names);
  EXPECT_EQ(read_ahead.faces, plain.faces);
  EXPECT_EQ(read_ahead.next_draw, plain.next_draw);
}

}  // namespace
}  // namespace veltrano
