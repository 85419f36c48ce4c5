/*
 * Follows the last screen of a run: a story told line by line, the ending panel, the transcript,
 * then the reward and the return to the menu. The scene draws on global and its final_ending, so
 * tests set these before building it. Time moves when a test ticks the scheduler, and the buttons
 * have to be pressed in order: check_ending, check_transcript, confirm. The transcript's figures
 * are also checked directly through functions in endings, with scripted random numbers where an
 * exact result is wanted.
 */
#include "game/endings/ending_scene.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/saving/save_files.h"
#include "support/run_fixture.h"

namespace veltrano {
namespace {

using testing_runs::ending;
using testing_runs::RunFixture;
using Stage = EndingScene::Stage;

class EndingSceneTest : public RunFixture {
 protected:
  EndingSceneTest() {
    host.set_screen("ending_scene");
    global->gaokao_score = 612;
    // Enough credits to graduate, so the story takes the graduate's wording unless a test lowers
    // them.
    global->total_credits = 104;
    global->final_ending = ending("程序员", {{"rank", 240}, {"reward", 4}, {"salary_range", "8500-12900"}});
  }
  // One tick covers the whole span, so a test can stop just before or exactly at the moment a line
  // is due.
  void wait(double seconds) { game.scheduler().tick(seconds); }
  // Tells the whole story and opens the transcript.
  void to_transcript(EndingScene& scene) {
    // Runs one interval more than there are lines: the story counts as told one interval after its
    // last line appears, and check_ending is refused until then.
    for (std::size_t i = 0; i <= scene.text_sequence().size(); ++i) wait(EndingScene::LINE_INTERVAL);
    scene.press("check_ending");
    scene.press("check_transcript");
  }
  std::string field(const EndingScene& scene, const std::string& label) {
    for (const auto& [l, value] : scene.transcript().fields)
      if (l == label) return value;
    // A label that is not there gives a visible mark, so the comparison fails with a clear message
    // instead of matching an empty value.
    return "?";
  }
};

TEST_F(EndingSceneTest, ADropoutTellsOneLineThenOffersTheEnding) {
  global->final_ending = Value{{"name", "外卖骑手"}, {"description", "风里雨里。"}, {"rank", 1}, {"reward", 0},
                               {"trigger_text", "你重病一场，无力支撑学业继续，你只能退学了。"}, {"is_dropout", true}};
  EndingScene scene(game);
  EXPECT_TRUE(scene.shown_lines().empty());
  EXPECT_TRUE(scene.controls().empty());
  // The first line is due after 0.8 seconds, not at once: 0.79 falls just short and the next 0.01
  // reaches it.
  wait(0.79);
  EXPECT_TRUE(scene.shown_lines().empty());
  wait(0.01);
  EXPECT_EQ(scene.shown_lines(), std::vector<std::string>{"你重病一场，无力支撑学业继续，你只能退学了。"});
  EXPECT_EQ(scene.stage(), Stage::Story);
  wait(EndingScene::LINE_INTERVAL);
  EXPECT_EQ(scene.stage(), Stage::StoryTold);
  EXPECT_EQ(scene.controls(), std::vector<std::string>{"check_ending"});

  // Without a trigger text the dropout's story is still one line, a fixed sentence.
  global->final_ending.erase("trigger_text");
  EndingScene untold(game);
  EXPECT_EQ(untold.text_sequence(), std::vector<std::string>{"你中途退学了。"});
}

TEST_F(EndingSceneTest, TheGraduatesStoryFollowsTheRun) {
  struct Case {
    const char* label;
    std::function<void()> setup;
    // Index into the story's eight lines, so a row checks one line and leaves the others open.
    std::size_t line;
    std::string text;
  };
  // The limits are exact: 99 credits miss graduation and a skill at 500 is not yet above 500. With
  // 设计 and 外语 both at 500 the first is named; at 501 外语 takes over. internship_job is used when it
  // is set, otherwise the position held in the current job.
  const Case cases[] = {
      {"entrance score and university", [] {}, 2, "4年前，你高考获得了612分，成功进入了青岚大学"},
      {"a missing university", [this] { global->universitiy.erase("university"); }, 2,
       "4年前，你高考获得了612分，成功进入了未知大学"},
      {"graduated",
       [this] {
         // Two terms with two courses and one: the story counts them together as three.
         add_term({95, 85});
         add_term({70});
       },
       3, "在这大学里，你学习了3门课，平均绩点3.00，拿到了104学分，成功拿到毕业证"},
      {"short of credits", [this] { global->total_credits = 99; }, 3,
       "大学这段时间，你学习了0门课，平均绩点0.00\n你荒废了学业，最终学分未能达标，没能成功拿到毕业证。"},
      {"short of credits but following the heart",
       [this] {
         global->total_credits = 99;
         choose_life_view("follow_heart");
       },
       3, "在这大学里，你学习了0门课，平均绩点0.00，拿到了99学分，成功拿到毕业证"},
      // The skill line names the transcript's specialty whenever it has one.
      {"no skill above 500", [this] { global->attrs = Value{{"sheji", 500}, {"waiyu", 500}}; }, 4,
       "课程之外，你最常练习的是设计，只是还谈不上精通。"},
      {"no skill at all", [] {}, 4, "课程之外，你好像对什么都不太感兴趣。"},
      {"one skill above 500", [this] { global->attrs = Value{{"sheji", 500}, {"waiyu", 501}}; }, 4,
       "课程之外，你对外语最感兴趣，已经达到了大神级别"},
      {"the internship job", [this] { global->internship_job = "基金助理"; }, 5,
       "在学校中，你也找到了在社会中的实习工作——基金助理，这份工作也许奠定了你未来发展的基础"},
      {"else the current job's position", [this] { hold_job("记者", 3); }, 5,
       "在学校中，你也找到了在社会中的实习工作——实习生，这份工作也许奠定了你未来发展的基础"},
      {"no internship", [] {}, 5, "在学校中，你没能找到了在社会中的实习工作。"},
      {"no soul mate", [] {}, 6,
       "在大学中，你更享受自己独处的生活，无论未来是否能遇到那个能够陪伴的人，你都不后悔自己的选择。"},
  };
  for (const Case& c : cases) {
    // Rows share one global, so the fields that rows change are put back before setup() runs.
    global->transcript_history = Value::array();
    global->total_credits = 104;
    global->attrs = Value::object();
    global->internship_job.clear();
    global->internship_data = Global::new_internship_data();
    global->game_data.player_basic_attrs.erase("life_philosophy");
    global->universitiy = Value{{"university", "青岚大学"}, {"category", "二本"}};
    c.setup();
    EndingScene scene(game);
    // Stops the test before the indexing below if the story is shorter; a graduate's story has
    // eight lines whichever wording a row selects.
    ASSERT_EQ(scene.text_sequence().size(), 8u) << c.label;
    EXPECT_EQ(scene.text_sequence()[c.line], c.text) << c.label;
  }
}

TEST_F(EndingSceneTest, TheEndingPanelThenTheTranscript) {
  // 魅力 at 900 earns career rank S but is not counted as a skill, so the specialty comes from the
  // tie at 300. The total of 1500 stays below the 3000 needed for 精彩人生.
  global->attrs = Value{{"meili", 900}, {"sheji", 300}, {"yinyue", 300}};
  global->player_sex = "女";
  EndingScene scene(game);
  EXPECT_FALSE(scene.press("check_ending"));  // not before the story is told
  // Nine intervals: eight lines and one more to end the story.
  for (int i = 0; i <= 8; ++i) wait(EndingScene::LINE_INTERVAL);
  EXPECT_EQ(scene.shown_lines().size(), 8u);
  EXPECT_TRUE(scene.press("check_ending"));
  EXPECT_EQ(scene.ending_title(), "程序员");
  EXPECT_EQ(scene.ending_description(), "程序员的故事。");
  EXPECT_EQ(scene.controls(), std::vector<std::string>{"check_transcript"});
  EXPECT_TRUE(scene.press("check_transcript"));

  EXPECT_EQ(scene.transcript().field_texts()[0], "姓名：  林同学");
  EXPECT_EQ(field(scene, "学校："), "青岚大学");
  EXPECT_EQ(field(scene, "亲密伴侣："), "无");
  EXPECT_EQ(field(scene, "最终职业："), "程序员");
  EXPECT_EQ(field(scene, "职业等级："), "S");
  EXPECT_EQ(field(scene, "特长："), "设计");  // the earlier skill wins a tie
  EXPECT_EQ(field(scene, "评价："), "平凡人生");
  EXPECT_EQ(scene.transcript().reward_line, "本局获得精英点数：4");
  EXPECT_EQ(scene.transcript().player.body, "g_body");
  EXPECT_FALSE(scene.transcript().partner.has_value());
  // The income is drawn at random, so the range is checked instead of a value. Whole thousands
  // turn the band 8500-12900 into 8000 to 12000.
  const long long income = std::stoll(field(scene, "年收入："));
  EXPECT_EQ(income % 1000, 0);
  EXPECT_GE(income, 8000);
  EXPECT_LE(income, 12000);
}

TEST_F(EndingSceneTest, TranscriptFigures) {
  using endings::career_rank;
  using endings::failed_courses;
  using endings::life_evaluation;
  // The highest attribute sets the letter, with limits at 900, 600 and 400; 899 is still an A.
  EXPECT_EQ(career_rank(Value{{"tizhi", 900}}), "S");
  EXPECT_EQ(career_rank(Value{{"tizhi", 899}}), "A");
  EXPECT_EQ(career_rank(Value{{"waiyu", 600}}), "B");
  EXPECT_EQ(career_rank(Value{{"pinde", 400}}), "C");
  EXPECT_EQ(career_rank(Value::object()), "D");
  // The attributes are judged by their total: 3000 is 精彩人生, 2999 is not, and 5000 is 外挂人生.
  EXPECT_EQ(life_evaluation(Value{{"meili", 1000}, {"tizhi", 2000}}), "精彩人生");
  EXPECT_EQ(life_evaluation(Value{{"meili", 999}, {"tizhi", 2000}}), "平凡人生");
  EXPECT_EQ(life_evaluation(Value{{"meili", 2000}, {"waiyu", 3000}}), "外挂人生");
  // best_skill() still names a skill when there are none, while specialty() needs a value above
  // zero. Code that shows the result to the player has to mind the difference.
  EXPECT_EQ(endings::best_skill(Value::object()).name, "设计");
  EXPECT_EQ(endings::specialty(Value::object()), "无");  // as the story says: no interest at all
  EXPECT_EQ(endings::specialty(Value{{"xiezuo", 1}}), "写作");

  // Counted as the gap to 40 expected courses, so an empty history gives 40.
  EXPECT_EQ(failed_courses(Value::array()), 40);
  add_term(std::vector<int>(38, 60));
  // 60 passes and 59 does not. The failed course fills no place among the 40 and adds nothing
  // beyond the gap.
  add_term({59});
  EXPECT_EQ(failed_courses(global->transcript_history), 2);  // 38 passed of the 40 expected

  engine::Rng rng(1);
  // Text that is not a band of two numbers is shown as it stands.
  EXPECT_EQ(endings::income_shown(Value{{"salary_range", "面议"}}, "A", rng), "面议");
  EXPECT_EQ(endings::income_shown(Value{{"salary_range", "1-2-3"}}, "A", rng), "1-2-3");
  const long long reversed = std::stoll(endings::income_shown(Value{{"salary_range", "20500-9000"}}, "A", rng));
  EXPECT_GE(reversed, 9000);  // a band written high to low is read low to high
  EXPECT_LE(reversed, 20000);
  // With no band the income depends on the career letter and a random draw, so the draw is
  // scripted to make the result exact.
  rng.script_ints({7});
  EXPECT_EQ(endings::income_shown(Value::object(), "D", rng), "70000");
  rng.script_ints({999});
  EXPECT_EQ(endings::income_shown(Value::object(), "S", rng), "5000000");
}

TEST_F(EndingSceneTest, TheMedalMatchesTheEndingsRank) {
  struct Case {
    Value ending;
    const char* medal;
  };
  // The rows sit on both sides of the limits: up to 1 plain, 2 to 159 bronze, 160 to 219 silver,
  // and gold from 220.
  const Case cases[] = {
      // A dropout draws from the pool of rank 0 and 1, whatever the rank says.
      {{{"rank", 250}, {"is_dropout", true}}, "UI/new_ui/medal_plain.png"},
      {{{"rank", 1}}, "UI/new_ui/medal_plain.png"},
      {{{"rank", 2}}, "UI/new_ui/medal_bronze.png"},
      {{{"rank", 159}}, "UI/new_ui/medal_bronze.png"},
      {{{"rank", 160}}, "UI/new_ui/medal_silver.png"},
      {{{"rank", 219}}, "UI/new_ui/medal_silver.png"},
      {{{"rank", 220}}, "UI/new_ui/medal_gold.png"},
  };
  for (const Case& c : cases) EXPECT_EQ(endings::medal_picture(c.ending), c.medal) << c.ending.dump();
  global->final_ending = Value{{"name", "外卖骑手"}, {"rank", 1}, {"is_dropout", true}};
  EXPECT_EQ(EndingScene(game).ending_picture(), "UI/new_ui/medal_plain.png");
}

TEST_F(EndingSceneTest, WithoutAStoredEndingTheDefaultIsShown) {
  global->final_ending = Value::object();
  EndingScene scene(game);
  EXPECT_TRUE(log.has_error("未找到结局数据，使用默认结局兜底"));
  EXPECT_EQ(scene.ending_title(), get_str(endings->get_default_ending(), "name", ""));
  // The default carries no dropout mark, so the graduate's full story is told.
  EXPECT_EQ(scene.text_sequence().size(), 8u);

  // Without a manager there is no table to take a default from, so the scene supplies its own
  // record.
  game.install_ending_manager(std::unique_ptr<EndingManager>());
  EndingScene bare(game);
  EXPECT_EQ(bare.ending_title(), "未知结局");
  EXPECT_EQ(bare.ending_description(), "结局数据异常，已使用兜底结局。");
}

TEST_F(EndingSceneTest, LeavingPaysTheRewardOnceAndReturnsToTheMenu) {
  global->jingyingdian = 10;
  EndingScene scene(game);
  to_transcript(scene);
  ASSERT_EQ(scene.stage(), Stage::Transcript);
  EXPECT_TRUE(scene.press("confirm"));
  EXPECT_FALSE(scene.press("confirm"));  // a second tap in the same frame
  // Calls the handler directly, past the check in press(), to show that the handler itself also
  // pays once: 10 + 4 = 14, not 18.
  scene.on_confirm_pressed();
  EXPECT_EQ(global->jingyingdian, 14);
  EXPECT_TRUE(global->run_finished);
  EXPECT_TRUE(global->final_ending.empty());
  // Reads the file afresh, so the reward is checked on disk as well as in memory.
  const auto save = SaveFiles(game.user_files(), game.log()).read(SaveFiles::MAIN);
  ASSERT_TRUE(save);
  EXPECT_EQ(get_int(save->player_basic_attrs, "jingyingdian", 0), 14);
  EXPECT_EQ(get_str(get(save->player_basic_attrs, "final_ending"), "name", ""), "程序员");  // the file keeps it
  // The change of screen is put off until the next frame, so the scene is not replaced while its
  // own button handler is running.
  EXPECT_TRUE(host.screen_changes.empty());
  frame();
  EXPECT_EQ(host.screen_changes, std::vector<std::string>{"begin"});
}

TEST_F(EndingSceneTest, ClosingTheScreenMidStoryStopsItsTimer) {
  // Held by pointer so that it can be destroyed while the story is still being told.
  auto scene = std::make_unique<EndingScene>(game);
  wait(EndingScene::LINE_INTERVAL);
  scene.reset();
  wait(EndingScene::LINE_INTERVAL);  // would touch the freed screen if the timer lived on
  // An idle scheduler shows that the timer was removed, not merely that its callback did no harm.
  EXPECT_TRUE(game.scheduler().idle());
}

}  // namespace
}  // namespace veltrano
