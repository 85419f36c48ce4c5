// Every action of the shipped location menus: what its tile shows against
// what pressing it takes, in the whole game.
#include "game/events/action_prices.h"

#include <gtest/gtest.h>

#include "engine/scratch_dir.h"
#include "game/academics/have_class_screen.h"
#include "game/calendar/time_manager.h"
#include "game/campus/location_grid.h"
#include "game/campus/main_screen.h"
#include "game/data/data_manager.h"
#include "game/events/random_event_manager.h"
#include "game/autoplay/headless_session.h"
#include "game/state/global.h"

namespace veltrano {
namespace {

class ActionPricesTest : public ::testing::Test {
 protected:
  ActionPricesTest() : session(VELTRANO_TEST_ASSETS, dir.path(), 3) {
    session.run_frames(1);
    // No random event may stand in for the action being measured.
    game().install_random_event_manager(std::unique_ptr<RandomEventManager>());
    global().create_new_save();
    session.host().change_screen("main");
    session.run_frames(3);
    close_popups();
  }
  Game& game() { return session.game(); }
  Global& global() { return *game().global(); }
  LocationMenus& menus() { return *dynamic_cast<MainScreen*>(session.host().current_model())->location_menus(); }
  void close_popups() {
    for (auto p = session.host().top_popup(); p; p = session.host().top_popup()) p->close();
  }
  // A healthy (for the doctor: ill), able student with a job and this term's courses, in an even
  // week (the language corner is open), with these resources.
  void able_student(const std::string& action, long long energy, long long money) {
    close_popups();
    Global& g = global();
    g.other_attrs["energy"] = energy;
    g.other_attrs["money"] = money;
    g.other_attrs["health"] = action == "医务室" ? 40 : 100;  // treatment needs someone to treat
    g.other_attrs["feeling"] = 100;
    g.other_attrs["tired"] = 0;
    g.other_attrs["is_sick"] = 0;
    g.reset_turn_data();
    for (const char* skill : {"biaoyan", "shenmei"}) g.attrs[skill] = 100;
    g.course_estimated_scores = Value::object();
    Value courses = Value::array();
    for (const Value& course : game().data_manager()->get_all_courses())
      if (courses.size() < 5) courses.push_back(get_str(course, "course_name"));
    g.course_selection["selected_courses"] = courses;
    g.internship_data["current_job"] = Value{{"position", "实习生"}, {"ending", "程序员"}};
    game().time_manager()->week_in_term = 2;
  }
  // Presses the action as the player does; a confirmation is accepted and
  // the class takes its first lesson.
  void press(const std::string& path_place, const std::string& action) {
    menus().show_initial_locations();
    if (!menus().press(path_place)) menus().press("学校"), menus().press(path_place);
    ASSERT_TRUE(menus().press(action)) << action;
    session.run_frames(1);
    if (auto confirm = session.host().top_popup(); confirm && confirm->name() == "pop_tips") confirm->press("yes");
    if (auto lesson = session.host().top_popup(); lesson && lesson->name() == "have_class") {
      auto* screen = dynamic_cast<HaveClass*>(lesson.get());
      ASSERT_NE(screen, nullptr);
      ASSERT_FALSE(screen->rows().empty());
      screen->on_course_pressed(screen->rows().front().course_name);
    }
    session.run_frames(1);
  }

  engine::ScratchDir dir{"action-prices"};
  HeadlessSession session;
};

TEST_F(ActionPricesTest, EveryActionsTileShowsWhatPressingItTakes) {
  const Value& menus_data = get(game().data_manager()->locations_data, "location_events");
  ASSERT_TRUE(menus_data.is_object());
  int measured = 0;
  for (const auto& [place, actions] : menus_data.items()) {
    if (place == "校内" || place == "校外") continue;  // lists of places
    for (const Value& entry : actions) {
      const std::string action = entry.get<std::string>();
      const CostIcons icons = make_tile(action, std::string(STYLE_ACTION)).costs;
      const ActionPrice price = action_price(action);
      // Actions that open a screen of their own tell their costs there.
      if (!icons.energy && icons.money == 0 && price.energy > 0) continue;
      // The stroll happens only in a game with its students.
      if (action == "闲逛" && !game().npc_manager()) continue;
      ++measured;
      EXPECT_EQ(icons.energy, price.energy > 0) << action;
      EXPECT_EQ(icons.money, price.money) << action;

      // Without action points it takes nothing, exactly when the tile shows one.
      able_student(action, 0, 100000);
      press(place, action);
      const bool refused_for_energy = global().other_int("energy") == 0 && global().other_int("money") == 100000;
      EXPECT_EQ(refused_for_energy, icons.energy) << action;
      // With enough of everything, it takes what the tile shows.
      const int given_back = action == "吃饭" ? 1 : 0;  // a meal is worth an action point
      able_student(action, 7, 100000);
      press(place, action);
      EXPECT_EQ(global().other_int("energy"), 7 - price.energy + given_back) << action;

      if (icons.money == 0) continue;
      // One short of its price, it is refused; with exactly its price, all of it goes.
      able_student(action, 7, icons.money - 1);
      press(place, action);
      EXPECT_EQ(global().other_int("money"), icons.money - 1) << action;
      EXPECT_EQ(global().other_int("energy"), 7) << action;
      able_student(action, 7, icons.money);
      press(place, action);
      EXPECT_EQ(global().other_int("money"), 0) << action;
      EXPECT_EQ(global().other_int("energy"), 7 - price.energy + given_back) << action;
    }
  }
  EXPECT_GE(measured, 25);
}

}  // namespace
}  // namespace veltrano
