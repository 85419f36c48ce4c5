// The campus's ways into the organisations: the union office at the academy,
// the week-4 activity and the hosting of a campus event at the activity centre.
#include <gtest/gtest.h>

#include "game/calendar/time_manager.h"
#include "game/campus/location_grid.h"
#include "game/organisations/organisations_models.h"
#include "game/organisations/student_union_manager.h"
#include "support/campus_game_fixture.h"

namespace veltrano {
namespace {

// Each test gets a grid that is ready to press. The constructor installs the union manager and
// registers the models first, and loads the grid's locations and events last.
class OrganisationActionsTest : public testing::CampusGameTest {
 protected:
  OrganisationActionsTest() : grid(game) {
    union_manager = game.install_student_union_manager(std::make_unique<StudentUnionManager>(game));
    register_organisations_models(game);
    grid.load_locations_and_events();
  }
  // Starts from the initial locations on each call, so one test can act several times. A failed
  // ASSERT here leaves this helper but not the test that called it.
  void act(const char* place, const char* action) {
    grid.show_initial_locations();
    ASSERT_TRUE(grid.press("学校"));
    ASSERT_TRUE(grid.press(place));
    ASSERT_TRUE(grid.press(action));
  }
  std::vector<std::string> open_names() const {
    std::vector<std::string> names;
    for (const auto& popup : host.open_popups()) names.push_back(popup->name());
    return names;
  }

  StudentUnionManager* union_manager;
  LocationGrid grid;
};

TEST_F(OrganisationActionsTest, TheAcademyOpensTheUnionOffice) {
  act("学院", "学生会");
  EXPECT_EQ(open_names(), std::vector<std::string>{"StudentUnion"});
  EXPECT_EQ(res("energy"), 7) << "opening the office costs nothing";
}

TEST_F(OrganisationActionsTest, TheActivityCentreEntersTheWeekFourActivityOnlyThen) {
  global->current_week = 3;  // no calendar: the week in the term comes from the run
  act("活动中心", "参加活动");
  EXPECT_EQ(shown(), std::vector<std::string>{"当前不在活动举办时间，请每学期第 4 周再来参加。"});
  global->current_week = 4;
  act("活动中心", "参加活动");
  // The list holds CampusStar alone, so the refusal in week 3 left no popup open.
  EXPECT_EQ(open_names(), std::vector<std::string>{"CampusStar"});
}

TEST_F(OrganisationActionsTest, TheActivityCentreHostsAndHoldsTheEvent) {
  act("活动中心", "举办活动");
  EXPECT_EQ(open_names(), std::vector<std::string>{"hosting_event_empty"});
  // Drops the record of what the first press opened before the later presses are checked.
  host.opened.clear();

  ASSERT_TRUE(events->start_hosting_event("公益义卖", "学院", 500, 1));
  act("活动中心", "举办活动");
  EXPECT_EQ(shown(), std::vector<std::string>{"当前暂无可举办活动"});

  // Writes the stage directly instead of playing the weeks until the event ends. The same button
  // then closes the event: the stage returns to NONE, one evaluation opens, and the event enters
  // the history.
  events->hosting_event["stage"] = static_cast<int>(HostingStage::FINISHED);
  act("活动中心", "举办活动");
  EXPECT_EQ(events->hosting_stage(), HostingStage::NONE);
  EXPECT_EQ(host.texts_of("evaluation_popup").size(), 1u);
  EXPECT_EQ(global->hosted_activities_history.size(), 1u);
  EXPECT_EQ(union_manager->get_hosted_activities_count(), 1) << "50 + 15 + 0 is a C: counted";
}

}  // namespace
}  // namespace veltrano
