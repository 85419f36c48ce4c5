/*
 * Tests the end of a term: the summary with its steps for credits, scores, ranking and growth, the
 * transcript entry, the scholarship, and the move to the next term or to graduation. A summary
 * compares the player with twenty made-up students when it is constructed, so random draws and
 * course scores have to be set before that. Pressing next then applies the effects one step at a
 * time: the scholarship on entering the ranking, the credits on the last step, the new term on the
 * final press. The restart tests save in between and check that replaying the week end gives the
 * same result.
 */
#include "game/academics/term_summary.h"

#include <gtest/gtest.h>

#include <fmt/printf.h>

#include <cmath>

#include "game/academics/transcript.h"
#include "game/meta/achievement_manager.h"
#include "game/saving/save_files.h"
#include "support/run_fixture.h"

namespace veltrano {
namespace {

using testing_runs::RunFixture;

// One score in each grade point band plus a failed one. The sum is 375, so the average is 75 and
// the grade point 2.0.
const std::vector<std::pair<std::string, int>> MIXED_TERM{
    {"高等数学", 95}, {"大学英语", 85}, {"程序设计", 75}, {"大学物理", 65}, {"思想道德", 55}};

class TermSummaryTest : public RunFixture {
 protected:
  TermSummaryTest() {
    // Credits 1 to 5 tell the courses apart in the sums.
    Value courses = Value::array();
    int credits = 1;
    for (const auto& [name, score] : MIXED_TERM)
      courses.push_back(Value{{"course_name", name}, {"credits", credits++}});
    // This course stores its credits under the key "credit" and the next one has none, to cover
    // both fallbacks of the transcript.
    courses.push_back(Value{{"course_name", "旧学分课"}, {"credit", 4}});
    courses.push_back(Value{{"course_name", "无学分课"}});
    data->set_courses_data(std::move(courses));
    host.set_screen("final_summary");
  }
  // Draws for the twenty made-up students: u1 0.5 with u2 0.25 gives a
  // grade point of exactly 3.0; u1 near 1 with u2 0 gives 3.4 and u1 tiny
  // gives the top of the range, 3.9.
  void class_of(double gpa_draw_u1, double gpa_draw_u2) {
    // Each student takes two reals in a row, so twenty students need forty.
    std::vector<double> draws;
    for (int i = 0; i < TermSummary::MADE_UP_STUDENTS; ++i) {
      draws.push_back(gpa_draw_u1);
      draws.push_back(gpa_draw_u2);
    }
    game.rng().script_reals(draws);
  }
  std::unique_ptr<TermSummary> open() {
    // A list that is not empty keeps the summary from generating students, so that the scripted
    // reals are left for the grade points. The class still counts twenty students, whatever the
    // length of this list.
    global->ranking_students = Value::array({Value::object()});  // already generated
    return std::make_unique<TermSummary>(game);
  }
  long long money() { return global->other_int("money"); }
};

TEST_F(TermSummaryTest, GradePointRule) {
  // The average is not rounded before it is graded: 89.9 stays at 3.0 and 59.8 stays at 0.0.
  const std::pair<double, double> cases[] = {{100, 4.0}, {90, 4.0}, {89.9, 3.0}, {80, 3.0}, {75, 2.0},
                                             {70, 2.0},  {60, 1.0}, {59.8, 0.0}, {0, 0.0}};
  for (const auto& [average, gpa] : cases) EXPECT_EQ(transcript::gpa_of(average), gpa) << average;
}

TEST_F(TermSummaryTest, ScoresCreditsAndTheTranscriptEntryOfAMixedTerm) {
  choose_courses(MIXED_TERM);
  global->total_credits = 20;
  auto summary = open();
  EXPECT_EQ(summary->player_gpa(), 2.0);     // average 75
  EXPECT_EQ(summary->term_credits(), 1 + 2 + 3 + 4);  // the course scored 55 earns nothing
  // The line shows the total after the term, 20 + 10, followed by the gain. The total in the
  // global state is not raised until the last step.
  EXPECT_EQ(summary->credit_line(), "学分 30↑10");
  summary->press("next");
  EXPECT_EQ(summary->score_lines(), (std::vector<std::string>{"高等数学: 95", "大学英语: 85", "程序设计: 75",
                                                              "大学物理: 65", "思想道德: 55"}));

  transcript::record_current_semester_transcript(game);
  ASSERT_EQ(global->transcript_history.size(), 1u);
  const Value& entry = global->transcript_history[0];
  EXPECT_EQ(get_str(entry, "semester", ""), "大一上");
  EXPECT_EQ(get_real(entry, "gpa", -1), 2.0);
  // The failed course keeps its 5 credits in the transcript even though they were left out of the
  // sum earned.
  EXPECT_EQ(entry["courses"][4], (Value{{"name", "思想道德"}, {"score", 55}, {"credit", 5}}));
  EXPECT_EQ(global->failed_courses_count, 1);
}

TEST_F(TermSummaryTest, TranscriptEntriesOfTermsWithoutScoresOrCourses) {
  // Courses chosen but no class ever attended: recorded with zeros, so a
  // skipped term still weighs on the final grade point.
  choose_courses({{"旧学分课", -1}, {"无学分课", -1}});
  transcript::record_current_semester_transcript(game);
  ASSERT_EQ(global->transcript_history.size(), 1u);
  // The first course finds its 4 credits under the older key, and the one without any falls back
  // to 2. Both zeros also count as failed courses.
  EXPECT_EQ(global->transcript_history[0]["courses"],
            (Value{{{"name", "旧学分课"}, {"score", 0}, {"credit", 4}}, {{"name", "无学分课"}, {"score", 0}, {"credit", 2}}}));
  EXPECT_EQ(global->failed_courses_count, 2);

  // A term without chosen courses adds no entry, so the history stays at one.
  choose_courses({});
  transcript::record_current_semester_transcript(game);
  EXPECT_EQ(global->transcript_history.size(), 1u);
}

TEST_F(TermSummaryTest, RankingPlacesEqualsBeforeThePlayerAndAPerfectPlayerFirst) {
  struct Case {
    const char* label;
    int score;         // every course
    double u1, u2;     // the class's draws
    int place;
  };
  // A score of 80 ties with all twenty students, and since equals come first the player lands on
  // place 21. A score of 100 gives 4.0, which the students' top of 3.9 cannot reach.
  const Case cases[] = {
      {"3.0 among students of 3.0", 80, 0.5, 0.25, 21},
      {"4.0 above students of 3.9", 100, 0.0, 0.0, 1},
      {"2.0 below everyone", 70, 0.9999, 0.0, 21},
  };
  for (const Case& c : cases) {
    choose_courses({{"高等数学", c.score}, {"大学英语", c.score}});
    // The draws have to be scripted before open, because the constructor uses them up.
    class_of(c.u1, c.u2);
    auto summary = open();
    EXPECT_EQ(summary->player_place(), c.place) << c.label;
    EXPECT_EQ(summary->ranking().size(), 21u) << c.label;
    EXPECT_EQ(summary->my_rank_text(), fmt::sprintf("我的排名    第%d名 / 共21人", c.place)) << c.label;
  }
  choose_courses({});
  class_of(0.5, 0.25);
  global->total_credits = 20;
  auto empty_term = open();
  EXPECT_EQ(empty_term->player_gpa(), 3.0);  // no scores at all count as 3.0
  EXPECT_EQ(empty_term->credit_line(), "学分 20");  // no credits earned: no arrow
}

TEST_F(TermSummaryTest, ScholarshipForTheTopThreeExceptInTheLastTerm) {
  struct Case {
    int week;
    int score;
    long long paid;
    const char* message;
  };
  // A term has eight weeks, so week 56 ends the seventh and week 64 the last one, where first
  // place pays nothing. In the final case 3.0 ties with the whole class, which puts the player on
  // place 21 and out of the paid places.
  const Case cases[] = {
      {8, 100, 300, "恭喜你获得第1名奖学金：300元！"},
      {56, 100, 300, "恭喜你获得第1名奖学金：300元！"},
      {64, 100, 0, nullptr},
      {8, 80, 0, nullptr},
  };
  for (const Case& c : cases) {
    // Drops the previous case's message, so that each case sees only its own.
    host.opened.clear();
    go_to_week(c.week);
    global->other_attrs["money"] = 1000;
    choose_courses({{"高等数学", c.score}});
    class_of(0.5, 0.25);
    auto summary = open();
    summary->press("next");
    EXPECT_EQ(money(), 1000) << c.week;  // paid on entering the ranking step
    summary->press("next");
    EXPECT_EQ(summary->step(), TermSummary::Step::Ranking);
    EXPECT_EQ(money(), 1000 + c.paid) << c.week;
    EXPECT_EQ(host.texts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << c.week;
  }
}

TEST_F(TermSummaryTest, AScholarshipCountsForAchievementsWithoutASaveInTheMiddleOfTheSummary) {
  auto* achievements = game.install_achievement_manager(std::make_unique<AchievementManager>(game));
  // Writes the file the test compares with at the end. Everything after this line changes the run
  // in memory only.
  ASSERT_TRUE(global->save_game_immediate());
  go_to_week(8);
  choose_courses({{"高等数学", 100}});
  class_of(0.5, 0.25);
  auto summary = open();
  summary->press("next");
  summary->press("next");
  EXPECT_EQ(achievements->counter("scholarship_count"), 1);
  EXPECT_TRUE(achievements->is_achievement_unlocked("14"));  // 初尝甜头
  // Lets a frame pass before the file is read, so that a save put off until then would be noticed
  // too.
  frame();
  // The file still holds the run as it was before the summary: a restart
  // cannot pay the scholarship twice.
  const auto stored = SaveFiles(game.user_files(), game.log()).read(SaveFiles::MAIN);
  ASSERT_TRUE(stored);
  EXPECT_FALSE(has(get(stored->player_basic_attrs, "achievements"), "14"));
  EXPECT_FALSE(global->suppress_auto_save);
}

TEST_F(TermSummaryTest, RankingStepShowsTheTopFiveAndThePlayersPlace) {
  global->player_name = "林同学";
  choose_courses({{"高等数学", 100}});
  class_of(0.5, 0.25);
  auto summary = open();
  // The ranking has 21 places but only five lines are shown. The player's 4.0 beats the class of
  // 3.0, so the marked line is the first.
  const auto lines = summary->ranking_lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].text, "第1名    林同学 (我)");
  EXPECT_TRUE(lines[0].marked);
  EXPECT_FALSE(lines[1].marked);
  EXPECT_EQ(lines[1].text.rfind("第2名    ", 0), 0u);
  }

TEST_F(TermSummaryTest, GrowthIsMeasuredFromTheRunsStartInTheFirstTermAndFromTheLastTermLater) {
  // In the first term 80 - 60 gives a rise of 20 and 30 - 40 a fall of 10. The missing start value
  // of 魅力 counts as 0, hence the rise of 50. Later the second snapshot applies, and 80 - 75 leaves
  // a rise of 5 while equal values get no arrow.
  global->attrs = Value{{"zhishang", 80}, {"tizhi", 30}, {"meili", 50}};
  global->initial_attrs_snapshot = Value{{"zhishang", 60}, {"tizhi", 40}};
  global->last_term_attrs_snapshot = Value{{"zhishang", 75}, {"tizhi", 30}, {"meili", 50}};
  struct Case {
    int week;
    std::vector<std::string> first_four;
    // Only a rise is marked. The fall of 体质 has an arrow in its text but stays unmarked.
    std::vector<bool> raised;
  };
  const Case cases[] = {
      {8, {"智商：80↑20", "情商：0", "体质：30↓10", "魅力：50↑50"}, {true, false, false, true}},
      {16, {"智商：80↑5", "情商：0", "体质：30", "魅力：50"}, {true, false, false, false}},
  };
  for (const Case& c : cases) {
    go_to_week(c.week);
    auto summary = open();
    const auto lines = summary->growth_lines();
    // There is a line for each of the sixteen attributes, and those the student lacks are shown as
    // 0.
    ASSERT_EQ(lines.size(), 16u);
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(lines[i].text, c.first_four[i]) << c.week;
      EXPECT_EQ(lines[i].marked, c.raised[i]) << c.week;
    }
    EXPECT_EQ(lines[15].text, "外语：0");
  }
}

TEST_F(TermSummaryTest, StepsGoForwardOnceAndTheLastStartsTheNextTerm) {
  go_to_week(8);
  choose_courses(MIXED_TERM);
  global->course_selection["passed_courses"] = Value::array({"高等数学"});  // a name already listed stays once
  global->total_credits = 20;
  global->attrs = Value{{"zhishang", 99}};
  auto summary = open();
  std::vector<std::string> buttons;
  for (int step = 1; step <= 3; ++step) {
    // The label is read before the press, because it names the step that the press leads to.
    buttons.push_back(summary->button_text());
    summary->press("next");
  }
  buttons.push_back(summary->button_text());
  EXPECT_EQ(buttons, (std::vector<std::string>{"查看成绩", "查看排名", "查看成长", "下一学期"}));
  EXPECT_EQ(global->total_credits, 30);  // added on reaching the last step
  EXPECT_EQ(global->last_term_attrs_snapshot, global->attrs);
  // The last step charts this term's grade point after the recorded ones.
  const RunPicture picture = summary->run_picture();
  // The history is still empty at this point, so the single term in the picture is the current
  // one, taken from the summary itself.
  ASSERT_EQ(picture.terms.size(), 1u);
  EXPECT_EQ(picture.terms[0].term, "大一上");
  EXPECT_EQ(picture.terms[0].number, 1);
  EXPECT_EQ(picture.terms[0].gpa, 2.0);

  EXPECT_TRUE(summary->press("next"));
  EXPECT_FALSE(summary->press("next"));  // a second tap before the screen goes does nothing
  const std::vector<DiaryEntry> noted = global->diary.entries();
  ASSERT_EQ(noted.size(), 1u);
  EXPECT_EQ(noted[0].kind, DiaryKind::Term);
  EXPECT_EQ(noted[0].week, 8);
  EXPECT_EQ(noted[0].title, "大一上期末");
  // The class is not scripted in this test, so the place varies and is taken from the summary.
  EXPECT_EQ(noted[0].detail, fmt::sprintf("绩点2.0，班级第%d名，学分+10", summary->player_place()));
  EXPECT_EQ(global->current_week, 9);
  EXPECT_EQ(global->transcript_history.size(), 1u);
  // All five courses move to passed_courses, including 思想道德 with its 55, which is why a failed
  // course is not offered again. 高等数学 was listed before and appears once.
  EXPECT_EQ(global->course_selection,
            (Value{{"current_semester", 2},
                   {"selected_courses", Value::array()},
                   {"total_credits", 30},
                   {"passed_courses", {"高等数学", "大学英语", "程序设计", "大学物理", "思想道德"}}}));
  EXPECT_TRUE(global->course_estimated_scores.empty());
  EXPECT_FALSE(get_bool(global->term_date, "is_join_activity", true));
  // The change to the main screen waits for the next frame and must not happen inside the press.
  EXPECT_TRUE(host.screen_changes.empty());
  frame();
  EXPECT_EQ(host.screen_changes, std::vector<std::string>{"main"});
}

TEST_F(TermSummaryTest, AfterTheLastTermTheButtonGraduates) {
  go_to_week(64);
  choose_courses(MIXED_TERM);
  global->total_credits = 100;
  auto summary = open();
  for (int step = 1; step <= 3; ++step) summary->press("next");
  // Week 64 closes the last term, so the fourth press ends the run and the week does not advance.
  EXPECT_EQ(summary->button_text(), "毕业");
  summary->press("next");
  EXPECT_FALSE(global->final_ending.empty());
  EXPECT_EQ(global->transcript_history.size(), 1u);  // the end of the run recorded the last term
  EXPECT_EQ(global->current_week, 64);
}

TEST_F(TermSummaryTest, RankingStudentsAreGeneratedOnceTenOfEachGender) {
  global->ranking_students = Value::array();
  // Constructed directly, since open would fill the list and prevent the generation under test.
  // The second summary must leave the ten men and ten women as they are.
  TermSummary summary(game);
  const Value students = global->ranking_students;
  ASSERT_EQ(students.size(), 20u);
  EXPECT_EQ(get_str(students[0], "gender", ""), "male");
  EXPECT_EQ(get_str(students[10], "gender", ""), "female");
  EXPECT_FALSE(get_str(students[19], "name", "").empty());
  TermSummary again(game);
  EXPECT_EQ(global->ranking_students, students);
}

// The end of week 8 with a sick student on the second week end in a row,
// a top class place (a scholarship) and credits to add.
class TermEndRestartTest : public TermSummaryTest {
 protected:
  struct Outcome {
    int week;
    int sick_week_ends;
    long long money;
    long long credits;
    std::size_t transcripts;
    Value ranking_students;
    // Compares every field, including the randomly generated students, so two separate runs are
    // equal only after that list has been matched up.
    bool operator==(const Outcome&) const = default;
  };
  // Called once for the plain run and once for each restart case, so it resets everything a week
  // end or a summary changes. The save at the end makes this state the starting point on disk.
  void end_of_week_8() {
    go_to_week(8);
    // 95 everywhere gives 4.0, above the 3.9 a made-up student can reach. First place and its
    // scholarship are thus certain without scripted draws, and the money is comparable between
    // runs.
    choose_courses({{"高等数学", 95}, {"大学英语", 95}, {"程序设计", 95}, {"大学物理", 95}, {"思想道德", 95}});
    global->other_attrs = Value{{"money", 1000}, {"energy", 0}, {"health", 40}, {"feeling", 80},
                                {"reputation", 0}, {"tired", 30}, {"is_sick", 1}};
    global->consecutive_sickness_weeks = 1;
    global->total_credits = 20;
    global->transcript_history = Value::array();
    global->ranking_students = Value::array();
    global->save_game_immediate();
  }
  // The next-week button, then the summary the screen opens.
  std::unique_ptr<TermSummary> press_next_week() {
    // The next week is requested first and a frame runs before the summary is built, in the order
    // the game itself follows.
    time->advance_to_next_week();
    frame();
    auto summary = std::make_unique<TermSummary>(game);
    frame();  // the summary's own save
    return summary;
  }
  Outcome outcome() const {
    return {global->current_week,  global->consecutive_sickness_weeks, global->other_int("money"),
            global->total_credits, global->transcript_history.size(), global->ranking_students};
  }
  // Restarts the game from its save, as Continue does.
  void restart() {
    // A failed load ends only this helper and not the calling test, as a fatal assertion returns
    // from the function it stands in. The time system is set up again after the load.
    ASSERT_TRUE(global->load_game());
    time->initialize_time_system();
  }
};

TEST_F(TermEndRestartTest, ARestartAtAnyStepOfTheSummaryNeitherRepeatsNorSkipsAWeekEndStep) {
  end_of_week_8();
  auto summary = press_next_week();
  const Value ranking_students = global->ranking_students;
  // Three presses walk through the steps and the fourth starts the new term.
  for (int step = 0; step < 4; ++step) summary->press("next");
  frame();
  const Outcome uninterrupted = outcome();
  EXPECT_EQ(uninterrupted.week, 9);
  EXPECT_EQ(uninterrupted.sick_week_ends, 2);
  // All five courses are passed, so their credits 1 + 2 + 3 + 4 + 5 are earned.
  EXPECT_EQ(uninterrupted.credits, 20 + 15);

  // The number of presses made before the save. Zero is the freshly opened summary, three the last
  // step, where the scholarship has been paid and the credits added in memory.
  for (int saved_at_step = 0; saved_at_step < 4; ++saved_at_step) {
    end_of_week_8();
    summary = press_next_week();
    // These students were generated anew for this case and differ from those of the plain run. A
    // restart has to bring back exactly this list.
    const Value drawn = global->ranking_students;
    for (int step = 0; step < saved_at_step; ++step) summary->press("next");
    // Even this explicit save must store the run as it was before the week end, apart from the
    // generated students. Otherwise a restart would apply the sickness week, scholarship or
    // credits twice.
    global->save_game_immediate();  // the window closes here
    summary.reset();

    restart();
    // Back at the end of week 8, before anything of its week end was applied.
    EXPECT_EQ(global->current_week, 8) << saved_at_step;
    EXPECT_EQ(global->consecutive_sickness_weeks, 1) << saved_at_step;
    EXPECT_EQ(global->other_int("money"), 1000) << saved_at_step;
    EXPECT_EQ(global->total_credits, 20) << saved_at_step;
    EXPECT_EQ(global->ranking_students, drawn) << saved_at_step;  // never redrawn

    // Plays the whole week end again from the loaded state. A repeated step would show as three
    // sick week ends, for example, and a skipped one as missing money or credits.
    summary = press_next_week();
    for (int step = 0; step < 4; ++step) summary->press("next");
    frame();
    Outcome after = outcome();
    EXPECT_EQ(after.ranking_students, drawn) << saved_at_step;
    // The list was just checked against this case's own draw. Putting in the one from the plain
    // run lets the comparison below cover the other fields.
    after.ranking_students = ranking_students;
    EXPECT_EQ(after, uninterrupted) << saved_at_step;
  }
  // The new term's saves hold the new term.
  restart();
  EXPECT_EQ(global->current_week, 9);
}

TEST(RandomGradePoint, StaysWithinItsRangeWithOneDecimal) {
  engine::Rng rng(3);
  // The reals are used in pairs: two zeros give the top value 3.9, zero with 0.5 the bottom value
  // 2.4, and 0.5 with 0.25 the middle value 3.0.
  rng.script_reals({0.0, 0.0, 0.0, 0.5, 0.5, 0.25});  // a zero draw is raised, never log(0)
  EXPECT_EQ(ranking_students::generate_random_gpa(rng), 3.9);
  EXPECT_EQ(ranking_students::generate_random_gpa(rng), 2.4);
  EXPECT_EQ(ranking_students::generate_random_gpa(rng), 3.0);
  // The script is used up by now, so these values come from the seeded generator and are the same
  // on each run.
  for (int i = 0; i < 2000; ++i) {
    const double gpa = ranking_students::generate_random_gpa(rng);
    ASSERT_GE(gpa, 2.4);
    ASSERT_LE(gpa, 3.9);
    // Ten times a value with one decimal is a whole number, apart from a tiny floating point
    // error.
    ASSERT_NEAR(gpa * 10, std::round(gpa * 10), 1e-9);
  }
}

}  // namespace
}  // namespace veltrano
