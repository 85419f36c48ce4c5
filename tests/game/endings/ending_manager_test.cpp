/*
 * Pins down how endings are filtered, ranked, unlocked, saved and loaded. Judging drops the
 * endings whose requirements are not met, then compares salary midpoint, rank and file order;
 * judge_ending() also records the winner, while get_predicted_ending() leaves the record alone.
 * Tests on the fixture swap endings_data for small tables and share one global, so table-driven
 * tests restore the player before each row. Unlocking writes to the scratch directory, which tests
 * clear or reopen to see what reached the disk. The loading tests build their own Game, because
 * the table is read when the manager is constructed.
 */
#include "game/endings/ending_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/scratch_dir.h"
#include "game/saving/save_files.h"
#include "support/run_fixture.h"

namespace veltrano {
namespace {

using testing_runs::ending;
using testing_runs::RunFixture;
using testing_runs::ScratchDir;

class EndingManagerTest : public RunFixture {
 protected:
  // A graduate of a 二本 university with nothing else to show.
  void reset_player() {
    // Exactly two attributes exist, 魅力 at 100 and 计算机 at 300, so a minimum of 101 or 301 fails by
    // one point. A row that changes a field not restored in this method would leak into the rows
    // after it.
    global->attrs = Value{{"meili", 100}, {"jisuanji", 300}};
    global->other_attrs["reputation"] = 0;
    // 100 is exactly enough to graduate, so a row can fail the credit rule by setting 99.
    global->total_credits = 100;
    global->student_union_data = Global::new_student_union_data();
    // Drops the job that hold_job() gave, which could otherwise let a later row pass without
    // meeting its thresholds.
    global->internship_data = Global::new_internship_data();
    global->universitiy["category"] = "二本";
    // Undoes choose_life_view(); a follow_heart left behind would go on waiving the credits.
    global->game_data.player_basic_attrs.erase("life_philosophy");
  }
  std::vector<std::string> names(const Value& list) {
    std::vector<std::string> out;
    // An entry without a name still adds an empty string, so the result has the same length and
    // order as the list.
    for (const Value& e : list) out.push_back(get_str(e, "name", ""));
    return out;
  }
};

TEST_F(EndingManagerTest, EachRequirementKindDecidesWhetherAnEndingQualifies) {
  struct Case {
    const char* label;
    Value fields;
    // Run from the loop after the reset, not while the table is built, so that a row's changes
    // apply to that row alone.
    std::function<void()> setup;
    bool qualifies;
  };
  auto nothing = [] {};
  // The fields are laid over a plain ending that requires graduation, which the reset player
  // meets. The school rows fix the scale around 二本: it passes level 3 and fails level 4, while a
  // missing category counts as 专科 and already fails level 2. When a level is given,
  // required_category is not consulted.
  const Case cases[] = {
      {"attribute at its minimum", {{"attribute_1", "魅力"}, {"min_attr_1", 100}}, nothing, true},
      {"attribute below its minimum", {{"attribute_1", "魅力"}, {"min_attr_1", 101}}, nothing, false},
      {"every slot must hold",
       {{"attribute_1", "魅力"}, {"min_attr_1", 50}, {"attribute_4", "计算机"}, {"min_attr_4", 301}}, nothing, false},
      {"unknown attribute with minimum 0", {{"attribute_1", "钞能力"}, {"min_attr_1", 0}}, nothing, true},
      {"unknown attribute with minimum 1", {{"attribute_1", "钞能力"}, {"min_attr_1", 1}}, nothing, false},
      {"reputation below", {{"min_reputation", 500}}, [this] { global->other_attrs["reputation"] = 499; }, false},
      {"reputation reached", {{"min_reputation", 500}}, [this] { global->other_attrs["reputation"] = 500; }, true},
      {"position 1 met by a plain member",
       {{"min_school_position", 1}},
       [this] { global->student_union_data["joined"] = true; },
       true},
      {"position 1 failed by a non-member", {{"min_school_position", 1}}, nothing, false},
      {"min_position read when min_school_position is absent",
       {{"min_position", 3}},
       [this] {
         // A member at position 1 is below the minimum of 3, which shows that the older key is
         // really read.
         global->student_union_data["joined"] = true;
         global->student_union_data["position"] = 1;
       },
       false},
      {"min_school_position wins over min_position",
       {{"min_school_position", 0}, {"min_position", 5}}, nothing, true},
      {"a level makes the category irrelevant",
       {{"min_school_level", 3}, {"required_category", "双一流"}}, nothing, true},
      {"level below", {{"min_school_level", 4}}, nothing, false},
      {"a missing category counts as 专科",
       {{"min_school_level", 2}},
       [this] { global->universitiy.erase("category"); },
       false},
      {"category must match exactly", {{"required_category", "双一流"}}, nothing, false},
      {"category matches", {{"required_category", "二本"}}, nothing, true},
      {"99 credits fail graduation", Value::object(), [this] { global->total_credits = 99; }, false},
      {"no graduation needed", {{"require_graduation", false}}, [this] { global->total_credits = 0; }, true},
      {"require_credits stands in", {{"require_credits", false}}, [this] { global->total_credits = 0; }, true},
      {"follow_heart waives the credits",
       Value::object(),
       [this] {
         // One credit short, so the row can pass only through the waiver.
         global->total_credits = 99;
         choose_life_view("follow_heart");
       },
       true},
      {"a partner is needed", {{"require_partner", true}}, nothing, false},
      {"has_partner behaves as require_partner", {{"love_status_requirement", "has_partner"}}, nothing, false},
      {"single is met without a soul mate", {{"love_status_requirement", "single"}}, nothing, true},
      {"a chosen life view", {{"life_view_requirements", {"deep_diver"}}}, [this] { choose_life_view("deep_diver"); },
       true},
      {"every life view must be chosen",
       {{"life_view_requirements", {"deep_diver", "realist"}}},
       [this] { choose_life_view("deep_diver"); },
       false},
      {"the internship's ending passes everything after 10 works",
       {{"attribute_1", "魅力"}, {"min_attr_1", 999}, {"require_partner", true}},
       [this] {
         // With no credits, 魅力 far below 999 and no partner, nothing but the internship's ten
         // works can make this row pass.
         global->total_credits = 0;
         hold_job("试验结局", 10);
       },
       true},
      {"after 9 works the thresholds apply",
       {{"attribute_1", "魅力"}, {"min_attr_1", 999}},
       [this] { hold_job("试验结局", 9); },
       false},
  };
  for (const Case& c : cases) {
    // The reset has to come before setup(), or it would wipe out what the row has just arranged.
    reset_player();
    c.setup();
    // The name has to match the one given to hold_job() in the internship rows, since the shortcut
    // applies to that job's own ending.
    EXPECT_EQ(endings->check_ending_requirement(ending("试验结局", c.fields)), c.qualifies) << c.label;
  }
  // The log gathers lines over the whole loop, so this shows that the unknown name was reported at
  // least once, not which row did it.
  EXPECT_TRUE(log.has_error("未知的属性名称: 钞能力"));
}

TEST_F(EndingManagerTest, SalaryMidpointAndRankEstimate) {
  struct Case {
    Value fields;
    long long midpoint;
  };
  // A band of two numbers gives their midpoint in whole numbers: (8000 + 12001) / 2 is 10000, with
  // the half dropped, and the rank is then ignored. Text with one number or three is no band, so
  // the rank decides instead: 159 gives 90000, while 160 and 219 both give 150000. With neither
  // field, the lowest estimate applies.
  const Case cases[] = {
      {{{"salary_range", "8000-12001"}}, 10000},
      {{{"salary_range", "10000-20000"}, {"rank", 300}}, 15000},
      {{{"rank", 159}}, 90000},
      {{{"rank", 160}}, 150000},
      {{{"rank", 219}}, 150000},
      {{{"rank", 250}}, 450000},
      {{{"rank", 300}}, 1200000},
      {{{"salary_range", "120000"}, {"rank", 160}}, 150000},
      {{{"salary_range", "1-2-3"}, {"rank", 0}}, 90000},
      {Value::object(), 90000},
  };
  for (const Case& c : cases) EXPECT_EQ(EndingManager::get_salary_average(c.fields), c.midpoint) << c.fields.dump();
}

TEST_F(EndingManagerTest, JudgementPrefersSalaryThenRankThenFileOrder) {
  struct Case {
    const char* label;
    Value table;
    const char* winner;
  };
  // Its midpoint of 945000 would beat the other entry in its table, so that row fails if
  // requirements are not checked before salaries are compared.
  const Value not_met{{"attribute_1", "魅力"}, {"min_attr_1", 999}, {"salary_range", "900000-990000"}};
  // 10000-20000 and 14000-16000 share the midpoint 15000, which leaves the choice to rank and then
  // to position in the file. In the estimate row, rank 250 stands for 450000 and beats the real
  // band's 410000, although that entry has the higher rank.
  const Case cases[] = {
      {"equal midpoints: the higher rank",
       {ending("宽", {{"salary_range", "10000-20000"}, {"rank", 1}}),
        ending("窄", {{"salary_range", "14000-16000"}, {"rank", 2}})},
       "窄"},
      {"equal midpoints and ranks: the earlier",
       {ending("先", {{"salary_range", "10000-20000"}, {"rank", 2}}),
        ending("后", {{"salary_range", "14000-16000"}, {"rank", 2}})},
       "先"},
      {"a missing band competes with its rank estimate",
       {ending("有薪", {{"salary_range", "400000-420000"}, {"rank", 290}}), ending("估算", {{"rank", 250}})},
       "估算"},
      {"the higher midpoint beats a higher rank",
       {ending("高薪", {{"salary_range", "200000-200000"}, {"rank", 100}}),
        ending("高级", {{"salary_range", "100000-100000"}, {"rank", 330}})},
       "高薪"},
      {"endings not met are passed over",
       {ending("达不到", not_met), ending("够得着", {{"salary_range", "1000-2000"}})},
       "够得着"},
  };
  for (const Case& c : cases) {
    reset_player();
    endings->endings_data = c.table;
    // Prediction has to run before judge_ending(), which unlocks the winner and would spoil the
    // check that the list is still empty.
    EXPECT_EQ(get_str(endings->get_predicted_ending(), "name", ""), c.winner) << c.label;
    EXPECT_TRUE(global->unlocked_endings.empty()) << c.label;  // predicting unlocks nothing
    EXPECT_EQ(get_str(endings->judge_ending(), "name", ""), c.winner) << c.label;
    EXPECT_TRUE(endings->is_ending_unlocked(c.winner)) << c.label;
    // reset_player() does not touch the unlocked names, so they are cleared here for the next
    // row's prediction.
    global->unlocked_endings = Value::array();
  }
}

TEST_F(EndingManagerTest, PossibleEndingsAreThoseMetNowHighestRankFirstAndTheSceneIsOnlyLogged) {
  reset_player();
  endings->endings_data = {ending("普通", {{"rank", 100}}), ending("达不到", {{"attribute_1", "魅力"}, {"min_attr_1", 999}, {"rank", 400}}),
                           ending("出色", {{"rank", 250}, {"reward", 3}}), ending("也普通", {{"rank", 100}})};
  // The unmet ending is left out despite its rank of 400, and the two at rank 100 keep their file
  // order.
  EXPECT_EQ(names(endings->get_all_possible_endings()), (std::vector<std::string>{"出色", "普通", "也普通"}));
  EXPECT_TRUE(global->unlocked_endings.empty());

  // Clears earlier lines so that the count of one below refers to the scene call alone.
  log.clear();
  endings->show_ending_scene(endings->endings_data[2]);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "结局: 出色 等级: 250 奖励: 3 出色的故事。");
  EXPECT_TRUE(host.screen_changes.empty());
}

TEST_F(EndingManagerTest, WithNothingQualifyingTheDefaultIsReturnedButNotUnlocked) {
  reset_player();
  const Value impossible{{"attribute_1", "魅力"}, {"min_attr_1", 999}};
  Value unranked_default = impossible;
  Value ranked_default = impossible;
  ranked_default["rank"] = 0;
  endings->endings_data = {ending("高不可攀", impossible), ending("没写等级", unranked_default),
                           ending("默认", ranked_default), ending("第二个默认", ranked_default)};
  // The default is the first entry that states rank 0. One with no rank does not count, and the
  // chosen entry's own unmet requirements do not matter.
  EXPECT_EQ(get_str(endings->judge_ending(), "name", ""), "默认");
  EXPECT_TRUE(global->unlocked_endings.empty());

  // With no stated rank 0 in the table, the manager falls back to a built-in record.
  endings->endings_data = {ending("没写等级")};
  EXPECT_EQ(endings->get_default_ending(),
            (Value{{"name", "未知结局"}, {"rank", 0}, {"reward", 0}, {"description", "游戏配置错误，请联系开发者。"}}));
}

TEST_F(EndingManagerTest, BadEndingsAreDrawnFromRankOneOrLess) {
  // The pool is 无等级, 一级 and 负级 in file order. Here a missing rank does count as low, unlike in the
  // search for the default ending.
  endings->endings_data = {ending("体面", {{"rank", 200}}), ending("无等级"), ending("一级", {{"rank", 1}}),
                           ending("负级", {{"rank", -3}})};
  // Four draws for a pool of three: the last, 5 % 3 = 2, wraps round to 负级 again.
  game.rng().script_ints({0, 1, 2, 5});  // randi() % 3 picks the pool's element
  EXPECT_EQ(get_str(endings->get_random_bad_ending(), "name", ""), "无等级");
  EXPECT_EQ(get_str(endings->get_random_bad_ending(), "name", ""), "一级");
  EXPECT_EQ(get_str(endings->get_random_bad_ending(), "name", ""), "负级");
  EXPECT_EQ(get_str(endings->get_random_bad_ending(), "name", ""), "负级");

  // With rank 200 alone in the table the pool is empty, and a built-in record takes its place.
  endings->endings_data = {ending("体面", {{"rank", 200}})};
  EXPECT_EQ(endings->get_random_bad_ending(),
            (Value{{"name", "无业游民"},
                   {"rank", 0},
                   {"reward", 0},
                   {"description", "你没能完成大学学业，只能在社会上艰难求生，成为了一名无业游民。"}}));
}

TEST_F(EndingManagerTest, UnlockingAddsANameOnceWritesOnceAndOutlastsTheRun) {
  // An empty name is ignored before anything is stored or written.
  endings->unlock_ending("");
  EXPECT_TRUE(global->unlocked_endings.empty());
  EXPECT_FALSE(scratch.has(SaveFiles::MAIN));

  endings->unlock_ending("记者");
  EXPECT_TRUE(scratch.has(SaveFiles::MAIN));  // written at once, not at the next frame
  // Deleting the file makes a second write visible: it would put the file back.
  scratch.remove(SaveFiles::MAIN);
  endings->unlock_ending("记者");
  EXPECT_EQ(global->unlocked_endings, Value::array({"记者"}));
  EXPECT_FALSE(scratch.has(SaveFiles::MAIN));  // a name already there writes nothing

  endings->unlock_ending("基金经理");
  global->create_new_save();  // the next run
  EXPECT_TRUE(endings->is_ending_unlocked("记者"));

  // A second Game on the same user directory shares no memory with the first, so what it knows
  // about unlocked names comes from the save file.
  Game later(GameOptions{VELTRANO_TEST_ASSETS, scratch.path(), 9});  // the next start of the game
  later.install_data_manager(std::make_unique<DataManager>(later))->load_all_data();
  // Global has to load the save before the ending manager is asked about the names it holds.
  later.install_global(std::make_unique<Global>(later))->load_game();
  EndingManager* again = later.install_ending_manager(std::make_unique<EndingManager>(later));
  EXPECT_TRUE(again->is_ending_unlocked("记者"));
  EXPECT_TRUE(again->is_ending_unlocked("基金经理"));
}

TEST_F(EndingManagerTest, GalleryOrderPutsReachedEndingsFirstThenHigherRanks) {
  endings->endings_data = {ending("甲", {{"rank", 100}}), ending("乙", {{"rank", 300}}), ending("丙", {{"rank", 50}}),
                           ending("丁")};
  endings->unlock_ending("丙");
  // Reached 丙 leads in spite of its rank of 50. The others follow from 300 downwards, and 丁,
  // without a rank, comes last.
  EXPECT_EQ(names(endings->get_all_endings_sorted()), (std::vector<std::string>{"丙", "乙", "甲", "丁"}));
}

TEST_F(EndingManagerTest, WatchingAnAdWithoutARecordInMemoryMakesOneAndSaves) {
  Game menu(GameOptions{VELTRANO_TEST_ASSETS, scratch.path(), 3});  // the main menu before any run is loaded
  menu.install_data_manager(std::make_unique<DataManager>(menu))->load_all_data();
  Global* fresh = menu.install_global(std::make_unique<Global>(menu));
  EndingManager* manager = menu.install_ending_manager(std::make_unique<EndingManager>(menu));
  // Guards the premise: with a record already in memory, the test would not show that watching an
  // ad creates one.
  ASSERT_FALSE(fresh->has_save_record());

  manager->watch_ending_ad("作曲家");
  // The repeated call must not add the name twice, which the size check below confirms.
  manager->watch_ending_ad("作曲家");
  EXPECT_TRUE(manager->is_ending_ad_watched("作曲家"));
  EXPECT_EQ(fresh->ad_watched_endings.size(), 1u);
  EXPECT_TRUE(scratch.has(SaveFiles::MAIN));
}

// --- loading the table -------------------------------------------------------------

TEST(EndingTableLoading, BadFilesLeaveAnEmptyTableAndTheBuiltInRecords) {
  struct Case {
    const char* label;
    const char* content;  // null: no file
    const char* error;    // null: no error line
  };
  const Case cases[] = {
      {"missing", nullptr, "结局配置文件不存在: DATA/json/endings.json"},
      {"malformed", "{\"endings\": [", "解析结局配置JSON失败: DATA/json/endings.json"},
      {"not an object", "[1, 2]", "结局配置格式错误"},
      {"no endings key", "{\"other\": []}", nullptr},
      {"empty list", "{\"endings\": []}", nullptr},
  };
  for (const Case& c : cases) {
    ScratchDir assets;
    if (c.content) {
      std::filesystem::create_directories(assets.path() / "DATA/json");
      std::ofstream(assets.path() / "DATA/json/endings.json") << c.content;
    }
    // One temporary directory serves as both assets and user files, so a row sees nothing but the
    // table it wrote, if it wrote one.
    Game game(GameOptions{assets.path(), assets.path(), 1});
    // Attached before the manager is built, since the constructor reads the table and logs its
    // errors there.
    engine::LogCapture log(game.log());
    EndingManager manager(game);
    EXPECT_TRUE(manager.endings_data.empty()) << c.label;
    // Counted before judge_ending(), which adds an error of its own. A valid object without
    // endings loads as an empty table and logs nothing.
    EXPECT_EQ(log.errors().size(), c.error ? 1u : 0u) << c.label;
    if (c.error) {
      EXPECT_TRUE(log.has_error(c.error)) << c.label;
    }
    // With no table at all the result is an empty value, not the built-in default that
    // get_default_ending() still supplies.
    EXPECT_TRUE(manager.judge_ending().empty()) << c.label;
    EXPECT_TRUE(log.has_error("结局数据未加载")) << c.label;
    EXPECT_EQ(get_str(manager.get_default_ending(), "name", ""), "未知结局") << c.label;
    EXPECT_EQ(get_str(manager.get_random_bad_ending(), "name", ""), "无业游民") << c.label;
    EXPECT_TRUE(manager.get_all_endings_sorted().empty()) << c.label;
  }
}

TEST(EndingTableLoading, TheShippedTableLoadsInFileOrder) {
  engine::ScratchDir scratch;
  Game game(GameOptions{VELTRANO_TEST_ASSETS, scratch.path(), 1});
  engine::LogCapture log(game.log());
  EndingManager manager(game);
  EXPECT_TRUE(log.errors().empty());
  // A lower bound, so that endings can be added to the table without changing this test.
  ASSERT_GE(manager.endings_data.size(), 45u);
  // The default is the first entry with rank 0, so finding it at index 0 ties the loaded order to
  // the file's order.
  EXPECT_EQ(get_str(manager.get_default_ending(), "name", ""), get_str(manager.endings_data[0], "name", ""));
  // Two different names give the same path, so the picture does not tell these endings apart.
  EXPECT_EQ(EndingManager::get_ending_image_path("记者"), EndingManager::get_ending_image_path("作曲家"));
}

}  // namespace
}  // namespace veltrano
