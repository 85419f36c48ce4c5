/*
 * Drives the end of a week, of a term and of a whole run through the time service, and checks what
 * each leaves behind: the ending held in memory, its unlock, the transcript, the stored file and
 * the screen that opens. The fixture swaps the table of endings for a short one, so the name of
 * the ending tells which path was taken. Several tests play many cases on one run, so they reset
 * the ending, and where needed the recorded screens or popups, before each case.
 */
#include <gtest/gtest.h>

#include "game/saving/save_files.h"
#include "support/run_fixture.h"

namespace veltrano {
namespace {

using testing_runs::ending;
using testing_runs::RunFixture;

// With a single bad ending in the table, sickness, despair and debt all give an ending of the same
// name, so the tests tell the causes apart by these exact texts.
const std::string SICK_TEXT = "你重病一场，无力支撑学业继续，你只能退学了。";
const std::string DESPAIR_TEXT = "由于长期处于极度低落的情绪中，你的心理状况已无法支撑学业，只能选择休学调养。";
const std::string DEBT_TEXT = "由于严重的经济危机，你已经无力支付学费和生活费，不得不辍学打工还债。";
const std::string EXPELLED_TEXT = "你没有选择课程，因为消极逃避学业，学校把你开除了。";
const std::string CONVERSION_QUESTION =
    "你在该岗位的实习表现优秀，满足转正条件。\n是否选择实习转正，直接获得该岗位对应结局？";

// A term that closes without chosen courses ends in expulsion, so the test of the summary screen
// has to choose these first.
const std::vector<std::pair<std::string, int>> FIVE_COURSES{
    {"高等数学", 90}, {"大学英语", 85}, {"程序设计", 80}, {"大学物理", 70}, {"思想道德", 65}};

class TermEndTest : public RunFixture {
 protected:
  // 打工人 asks for no graduation, so it serves dropouts and a run that ends short of credits alike.
  // 程序员 is what 100 credits earn. 记者 asks for 999 in 写作, and the tests reach it only by way of a
  // job.
  TermEndTest() {
    // One bad ending, a graduate's ending and a non-graduate's ending.
    endings->endings_data = {ending("打工人", {{"rank", 0}, {"salary_range", "30000-40000"}, {"require_graduation", false}}),
                             ending("程序员", {{"rank", 240}, {"salary_range", "200000-300000"}}),
                             ending("记者", {{"rank", 160}, {"salary_range", "90000-150000"},
                                             {"attribute_1", "写作"}, {"min_attr_1", 999}})};
  }
  // True means the run has just ended in a dropout. The check also counts the week as sick or not,
  // so each call stands for one more week end and must not be repeated just to look at the result.
  bool week_end() { return time->check_dropout_conditions(); }
  void sick(bool yes) { global->other_attrs["is_sick"] = yes ? 1 : 0; }
  // The list must be empty on entry and hold exactly one screen after the frame, so a test that
  // calls this twice has to clear host.screen_changes in between.
  void expect_ended_on(const std::string& screen) {
    EXPECT_TRUE(host.screen_changes.empty());  // the change waits for the end of the frame
    frame();
    EXPECT_EQ(host.screen_changes, std::vector<std::string>{screen});
  }
  // Reads the file through a SaveFiles of its own, so the result shows what was stored and not
  // what the run holds in memory. With no readable save it gives an empty Value.
  Value stored_ending() {
    const auto save = SaveFiles(game.user_files(), game.log()).read(SaveFiles::MAIN);
    return save ? get(save->player_basic_attrs, "final_ending") : Value();
  }
};

// Sickness is judged first, then despair, then debt. The limits are a third sick week end in a
// row, a feeling of 0 or less, and money below -5000, so -5001 ends the run and -5000 does not.
TEST_F(TermEndTest, DropoutCausesInTheirOrder) {
  struct Case {
    const char* label;
    bool sick;
    int sick_weeks_before;
    long long feeling, money;
    const std::string* text;  // null: the run goes on
  };
  const Case cases[] = {
      {"third sick week end", true, 2, 100, 0, &SICK_TEXT},
      {"second sick week end", true, 1, 100, 0, nullptr},
      {"sickness wins over despair", true, 2, 0, -9000, &SICK_TEXT},
      {"despair on a first sick week", true, 0, 0, 0, &DESPAIR_TEXT},
      {"despair wins over debt", false, 0, -1, -9000, &DESPAIR_TEXT},
      {"debt", false, 0, 50, -5001, &DEBT_TEXT},
      {"exactly -5000 is not yet ruin", false, 0, 50, -5000, nullptr},
  };
  for (const Case& c : cases) {
    // The cases share one run: the ending of the first case would otherwise still be there when
    // the second, which goes on, expects none.
    global->final_ending = Value::object();
    global->run_finished = false;
    sick(c.sick);
    // This is the count before the week end, to which the check adds the current week: 2 becomes 3
    // and ends the run, 1 becomes 2 and does not.
    global->consecutive_sickness_weeks = c.sick_weeks_before;
    global->other_attrs["feeling"] = c.feeling;
    global->other_attrs["money"] = c.money;
    EXPECT_EQ(week_end(), c.text != nullptr) << c.label;
    if (!c.text) {
      EXPECT_TRUE(global->final_ending.empty()) << c.label;
      continue;
    }
    EXPECT_EQ(get_str(global->final_ending, "trigger_text", ""), *c.text) << c.label;
    EXPECT_EQ(get_str(global->final_ending, "name", ""), "打工人") << c.label;  // the only bad ending
    EXPECT_TRUE(get_bool(global->final_ending, "is_dropout", false)) << c.label;
    EXPECT_EQ(get_int(global->final_ending, "reward", -1), 0) << c.label;
    EXPECT_TRUE(global->run_finished) << c.label;
  }
}

// Two sick week ends, one healthy and three sick: only the last ends the run. Without the reset on
// recovery, the first sick week after it would already count as the third.
TEST_F(TermEndTest, SicknessCountsOnlyWeekEndsInARow) {
  sick(true);
  EXPECT_FALSE(week_end());
  EXPECT_FALSE(week_end());
  sick(false);
  EXPECT_FALSE(week_end());  // recovered: counting starts again
  EXPECT_EQ(global->consecutive_sickness_weeks, 0);
  sick(true);
  EXPECT_FALSE(week_end());
  EXPECT_FALSE(week_end());
  EXPECT_TRUE(week_end());
  EXPECT_EQ(global->consecutive_sickness_weeks, 3);
}

TEST_F(TermEndTest, ADropoutIsSavedUnlockedAndTold) {
  global->other_attrs["feeling"] = 0;
  time->advance_to_next_week();
  EXPECT_EQ(global->current_week, 1);  // the week did not go on
  EXPECT_TRUE(endings->is_ending_unlocked("打工人"));
  EXPECT_EQ(get_str(stored_ending(), "trigger_text", ""), DESPAIR_TEXT);  // on disk before the screen opens
  expect_ended_on("ending_scene");
}

// With a null ending manager there is no table to take a bad ending from, so the time service
// builds one itself, named after the cause. The whole object is compared, so an extra or a lost
// key fails too. Money of -6000 is past the -5000 limit.
TEST_F(TermEndTest, WithoutTheEndingServiceADropoutIsNamedAfterItsCause) {
  game.install_ending_manager(std::unique_ptr<EndingManager>());
  global->other_attrs["money"] = -6000;
  EXPECT_TRUE(week_end());
  EXPECT_EQ(global->final_ending, (Value{{"name", "因贫辍学"},
                                         {"rank", 0},
                                         {"reward", 0},
                                         {"trigger_text", DEBT_TEXT},
                                         {"description", ""},
                                         {"is_dropout", true}}));
}

// A term lasts eight weeks, so weeks 8 and 16 both close one. Without courses the first leads to
// expulsion; with five courses the second leads to the summary. The week stays at 16 there,
// because moving into the next term is the separate step start_new_semester.
TEST_F(TermEndTest, TheLastWeekOfATermLeadsToTheSummaryOrExpulsion) {
  go_to_week(8);
  time->advance_to_next_week();
  EXPECT_EQ(get_str(global->final_ending, "trigger_text", ""), EXPELLED_TEXT);
  expect_ended_on("ending_scene");

  // Both checks below need this: the first half's ending would fail the empty test, and its
  // recorded screen would fail expect_ended_on.
  global->final_ending = Value::object();
  host.screen_changes.clear();
  choose_courses(FIVE_COURSES);
  go_to_week(16);
  time->advance_to_next_week();
  EXPECT_TRUE(global->final_ending.empty());
  EXPECT_EQ(global->current_week, 16);
  expect_ended_on("final_summary");
}

// The allowance of 25 is added to the 100 already held, which gives 125. The counters start above
// 0 so that a reset can be told from a value that was never touched, and the internship's work
// count must keep its 2 while the number of applications falls to 0.
TEST_F(TermEndTest, TheNewTermStartsWithAllowanceEnergyAndFreshWeeklyLimits) {
  go_to_week(8);
  global->family = 1000;
  global->other_attrs["money"] = 100;
  global->other_attrs["energy"] = 0;
  global->other_attrs["health"] = 80;
  global->other_attrs["tired"] = 50;
  global->other_attrs["feeling"] = 95;
  global->attrs["tizhi"] = 40;
  global->turn_date["read_book_count"] = 3;
  global->student_union_data["weekly_work_count"] = 3;
  global->internship_data["weekly_apply_count"] = 3;
  global->internship_data["weekly_work_count"] = 2;

  time->start_new_semester();
  EXPECT_EQ(global->current_week, 9);
  EXPECT_EQ(time->week_in_term, 1);
  EXPECT_EQ(time->get_semester_name(), "大一下");
  EXPECT_EQ(global->other_int("money"), 125);  // (1000 - 800) / 8
  EXPECT_EQ(global->other_int("energy"), 7);
  EXPECT_EQ(global->other_int("health"), 82);  // mood above 90
  EXPECT_EQ(global->other_int("tired"), 50);   // no diet until the end of week 9
  EXPECT_EQ(get_int(global->attrs, "tizhi"), 40);
  EXPECT_EQ(get_int(global->turn_date, "read_book_count", -1), 0);
  EXPECT_FALSE(has(global->ui_tips_shown, "week_8_popup_shown"));
  EXPECT_EQ(get_int(global->student_union_data, "weekly_work_count", -1), 0);
  EXPECT_EQ(get_int(global->internship_data, "weekly_apply_count", -1), 0);
  EXPECT_EQ(get_int(global->internship_data, "weekly_work_count", -1), 2);  // weeks 8 and 9 are judged together

  // A run without a stored health is fully healthy, as everywhere else.
  global->other_attrs.erase("health");
  time->start_new_semester();
  // The default of -1 tells a written health from a missing one: had the new term left the key
  // out, this would read -1 and not 100.
  EXPECT_EQ(global->other_int("health", -1), 100);
}

// Week 64 is the eighth week of the eighth term, hence 大四下 in the transcript.
TEST_F(TermEndTest, GraduationTakesTheJudgedEndingAndRecordsTheLastTerm) {
  struct Case {
    long long credits;
    const char* ending;
  };
  // 100 credits graduate and 99 do not, so the second case falls to the ending that asks for no
  // graduation.
  for (const Case& c : {Case{100, "程序员"}, Case{99, "打工人"}}) {
    global->final_ending = Value::object();
    // Cleared for each case, so the size of 1 below proves that the final term is recorded once,
    // and not that an earlier case left its entry.
    global->transcript_history = Value::array();
    host.screen_changes.clear();
    go_to_week(64);
    choose_courses(FIVE_COURSES);
    global->total_credits = c.credits;

    time->trigger_game_ending();
    EXPECT_EQ(get_str(global->final_ending, "name", ""), c.ending) << c.credits;
    EXPECT_TRUE(endings->is_ending_unlocked(c.ending)) << c.credits;
    ASSERT_EQ(global->transcript_history.size(), 1u) << c.credits;
    EXPECT_EQ(get_str(global->transcript_history[0], "semester", ""), "大四下");
    EXPECT_EQ(get_str(stored_ending(), "name", ""), c.ending) << c.credits;
    expect_ended_on("ending_scene");
  }
}

// The ending, its unlock and the last term reach the file in one write,
// whether the ending is new to the player or was reached in an earlier run.
TEST_F(TermEndTest, TheEndOfARunIsWrittenOnce) {
  struct Case {
    const char* label;
    bool dropout;
    bool reached_before;
    const char* ending;
  };
  const Case cases[] = {
      {"graduation, a new ending", false, false, "程序员"},
      {"graduation, an ending reached before", false, true, "程序员"},
      {"dropout, a new ending", true, false, "打工人"},
      {"dropout, an ending reached before", true, true, "打工人"},
  };
  for (const Case& c : cases) {
    global->final_ending = Value::object();
    // The stored list must equal this one name in both kinds of case, so an ending reached before
    // may not be entered a second time.
    global->unlocked_endings = c.reached_before ? Value::array({c.ending}) : Value::array();
    global->other_attrs["feeling"] = 100;
    go_to_week(64);
    choose_courses(FIVE_COURSES);
    global->total_credits = 100;
    int writes = 0;
    // Connected after the setup, so that writes made by it do not count. It must be disconnected
    // before the round ends, because the lambda refers to this round's local counter.
    const auto counting = global->save_written.connect([&writes](bool) { ++writes; });
    if (c.dropout) {
      global->other_attrs["feeling"] = 0;
      EXPECT_TRUE(week_end()) << c.label;
    } else {
      time->trigger_game_ending();
    }
    global->save_written.disconnect(counting);
    EXPECT_EQ(writes, 1) << c.label;
    const auto stored = SaveFiles(game.user_files(), game.log()).read(SaveFiles::MAIN);
    ASSERT_TRUE(stored) << c.label;
    EXPECT_EQ(get_str(get(stored->player_basic_attrs, "final_ending"), "name", ""), c.ending) << c.label;
    EXPECT_EQ(get(stored->player_basic_attrs, "unlocked_endings"), Value::array({c.ending})) << c.label;
  }
}

// Ten works in the job bring up the question and nine do not, while credits play no part in it: 40
// still get asked. Yes gives the job's ending if the table has it, and otherwise the normal
// judgement decides. No judges by credits as if there were no job, so 100 give 程序员 and 40 give
// 打工人.
TEST_F(TermEndTest, AGoodInternshipOffersItsJobAsTheEnding) {
  // The best paid ending, out of reach except through the job.
  endings->endings_data.push_back(
      ending("投行分析师", {{"rank", 300}, {"salary_range", "400000-500000"}, {"attribute_1", "智商"}, {"min_attr_1", 999}}));
  struct Case {
    const char* label;
    const char* job_ending;
    int works;
    long long credits;
    bool asked;
    bool confirm;
    const char* ending;
  };
  const Case cases[] = {
      {"confirmed", "记者", 10, 100, true, true, "记者"},
      {"cancelled", "记者", 10, 100, true, false, "程序员"},
      {"a job ending missing from the table", "宇航员", 12, 100, true, true, "程序员"},
      {"nine works are not enough", "记者", 9, 100, false, false, "程序员"},
      {"confirmed, the best paid job", "投行分析师", 10, 100, true, true, "投行分析师"},
      // Declining is judged without the job: its ending is not given anyway.
      {"cancelled, the best paid job", "投行分析师", 10, 100, true, false, "程序员"},
      {"cancelled without graduating", "投行分析师", 10, 40, true, false, "打工人"},
  };
  for (const Case& c : cases) {
    global->final_ending = Value::object();
    // Drops the previous case's popups, so the count below covers this case's question alone.
    host.opened.clear();
    go_to_week(64);
    global->total_credits = c.credits;
    hold_job(c.job_ending, c.works);
    time->trigger_game_ending();
    const auto popups = host.open_popups();
    ASSERT_EQ(popups.size(), c.asked ? 1u : 0u) << c.label;
    if (c.asked) {
      EXPECT_EQ(popups[0]->text(), CONVERSION_QUESTION) << c.label;
      EXPECT_TRUE(global->final_ending.empty()) << c.label;  // the answer continues the flow
      popups[0]->press(c.confirm ? "yes" : "no");
    }
    EXPECT_EQ(get_str(global->final_ending, "name", ""), c.ending) << c.label;
  }
  // Every other judgement still counts the job's ending as earned.
  EXPECT_EQ(get_str(endings->get_predicted_ending(), "name", ""), "投行分析师");
}

TEST_F(TermEndTest, AMissingEndingScreenFallsBackToTheMenuAfterSaving) {
  // An empty registry knows no screen, so ending_scene cannot be opened. The run must be marked
  // finished and stored all the same, with the menu opened in its place.
  game.screens() = ScreenRegistry();
  global->other_attrs["feeling"] = 0;
  EXPECT_TRUE(week_end());
  EXPECT_TRUE(log.has_error("结局场景不存在，返回主菜单兜底"));
  EXPECT_TRUE(global->run_finished);
  EXPECT_FALSE(stored_ending().empty());
  expect_ended_on("begin");
}

// Four years of two terms with eight weeks each make 64 weeks, so week 64 is the last of its term
// and of the studies, and both flags are true.
TEST_F(TermEndTest, TermInfoDescribesTheCalendar) {
  go_to_week(64);
  EXPECT_EQ(time->get_current_term_info(), (Value{{"year", 4},
                                                  {"term", 2},
                                                  {"week_in_term", 8},
                                                  {"total_weeks", 64},
                                                  {"is_last_week", true},
                                                  {"is_graduation", true}}));
}

}  // namespace
}  // namespace veltrano
