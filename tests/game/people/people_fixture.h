#pragma once
// A run with the shipped catalogue (names, portraits, dating events), the
// campus test's student and popup service, and the roster service.
#include "support/campus_game_fixture.h"
#include "game/people/npc_manager.h"

namespace veltrano::testing {

// A clock that stands still, so ids differ only by their draw.
class StillClock : public engine::DesktopPlatform {
 public:
  double unix_time() const override { return 1767000000.5; }
};

class PeopleTest : public CampusGameTest {
 protected:
  PeopleTest() {
    data->load_all_data();
    npcs = game.install_npc_manager(std::make_unique<NPCManager>(game));
  }
  // The first student of the roster, made known with the given affection.
  NPCData& known(long long affection, std::size_t index = 0) {
    if (npcs->size() == 0) npcs->generate_initial_npcs();
    NPCData& npc = *npcs->get_npc(npcs->npcs()[index].id);
    npc.is_known = true;
    npc.affection = affection;
    return npc;
  }

  NPCManager* npcs;
};

}  // namespace veltrano::testing
