/*
 * Covers the screen where a student spends an action point to attend one of the term's five
 * courses. Opening it builds a row for each course and gives courses without an estimated score a
 * 0. Pressing a course first checks energy and health, then lets a random class event step in, and
 * otherwise draws a grade and the amounts that change attributes, score, fatigue and mood. The
 * tests script those draws in the order the lesson consumes them, then compare the global state
 * and the text of the event tip with the expected sums.
 */
#include "game/academics/have_class_screen.h"

#include <gtest/gtest.h>

#include "game/academics/course_rules.h"
#include "game/academics/course_test_game.h"
#include "game/events/random_event_manager.h"

namespace veltrano {
namespace {

using testing::course;

// Exactly five names, because the screen stays empty with fewer. Their order is also the order of
// the rows.
const std::vector<std::string> TERM = {"高等数学", "体育", "音乐鉴赏", "英语", "写作"};
constexpr const char* GOOD_TEXT = "你全程专心听讲并积极回答问题，对知识点的理解比上课前深入了许多。";

class HaveClassTest : public ::testing::Test, public testing::CourseTestGame {
 protected:
  // The base class has already created the game and its data manager when this body runs. The last
  // two arguments of each course are the attribute it raises and the one it lowers, where an empty
  // string means none.
  HaveClassTest() {
    data->set_courses_data(Value{course("高等数学", 1, "智商", "体质"), course("体育", 1, "体质", ""),
                                 course("音乐鉴赏", 1, "音乐", "魅力"), course("英语", 1, "外语", ""),
                                 course("写作", 1, "写作", "")});
    choose(TERM);
  }
  // Scripted draws of one lesson: the grade's reals, then raised, lowered,
  // score gain, fatigue and mood loss.
  void script(std::vector<double> grade, std::vector<long long> amounts) {
    // Reals and whole numbers are scripted separately, so a grade may use one or two reals without
    // shifting the amounts.
    game.rng().script_reals(std::move(grade));
    game.rng().script_ints(std::move(amounts));
  }
  std::shared_ptr<EventTip> last_tip() {
    auto tips = popups("event_tip");
    return tips.empty() ? nullptr : std::static_pointer_cast<EventTip>(tips.back());
  }
  // The question mark is no rating, so a course without a row fails the comparison instead of
  // crashing.
  std::string rating_of(const HaveClass& screen, const std::string& name) {
    for (const auto& row : screen.rows())
      if (row.course_name == name) return row.rating;
    return "?";
  }
};

// Grades from mood 60 and health 100: a first draw below 0.8 is "好"; then
// below the medium bound "中", else "坏".
const std::vector<double> GOOD = {0.0}, MEDIUM = {0.9, 0.0}, BAD = {0.9, 0.999};

TEST_F(HaveClassTest, OpeningListsTheTermsCoursesWithTheirLinesAndRatings) {
  // Only one course has a score beforehand. Opening the screen must keep the 75 and add zeros for
  // the other four.
  global->course_estimated_scores = Value{{"英语", 75}};
  HaveClass screen(game);
  ASSERT_EQ(screen.rows().size(), 5u);
  EXPECT_EQ(screen.rows()[0].attr_line, "智商↑ 体质↓");
  EXPECT_EQ(screen.rows()[1].attr_line, "体质↑");
  EXPECT_EQ(screen.rows()[0].rating, "一窍不通");
  EXPECT_EQ(rating_of(screen, "英语"), "基本掌握");
  EXPECT_EQ(global->course_estimated_scores,
            (Value{{"英语", 75}, {"高等数学", 0}, {"体育", 0}, {"音乐鉴赏", 0}, {"写作", 0}}));
  EXPECT_EQ(screen.mode(), "class");
}

TEST_F(HaveClassTest, WithoutFiveCoursesTheScreenStaysEmpty) {
  choose({"高等数学", "体育"});
  HaveClass screen(game);
  EXPECT_TRUE(screen.rows().empty());
  EXPECT_FALSE(screen.is_closed());
  EXPECT_EQ(floats(), std::vector<std::string>{NO_COURSES_TIP});
  // Closing is the only control left, so the student is not stuck on the empty screen.
  EXPECT_EQ(screen.controls(), std::vector<std::string>{"close"});
}

TEST_F(HaveClassTest, RatingBoundaries) {
  // Each pair sits on both sides of a bound. The upper bounds 30, 60 and 80 still belong to the
  // lower rating.
  const std::pair<int, const char*> cases[] = {{0, "一窍不通"},  {30, "一窍不通"}, {31, "略知一二"}, {60, "略知一二"},
                                               {61, "基本掌握"}, {80, "基本掌握"}, {81, "非常熟练"}, {100, "非常熟练"}};
  for (auto [score, rating] : cases) EXPECT_EQ(get_course_rating(score), rating) << score;
}

TEST_F(HaveClassTest, ALessonChangesAttributesScoreFatigueAndMood) {
  global->other_attrs["feeling"] = 60;
  HaveClass screen(game);
  // From the starting values this gives 100 + 7 = 107, 100 - 2 = 98, a score of 0 + 25 = 25,
  // fatigue 0 + 6 = 6 and mood 60 - 4 = 56. The lesson also takes one of the 7 action points.
  script(GOOD, {7, 2, 25, 6, 4});
  EXPECT_TRUE(screen.press("course:高等数学"));

  EXPECT_EQ(res("energy"), 6);
  EXPECT_EQ(attr("zhishang"), 107);
  EXPECT_EQ(attr("tizhi"), 98);
  EXPECT_EQ(score("高等数学"), 25);
  EXPECT_EQ(res("tired"), 6);
  EXPECT_EQ(res("feeling"), 56);
  auto tip = last_tip();
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->text(), std::string(GOOD_TEXT) + "\n智商+7，体质-2，疲劳+6，心情-4");
  EXPECT_EQ(tip->result_level(), "好");
  EXPECT_EQ(screen.rows()[0].rating, "一窍不通");  // 25 still rates the lowest
}

TEST_F(HaveClassTest, EachGradeDrawsItsOwnRanges) {
  struct Case {
    const char* grade;
    std::vector<double> reals;
    long long raised_lo, raised_hi, score_lo, score_hi;
  };
  // Only the raised amount and the score gain depend on the grade. The lowered amount (1 to 3),
  // the fatigue (5 to 8) and the mood loss (3 to 5) have the same range for all three.
  const Case cases[] = {{"好", GOOD, 6, 8, 20, 30}, {"中", MEDIUM, 3, 5, 15, 20}, {"坏", BAD, 1, 2, 10, 15}};
  for (const Case& c : cases) {
    for (bool high : {false, true}) {
      SCOPED_TRACE(std::string(c.grade) + (high ? " high" : " low"));
      // Everything a lesson changes is set back except energy: the six lessons of this test fit
      // into the 7 points the run starts with.
      global->attrs = Value{{"zhishang", 100}, {"tizhi", 100}};
      global->other_attrs["feeling"] = 60;
      global->other_attrs["tired"] = 0;
      global->course_estimated_scores = Value::object();
      HaveClass screen(game);
      // Scripted whole numbers are clamped into the range drawn from.
      const long long end = high ? 1000 : -1000;
      script(c.reals, {end, end, end, end, end});
      screen.on_course_pressed("高等数学");
      EXPECT_EQ(last_tip()->result_level(), c.grade);
      EXPECT_EQ(attr("zhishang"), 100 + (high ? c.raised_hi : c.raised_lo));
      EXPECT_EQ(attr("tizhi"), 100 - (high ? 3 : 1));
      EXPECT_EQ(score("高等数学"), high ? c.score_hi : c.score_lo);
      EXPECT_EQ(res("tired"), high ? 8 : 5);
      EXPECT_EQ(res("feeling"), 60 - (high ? 5 : 3));
    }
  }
}

TEST_F(HaveClassTest, ScoreStopsAt100) {
  global->course_estimated_scores = Value{{"高等数学", 95}};
  HaveClass screen(game);
  // 95 + 25 would be 120, so the stored score is cut to 100.
  script(GOOD, {7, 2, 25, 6, 4});
  screen.on_course_pressed("高等数学");
  EXPECT_EQ(score("高等数学"), 100);
  EXPECT_EQ(screen.rows()[0].rating, "非常熟练");
}

TEST_F(HaveClassTest, StepByStepRaisesTheGainByAFifthCutToAWholeNumber) {
  global->game_data.player_basic_attrs["life_philosophy"] = Value{{"0", "step_by_step"}};
  struct Case {
    std::vector<double> grade;
    long long drawn, gained;
  };
  // 25 times 1.2 is exactly 30, while 11 times 1.2 is 13.2 and is cut to 13. Each drawn gain lies
  // inside its grade's range, 20 to 30 and 10 to 15, so it is not clamped first.
  const Case cases[] = {{GOOD, 25, 30}, {BAD, 11, 13}};
  for (const auto& [grade, drawn, gained] : cases) {
    global->other_attrs["feeling"] = 60;
    global->course_estimated_scores = Value::object();
    HaveClass screen(game);
    script(grade, {1, 1, drawn, 5, 3});
    screen.on_course_pressed("高等数学");
    EXPECT_EQ(score("高等数学"), gained) << drawn;
  }
}

TEST_F(HaveClassTest, LimitsCutTheChangesButTheLineShowsWhatWasDrawn) {
  struct Case {
    const char* course;
    Value attrs;
    Value other;  // resources replacing the defaults
    long long zhishang, tizhi, tired, feeling;
    const char* line;
  };
  // In the first case 998 + 7 stops at 999, 1 - 2 at 0, 98 + 6 at 100 and 2 - 4 at 0, yet the line
  // still names the full amounts.
  const Case cases[] = {
      {"高等数学", {{"zhishang", 998}, {"tizhi", 1}}, {{"tired", 98}, {"feeling", 2}}, 999, 0, 100, 0,
       "智商+7，体质-2，疲劳+6，心情-4"},
      // Nothing lowered: a three-part line.
      {"体育", {{"zhishang", 5}, {"tizhi", 5}}, {{"tired", 10}, {"feeling", 50}}, 5, 12, 16, 46, "体质+7，疲劳+6，心情-4"},
      // The student has no music attribute: nothing changes but the line.
      {"音乐鉴赏", {{"zhishang", 5}}, {{"tired", 0}, {"feeling", 50}}, 5, -1, 6, 46, "音乐+7，魅力-2，疲劳+6，心情-4"},
      // No fatigue or mood at all: fatigue becomes the draw, mood 50 minus it.
      {"高等数学", {{"zhishang", 5}, {"tizhi", 5}}, Value::object(), 12, 3, 6, 46, "智商+7，体质-2，疲劳+6，心情-4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.course);
    global->attrs = c.attrs;
    // Fatigue and mood are left out here and come only from the case, so that the last case really
    // runs without them.
    global->other_attrs = Value{{"energy", 7}, {"health", 100}, {"is_sick", 0}};
    global->other_attrs.edit().update(c.other);
    HaveClass screen(game);
    game.rng().script_reals(GOOD);
    // 体育 lowers nothing but still ends with fatigue +6 and mood -4. The second number is therefore
    // drawn and dropped, and the script needs all five numbers for each course.
    game.rng().script_ints({7, 2, 20, 6, 4});
    screen.on_course_pressed(c.course);
    EXPECT_EQ(attr("zhishang"), c.zhishang);
    // A missing attribute reads as -1, which is how the music case shows that the lesson did not
    // create one.
    EXPECT_EQ(attr("tizhi"), c.tizhi);
    EXPECT_EQ(res("tired"), c.tired);
    EXPECT_EQ(res("feeling"), c.feeling);
    const std::string text = last_tip()->text();
    // The text before the line break describes the lesson, and the changes follow after it.
    EXPECT_EQ(text.substr(text.find('\n') + 1), c.line);
  }
}

TEST_F(HaveClassTest, RefusalsCostNothing) {
  struct Case {
    const char* why;
    long long energy, health;
    const char* tip;
  };
  // Health below 50 refuses even a student not marked sick, before the
  // action point is taken.
  const Case cases[] = {{"no action point", 0, 100, HaveClass::NO_ENERGY_TIP}, {"too ill", 7, 49, HaveClass::SICK_TIP}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The fake host keeps its popups across cases, so the first refusal's tip has to go before the
    // second is counted.
    host.opened.clear();
    global->other_attrs["energy"] = c.energy;
    global->other_attrs["health"] = c.health;
    // The copies are taken before the screen opens, so neither opening it nor the refused press
    // may touch these values. The score of 0 checked below is the one filled in on opening.
    const Value before_attrs = global->attrs, before_other = global->other_attrs;
    HaveClass screen(game);
    screen.on_course_pressed("高等数学");
    EXPECT_EQ(floats(), std::vector<std::string>{c.tip});
    EXPECT_EQ(global->attrs, before_attrs);
    EXPECT_EQ(global->other_attrs, before_other);
    EXPECT_EQ(score("高等数学"), 0);
    EXPECT_TRUE(popups("event_tip").empty());
  }
}

TEST_F(HaveClassTest, ARandomClassEventTakesTheLastPointInsteadOfTheLesson) {
  // The fixture installs no event manager, so the other lessons in these tests run without
  // interruptions.
  game.install_random_event_manager(std::make_unique<RandomEventManager>(game));
  global->other_attrs["energy"] = 1;
  global->other_attrs["tired"] = 80;  // dozing off in class needs fatigue 80
  HaveClass screen(game);
  game.rng().script_ints({0});      // the only class event open to this student
  game.rng().script_reals({0.0});   // and it fires
  screen.on_course_pressed("高等数学");
  // The event uses up the single point, and the lesson is dropped: no score, no attribute gain and
  // no lesson tip, just the event's own popup.
  EXPECT_EQ(res("energy"), 0);
  EXPECT_EQ(score("高等数学"), 0);
  EXPECT_EQ(attr("zhishang"), 100);
  EXPECT_TRUE(popups("event_tip").empty());
  EXPECT_EQ(popups("pop_tips").size(), 1u);
}

TEST_F(HaveClassTest, ACourseMissingFromTheCatalogueGivesAnEmptyRowThatDoesNothing) {
  // The unknown name keeps the count at five. With four courses the screen would stay empty and
  // there would be no row to check.
  choose({"高等数学", "体育", "音乐鉴赏", "英语", "已删除的课"});
  HaveClass screen(game);
  EXPECT_TRUE(log.has_error("课程不存在: 已删除的课"));
  ASSERT_EQ(screen.rows().size(), 5u);
  EXPECT_FALSE(screen.rows()[4].known);
  EXPECT_EQ(screen.rows()[4].attr_line, "");
  EXPECT_FALSE(screen.press("course:已删除的课"));
  // Calls the handler directly, past the check in press, and must still not spend an action point.
  screen.on_course_pressed("已删除的课");
  EXPECT_EQ(res("energy"), 7);
}

}  // namespace
}  // namespace veltrano
