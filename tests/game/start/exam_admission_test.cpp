// The exam, the university table and the admission letter: categories by
// threshold, the guards against short data, the pending elite-point charges
// on every path, and the start of the run the letter's confirm makes.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/rng.h"
#include "game/data/question_draw.h"
#include "game/meta/elite_points_popup.h"
#include "game/start/appearance_editor.h"
#include "game/start/choose_family.h"
#include "game/start/choose_talents.h"
#include "game/start/creation_session.h"
#include "game/start/entrance_exam.h"
#include "game/start/exam_intro.h"
#include "game/start/talent_rules.h"
#include "game/start/university_table.h"
#include "support/save_test_game.h"

namespace veltrano {
namespace {

using testing_creation::CreationSession;

// Builds a complete row. The incomplete rows in the tests below are written out by hand, because
// this helper cannot leave a field out or give a name that is not text.
Value row(const char* category, const char* name, long long min_score) {
  return Value{{"category", category}, {"name", name}, {"min_score", min_score}};
}

TEST(UniversityTable, ThresholdsAreInclusiveFromTheBestDown) {
  const UniversityTable table = UniversityTable::built_in();
  // The pairs sit on both sides of a threshold: 600 is still 双一流 and 599 is not. 299 and -50 show
  // that the lowest category takes whatever the others leave, even a negative score.
  const std::pair<long long, const char*> cases[] = {
      {750, "双一流"}, {600, "双一流"}, {599, "普通一本"}, {500, "普通一本"}, {499, "二本"},
      {400, "二本"},   {300, "三本"},   {299, "专科"},     {-50, "专科"},
  };
  engine::Rng rng;
  for (auto [score, category] : cases) {
    SCOPED_TRACE(score);
    const Admission a = table.assign_university(score, rng);
    EXPECT_EQ(a.category, category);
    // The university is drawn at random within the category, so the test checks that the name
    // belongs to the list and does not expect a certain one.
    const auto& names = table.universities().at(category);
    EXPECT_NE(std::find(names.begin(), names.end(), a.university), names.end());
  }
}

// Two complete rows of 双一流 ask for 650 and 620, and the lower one becomes the threshold of the
// category. A row without min_score adds neither a name nor a threshold, and a row whose name is a
// number does not even create its category.
TEST(UniversityTable, RowsGiveTheLowestThresholdAndIncompleteRowsCountForNothing) {
  const Value rows = {row("双一流", "甲大学", 650), row("双一流", "乙大学", 620),
                      Value{{"category", "双一流"}, {"name", "丙大学"}},
                      Value{{"category", "二本"}, {"name", 3}, {"min_score", 400}}, row("专科", "丁学院", 0)};
  const UniversityTable table = UniversityTable::from_rows(rows);
  EXPECT_EQ(table.score_thresholds().at("双一流"), 620);
  EXPECT_EQ(table.universities().at("双一流"), (std::vector<std::string>{"甲大学", "乙大学"}));
  EXPECT_EQ(table.universities().count("二本"), 0u);

  engine::Rng rng;
  // No threshold for 普通一本, 二本 and 三本: a score of 610 is 专科.
  EXPECT_EQ(table.assign_university(610, rng).category, "专科");
  // 620 is the lower of the two 双一流 thresholds and is itself enough, while 610 above falls past
  // the three absent categories to the bottom.
  EXPECT_EQ(table.assign_university(620, rng).category, "双一流");
}

TEST(UniversityTable, ACategoryWithoutUniversitiesHandsDown) {
  engine::Rng rng;
  // Thresholds from rows of other categories would be impossible to hold
  // without names; a bare 二本 threshold shows the hand-down.
  UniversityTable table = UniversityTable::from_rows(Value{row("普通一本", "乙大学", 500), row("三本", "丁学院", 300)});
  // Each category in this table holds a single name, so the outcome is exact whatever the
  // generator draws: 700 passes the 500 of 普通一本, and 350 passes only the 300 of 三本.
  EXPECT_EQ(table.assign_university(700, rng).university, "乙大学");
  EXPECT_EQ(table.assign_university(350, rng).university, "丁学院");

  // No names down to the bottom: the built-in names of the category serve.
  const UniversityTable built_in = UniversityTable::built_in();
  const auto& fallback = built_in.universities().at("专科");
  // 100 is below both thresholds, which leaves 专科, a category this table has no row for. The
  // admission must still name a university, so the name has to come from the built-in list.
  const Admission low = table.assign_university(100, rng);
  EXPECT_EQ(low.category, "专科");
  EXPECT_NE(std::find(fallback.begin(), fallback.end(), low.university), fallback.end());
}

// Thirteen rows go in, one of them without options. Ten are asked for and ten come out, never the
// unusable one. A table of three gives three and is not topped up; only an empty table is answered
// with ten stand-by questions of four options each.
TEST(QuestionDraw, AShuffledCopyOfAtMostTheCountWithStandBysForNothing) {
  Value table = Value::array();
  for (int i = 0; i < 12; ++i) table.push_back(Value{{"question", std::to_string(i)}, {"options", {"a", "b"}}, {"answer", 0}});
  table.push_back(Value{{"question", "no options"}, {"options", Value::array()}});
  // Kept to compare with afterwards: a draw that shuffled the table in place would change the
  // order for every later exam.
  const Value before = table;
  engine::Rng rng(5);
  const auto drawn = draw_questions(table, 10, rng);
  EXPECT_EQ(drawn.size(), 10u);
  EXPECT_EQ(table, before) << "the catalogue keeps its order";
  for (const Value& q : drawn) EXPECT_NE(q["question"], "no options");
  EXPECT_EQ(draw_questions(Value{table[0], table[1], table[2]}, 10, rng).size(), 3u);
  const auto standby = draw_questions(Value::array(), 10, rng);
  ASSERT_EQ(standby.size(), 10u);
  EXPECT_EQ(standby[0]["options"], (Value{"选项A", "选项B", "选项C", "选项D"}));
}

// Every test starts on the appearance editor, because the session's constructor has already
// pressed the new game button. The helpers walk on from there with real presses, so screens must
// be passed in the order of the game.
class Admissions : public ::testing::Test {
 protected:
  // Through the editor, the first deal and a family, to the exam introduction.
  void to_intro(const char* family = "poor") {
    // The name is set because the letter addresses the student by it. The default family costs
    // nothing and works with an empty balance; a test that picks another one has to put elite
    // points in the balance before calling this.
    s.model<AppearanceEditor>().set_name("沈一舟");
    ASSERT_TRUE(s.press(AppearanceEditor::CONFIRM));
    ASSERT_TRUE(s.press(ChooseTalents::CONFIRM));
    ASSERT_TRUE(s.press(family));
    ASSERT_EQ(s.screen(), "begin_exim");
  }
  // Ten questions whose answer is option `answer`.
  void set_questions(std::size_t count, long long answer = 3, std::size_t options = 4) {
    // The tests call this before they open the exam. The default answer 3 is the fourth option,
    // button "d", so it has to change together with the button that answer() presses.
    Value table = Value::array();
    for (std::size_t i = 0; i < count; ++i) {
      Value opts = Value::array();
      for (std::size_t o = 0; o < options; ++o) opts.push_back("选项" + std::to_string(o));
      table.push_back(Value{{"question", "题" + std::to_string(i)}, {"options", opts}, {"answer", answer}});
    }
    s.data().questions_data = table;
  }
  // Answers the exam: `right` questions right, the rest with option 0.
  void answer(int right, const char* right_button = "d") {
    // Always presses ten times and requires each press to be taken, so it fits only an exam of ten
    // questions. Button "a" is option 0 and counts as wrong only while the right answer is another
    // option.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(s.press(i < right ? right_button : "a")) << i;
  }
  CreationSession s;
};

TEST_F(Admissions, TheExamScoresRightAnswersAndTheLetterNamesScoreAndUniversity) {
  struct Case {
    int right;
    long long score;
    const char* category;
  };
  // An exam starts at 200 and each right answer adds 50: seven give 200 + 7 * 50 = 550, eight give
  // 600, which just reaches 双一流, and none leaves 200.
  const Case cases[] = {{7, 550, "普通一本"}, {8, 600, "双一流"}, {0, 200, "专科"}};
  to_intro();
  set_questions(10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.right);
    ASSERT_TRUE(s.press(ExamIntro::CONFIRM));
    // The letter is part of the exam's own model, so this reference serves until the end of the
    // case. It is fetched anew in each round because going back to the introduction replaces the
    // screen.
    auto& exam = s.model<EntranceExam>();
    EXPECT_EQ(exam.controls(), (std::vector<std::string>{"back", "a", "b", "c", "d"}));
    answer(c.right);
    ASSERT_TRUE(exam.letter().shown());
    EXPECT_EQ(s.global().gaokao_score, c.score);
    EXPECT_EQ(s.global().universitiy["category"], c.category);
    const std::string university = s.global().universitiy["university"];
    EXPECT_EQ(exam.letter().text(), "\n沈一舟同学：\n\n你以 " + std::to_string(c.score) +
                                        " 分数被我校录取，请凭本通知书来我校报到。\n\n" + university);
    EXPECT_EQ(exam.controls(), std::vector<std::string>{"confirm"}) << "no way back from the letter";
    EXPECT_FALSE(s.press(EntranceExam::BACK));
    s.go_to("begin_exim");  // the next case sits the exam again
  }
}

TEST_F(Admissions, GoingBackDropsTheExamInProgress) {
  to_intro();
  set_questions(10);
  ASSERT_TRUE(s.press(ExamIntro::CONFIRM));
  answer(0);  // not yet: the exam restarts below
  s.go_to("begin_exim");
  ASSERT_TRUE(s.press(ExamIntro::CONFIRM));
  // Four right answers bring the running score to 400 before the exam is left. Question 0 and a
  // score of 200 at the end show that the new exam carries over neither the position nor the
  // points.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(s.press("d"));
  ASSERT_TRUE(s.press(EntranceExam::BACK));
  ASSERT_EQ(s.screen(), "begin_exim");
  ASSERT_TRUE(s.press(ExamIntro::CONFIRM));
  auto& exam = s.model<EntranceExam>();
  EXPECT_EQ(exam.question_number(), 0u);
  EXPECT_EQ(exam.score(), 200);
}

// The number of answer buttons follows the options of the question, so with two options there is
// no "c" to press. The exam ends after the three questions it has, and the shortage is logged
// instead of stopping the player.
TEST_F(Admissions, ShortQuestionDataStillEndsInALetter) {
  to_intro();
  // Three questions of two options, one answer out of range.
  set_questions(3, 1, 2);
  // Fewer questions than the exam wants means that all of them are used, so the altered one comes
  // up whatever the shuffle does.
  s.data().questions_data.edit()[2]["answer"] = 7;
  ASSERT_TRUE(s.press(ExamIntro::CONFIRM));
  auto& exam = s.model<EntranceExam>();
  EXPECT_EQ(exam.question_count(), 3u);
  EXPECT_EQ(exam.controls(), (std::vector<std::string>{"back", "a", "b"}));
  EXPECT_FALSE(s.press("c"));
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(s.press("b"));
  ASSERT_TRUE(exam.letter().shown());
  // Option 1 is right for two questions: 200 + 2 * 50 = 300. The third, whose answer is 7, accepts
  // the press but cannot be won.
  EXPECT_EQ(exam.score(), 300);
  EXPECT_TRUE(s.log().has_error("考试题目不足: 需要 10 道, 只有 3 道"));
}

TEST_F(Admissions, TheExamLetterTakesEveryPendingChargeOnceAndStartsTheRun) {
  s.global().jingyingdian = 6;
  to_intro("normal");  // costs 1
  // The counter shows the balance less the pending charges, 6 - 1 = 5. The balance itself is
  // reduced only when the letter is confirmed.
  EXPECT_EQ(s.model<ExamIntro>().counter_text(), "精英点：5");
  set_questions(10);
  ASSERT_TRUE(s.press(ExamIntro::CONFIRM));
  answer(10);
  ASSERT_TRUE(s.press(EntranceExam::LETTER_CONFIRM));
  EXPECT_EQ(s.screen(), "main");
  EXPECT_EQ(s.global().jingyingdian, 5);
  // The pending charges are cleared along with the payment. Were the family's 1 left here, a later
  // settlement would take it a second time.
  EXPECT_EQ(s.global().current_jyd, (Value{{"talent", 0}, {"family", 0}, {"exim", 0}}));
}

TEST_F(Admissions, ALetterIsConfirmedOnceHoweverOftenItIsPressed) {
  s.global().jingyingdian = 8;
  AdmissionLetter letter(s.game());
  // The letter is driven directly, without a screen around it. With 8 points and a charge of 3, a
  // confirm before the letter is shown takes nothing, the first one after it leaves 5, and a
  // second that also paid would leave 2.
  letter.confirm(3, false);
  EXPECT_EQ(s.global().jingyingdian, 8) << "no letter shown yet";
  letter.show(750, {"澜川大学", "双一流"});
  letter.confirm(3, false);
  letter.confirm(3, false);  // a second tap before the screen changes
  EXPECT_EQ(s.global().jingyingdian, 5);
  EXPECT_EQ(s.screen(), "main");
}

TEST_F(Admissions, TheSkipNeedsThreePointsOnTopOfThePendingCharges) {
  struct Case {
    long long points;
    const char* family;
    bool allowed;
    long long left;
  };
  // The skip costs 3 and the family's price is added to it: 4 points cover normal, 1 + 3, exactly,
  // and 9 less 3 + 3 for rich leaves 3. With 3 points normal can still be chosen, but the skip is
  // refused and the balance stays at 3.
  const Case cases[] = {{3, "poor", true, 0}, {4, "normal", true, 0}, {3, "normal", false, 3}, {9, "rich", true, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.family) + " with " + std::to_string(c.points));
    // A confirmed letter starts the run, so each case needs a session of its own and does not use
    // the fixture's.
    CreationSession run;
    run.global().jingyingdian = c.points;
    run.model<AppearanceEditor>().set_name("沈一舟");
    run.press(AppearanceEditor::CONFIRM);
    run.press(ChooseTalents::CONFIRM);
    ASSERT_TRUE(run.press(c.family));
    // Drops the tips shown so far, so that the next call returns only what the skip caused.
    run.floats();
    // The press counts as handled even when the points do not suffice. The refusal shows in the
    // tip and in the missing letter, not in the return value.
    ASSERT_TRUE(run.press(ExamIntro::SKIP));
    auto& intro = run.model<ExamIntro>();
    if (!c.allowed) {
      EXPECT_EQ(run.floats(), std::vector<std::string>{"精英点不足"});
      EXPECT_FALSE(intro.letter().shown());
      continue;
    }
    ASSERT_TRUE(intro.letter().shown());
    EXPECT_EQ(intro.controls(), std::vector<std::string>{"confirm1"});
    EXPECT_EQ(run.global().gaokao_score, 750);
    EXPECT_EQ(run.global().universitiy["category"], "双一流");
    EXPECT_EQ(run.global().jingyingdian, c.points) << "nothing is taken before the confirm";
    ASSERT_TRUE(run.press(ExamIntro::LETTER_CONFIRM));
    EXPECT_EQ(run.screen(), "main");
    EXPECT_EQ(run.global().jingyingdian, c.left);
    run.frames(1);
    // The reduced balance must also be in the save file, or a restart would give the points back.
    EXPECT_EQ(get_int(testing_saves::stored(run.data_dir() / "game_save")->player_basic_attrs, "jingyingdian"),
              c.left);
  }
}

TEST_F(Admissions, TalentsApplyOnceAtTheLetterAcrossGoingBackAndASaveAndLoad) {
  // All three cost the same, and between them they cover a gain, a loss and an attribute that does
  // not exist.
  s.data().talents_data = Value{
      {"强", {{"cost", 3}, {"type", "加属性"}, {"attribute", "体质"}, {"value", 10}}},
      {"弱", {{"cost", 3}, {"type", "加属性"}, {"attribute", "魅力"}, {"value", -5}}},
      {"怪", {{"cost", 3}, {"type", "加属性"}, {"attribute", "飞行"}, {"value", 50}}},
  };
  // With no deal pending, the talent screen deals from the table put in above. The sums at the end
  // need 强 and 弱 to be among the talents confirmed.
  s.global().pending_talent_choices = Value::array();
  to_intro();
  // The starting values are read here rather than written as numbers, so the test compares only
  // what the letter adds.
  const long long tizhi = get_int(s.global().attrs, "tizhi");
  const long long meili = get_int(s.global().attrs, "meili");
  // Back and forth twice confirms the talents again, and a save and a load
  // come in between.
  ASSERT_TRUE(s.press(ExamIntro::BACK));
  ASSERT_TRUE(s.press(ChooseFamily::BACK));
  ASSERT_TRUE(s.press(ChooseTalents::CONFIRM));
  ASSERT_TRUE(s.global().save_game_immediate());
  ASSERT_TRUE(s.global().load_game());
  // Opens the talent screen again, so that its model works on the loaded state and not on what it
  // held before the load.
  s.go_to("choose_talents");
  ASSERT_TRUE(s.press(ChooseTalents::CONFIRM));
  ASSERT_TRUE(s.press("poor"));
  EXPECT_EQ(get_int(s.global().attrs, "tizhi"), tizhi) << "nothing is added before the letter";

  set_questions(10);
  ASSERT_TRUE(s.press(ExamIntro::CONFIRM));
  answer(5);
  ASSERT_TRUE(s.press(EntranceExam::LETTER_CONFIRM));
  ASSERT_EQ(s.screen(), "main");
  // The talents were confirmed three times on the way here. Had each confirm added its bonus, the
  // gain would be 30 and not 10.
  EXPECT_EQ(get_int(s.global().attrs, "tizhi"), tizhi + 10);
  EXPECT_EQ(get_int(s.global().attrs, "meili"), meili - 5);
  // An unknown attribute is reported and passed over; it must not keep the other talents from
  // being applied.
  EXPECT_TRUE(s.log().has_error("天赋 怪 的属性未知: 飞行"));
  // The snapshots are the base for later comparisons, so they have to be taken after the bonuses.
  // Taken earlier, they would differ from the attributes by the talents' 10 and -5.
  EXPECT_EQ(s.global().initial_attrs_snapshot, s.global().attrs);
  EXPECT_EQ(s.global().last_term_attrs_snapshot, s.global().attrs);
  EXPECT_EQ(get_int(s.global().initial_other_attrs_snapshot, "health"), 90) << "the family's cap applies first";

  ASSERT_TRUE(s.global().save_game_immediate());
  ASSERT_TRUE(s.global().load_game());
  // Applies the bonuses by hand after a load. The value does not move, so the save must carry the
  // fact that they were already given.
  apply_talent_bonuses(s.global(), s.game().log());
  EXPECT_EQ(get_int(s.global().attrs, "tizhi"), tizhi + 10);
}

// On a desktop there is no ad to watch: the ad service says so, the popup
// says no points were earned and stays open.
TEST_F(Admissions, TheCounterOpensThePopupWhoseAdFailsOnTheDesktop) {
  to_intro();
  ASSERT_TRUE(s.press("jingyingdian"));
  // This pointer is kept so that the popup can still be asked whether it is closed after it has
  // left the screen. While it is on top, the session's press goes to it and not to the
  // introduction.
  auto popup = s.host().top_popup();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->name(), ElitePointsPopup::NAME);
  s.floats();
  ASSERT_TRUE(s.press(ElitePointsPopup::AD));
  s.frames(90);  // floating tips follow one another half a second apart
  const std::vector<std::string> floats = s.floats();
  // Looks for the popup's message among the tips instead of comparing the whole list, because the
  // ad service shows a tip of its own.
  EXPECT_NE(std::find(floats.begin(), floats.end(), "未能获得精英点奖励"), floats.end());
  EXPECT_FALSE(popup->is_closed());
  EXPECT_EQ(s.global().jingyingdian, 0);
  ASSERT_TRUE(s.press(ElitePointsPopup::CLOSE));
  EXPECT_TRUE(popup->is_closed());
}

}  // namespace
}  // namespace veltrano
