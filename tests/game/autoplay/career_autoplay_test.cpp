/*
 * Lets CareerAutoplay play whole weeks and checks both its own tally and the state of the run it
 * leaves behind. The fixture joins a Game to a headless host that serves as popup and screen host
 * at once. A test writes the situation it wants into the shared Global, opens the main screen at a
 * week and calls play_week(). That order matters, since the player acts on the state it finds when
 * called.
 */
#include "game/autoplay/career_autoplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/headless_host.h"
#include "engine/scratch_dir.h"
#include "game/academics/course_rules.h"
#include "game/career/internship_manager.h"
#include "game/core/game.h"
#include "game/flows/game_setup.h"
#include "game/state/attribute_keys.h"
#include "game/state/global.h"

namespace veltrano {
namespace {

// The whole game without a window, on the main screen of a new run.
class CareerAutoplayTest : public ::testing::Test {
 protected:
  CareerAutoplayTest() : game(GameOptions{VELTRANO_TEST_ASSETS, scratch_.path(), 21}) {
    host.set_screen_factory([this](const std::string& name) { return game.screens().make(game, name); });
    game.set_popup_host(&host);
    game.set_screen_host(&host);
    install_standard_services(game);
    global = game.global();
    global->initialize_from_config();
    global->suppress_auto_save = true;
  }
  // Leaves the current screen while the game is still whole; the factory goes first, so this last
  // change builds no new screen.
  ~CareerAutoplayTest() override {
    host.set_screen_factory(nullptr);
    host.change_screen("");
  }
  void open_main_at(int week) {
    global->current_week = week;
    host.change_screen("main");
    for (int i = 0; i < 3; ++i) game.scheduler().tick();
  }

  // Declared before game, whose constructor takes its path: members are built in the order of
  // declaration.
  engine::ScratchDir scratch_{"career-player"};  // the user files of the game
  Game game;
  engine::HeadlessHost host;
  Global* global;
  CareerAutoplay autoplay{game};
};

TEST_F(CareerAutoplayTest, FirstWeekChoosesTheTermsCoursesAndAttendsClass) {
  open_main_at(1);
  autoplay.play_week();
  EXPECT_TRUE(check_course_selection_for_class(*global));
  EXPECT_EQ(autoplay.tally().terms_chosen, 1);
  EXPECT_EQ(autoplay.tally().lessons, CareerAutoplay::LESSONS_PER_WEEK);
  // Each lesson costs 1 of the week's 7 energy, and the first week spends it on nothing else.
  EXPECT_EQ(global->other_int("energy"), 7 - CareerAutoplay::LESSONS_PER_WEEK);
  long long scored = 0;
  // Summed over the courses, because the lessons may be spread among them; they are expected to
  // bring 10 or more on average.
  for (const auto& [course, score] : global->course_estimated_scores.items()) scored += to_int(score);
  EXPECT_GE(scored, 10 * CareerAutoplay::LESSONS_PER_WEEK);
}

TEST_F(CareerAutoplayTest, AThirdYearStudentAppliesThenTakesTheOfferAndWorks) {
  for (const AttrName& a : ALL_ATTRS) global->attrs[std::string(a.key)] = 300;
  global->universitiy = Value{{"university", "澜川大学"}, {"category", "双一流"}};
  global->course_selection["selected_courses"] = Value{"甲", "乙", "丙", "丁", "戊"};  // not in the catalogue
  // Both random events of the office happen once a run; here they already did.
  global->game_data.player_basic_attrs["triggered_random_events"] =
      Value{"internship_appreciated", "internship_break_plate"};
  open_main_at(InternshipManager::UNLOCK_WEEK);
  autoplay.play_week();
  EXPECT_EQ(autoplay.tally().applications, 3);
  EXPECT_EQ(global->internship_data["applications"].size(), 3u);

  InternshipManager& market = *game.internship_manager();
  // Turns the week by hand: the number goes up before weekly_update() answers the applications,
  // and the energy is filled again for the second play_week().
  global->current_week += 1;
  market.weekly_update();
  global->other_attrs["energy"] = 7;
  autoplay.play_week();
  EXPECT_TRUE(market.has_job());
  EXPECT_EQ(get_int(global->internship_data, "weekly_work_count"), 1);
  EXPECT_EQ(global->internship_data["pending_emails"].size(), 2u);
  EXPECT_EQ(autoplay.tally().weeks_employed, 1);
}

// The first term offers a course for every attribute: each style takes the
// courses that build its aim and leaves those that would open a better-paid
// ending; the all-rounder takes the richest.
TEST_F(CareerAutoplayTest, EachPlayStyleChoosesTheCoursesOfItsAim) {
  const struct {
    PlayStyle style;
    std::vector<std::string> taken, left;
  } cases[] = {
      {PlayStyle::AllRounder, {"高等数学（上）"}, {}},
      {PlayStyle::Scholar, {"高等数学（上）"}, {"大学计算机基础"}},
      {PlayStyle::Romantic, {"大学生心理健康", "中国传统文化概论"}, {"高等数学（上）", "素描基础"}},
      {PlayStyle::Organiser, {"大学生心理健康", "道德修养与法律基础"}, {"高等数学（上）", "素描基础"}},
  };
  open_main_at(1);
  for (const auto& c : cases) {
    // All styles play on one Global. Without this reset the next style would find the term already
    // chosen by the last one and its energy spent.
    global->course_selection = Value::object();
    global->other_attrs["energy"] = 7;
    CareerAutoplay player(game, c.style);
    player.play_week();
    const auto chosen = selected_courses(*global);
    // Asserted first, because an empty list would pass every check for a course left out.
    ASSERT_EQ(chosen.size(), COURSES_PER_TERM) << play_style_name(c.style);
    auto chose = [&](const std::string& course) {
      return std::find(chosen.begin(), chosen.end(), course) != chosen.end();
    };
    for (const std::string& course : c.taken) EXPECT_TRUE(chose(course)) << play_style_name(c.style) << " " << course;
    for (const std::string& course : c.left) EXPECT_FALSE(chose(course)) << play_style_name(c.style) << " " << course;
  }
}

TEST_F(CareerAutoplayTest, OnlyTheAllRounderLooksForAJob) {
  global->course_selection["selected_courses"] = Value{"甲", "乙", "丙", "丁", "戊"};  // not in the catalogue
  // The week in which the default player applies above, so sending no application here is the
  // style's own choice.
  open_main_at(InternshipManager::UNLOCK_WEEK);
  CareerAutoplay romantic(game, PlayStyle::Romantic);
  romantic.play_week();
  EXPECT_EQ(romantic.tally().applications, 0);
  EXPECT_TRUE(get(global->internship_data, "applications").empty());
}

}  // namespace
}  // namespace veltrano
