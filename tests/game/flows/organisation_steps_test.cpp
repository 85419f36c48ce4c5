// The organisations' share of the week and of the term change: the union's
// push on the hosted event before the event's own progress, the refusals
// forgotten every week, the term's work check, and the endings that ask for
// a union position and reputation.
#include <gtest/gtest.h>

#include "game/events/event_manager.h"
#include "game/organisations/student_union_manager.h"
#include "support/run_fixture.h"

namespace veltrano {
namespace {

using testing_runs::RunFixture;

class OrganisationStepsTest : public RunFixture {
 protected:
  OrganisationStepsTest() {
    events = game.install_event_manager(std::make_unique<EventManager>(game));
    union_manager = game.install_student_union_manager(std::make_unique<StudentUnionManager>(game));
    global->other_attrs["reputation"] = 300;
    union_manager->join();
  }

  EventManager* events;
  StudentUnionManager* union_manager;
};

TEST_F(OrganisationStepsTest, TheUnionPushesTheEventBeforeItsOwnProgress) {
  ASSERT_TRUE(events->start_hosting_event("公益义卖", "学院", 300, 1));
  events->hosting_event["progress"] = 0.95;
  events->hosting_event["refused_npcs"] = Value{"npc_1"};
  // The union's 10 points finish planning; the week's own 0.3 goes to the next stage.
  game.rng().script_reals({0.0, 0.5});
  time->perform_weekly_cycle();
  EXPECT_EQ(events->hosting_stage(), HostingStage::APPROVAL);
  EXPECT_NEAR(get_real(events->hosting_event, "progress"), 0.3, 1e-9);
  EXPECT_EQ(global->other_int("reputation"), 310);
  EXPECT_TRUE(get(events->hosting_event, "refused_npcs").empty());
}

TEST_F(OrganisationStepsTest, ANewTermChecksLastTermsWorks) {
  ASSERT_TRUE(events->start_hosting_event("公益义卖", "学院", 300, 1));
  events->hosting_event["refused_npcs"] = Value{"npc_1"};
  global->student_union_data["semester_work_count"] = 2;
  global->student_union_data["weekly_work_count"] = 3;
  go_to_week(8);
  time->start_new_semester();
  EXPECT_TRUE(union_manager->is_kicked_out());
  EXPECT_EQ(union_manager->get_weekly_work_count(), 0);
  EXPECT_TRUE(get(events->hosting_event, "refused_npcs").empty());
  EXPECT_EQ(global->other_int("reputation"), 300) << "the term change pays nothing";
}

TEST_F(OrganisationStepsTest, AUnionChairWithReputationReachesItsEnding) {
  global->attrs = Value{{"pinde", 200}};
  global->total_credits = Global::GRADUATION_CREDITS;
  global->other_attrs["reputation"] = 1000;
  global->student_union_data["position"] = StudentUnionManager::TOP_POSITION;
  EXPECT_EQ(get_str(endings->judge_ending(), "name"), "选调生");
  global->student_union_data["position"] = StudentUnionManager::TOP_POSITION - 1;
  EXPECT_NE(get_str(endings->judge_ending(), "name"), "选调生");
}

}  // namespace
}  // namespace veltrano
