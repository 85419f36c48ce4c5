/*
 * Tests how DataManager loads its JSON tables: what is reported, which defaults fill empty tables,
 * what survives a reload, and how games share parsed tables. A load takes in the text of the
 * files, while parsing waits until a table is first read, so parse errors appear after an accessor
 * has touched the table. LoadTest writes files through CatalogueDir, runs load_all_data() or
 * reload_data(), and then compares tables and captured errors.
 */
#include <gtest/gtest.h>

#include "game/core/game.h"
#include "engine/scratch_dir.h"
#include "game/data/catalogue_dir.h"
#include "game/data/data_manager.h"

namespace veltrano {
namespace {

using testing::CatalogueDir;

// The first test compares the full error list with this order, so a new data file has to be
// inserted at the position where the loader reads it.
const char* const FILES[] = {
    "talents.json",      "questions.json",  "families.json",      "locations.json", "events.json",
    "generic_events.json", "attributes.json", "outfits.json",     "game_config.json", "universities.json",
    "lihui.json",        "names.json",      "npc_config.json",    "dating_events.json", "npc_triggers.json",
    "courses.json",      "endings.json",
};

// Compared for equality with the loader's built-in talents, so a change to a text or number there
// has to be made here as well.
const Value DEFAULT_TALENTS = Value::parse(R"({
  "眉清目秀": {"id": "talent_001", "desc": "你长得眉清目秀，见到你的人都觉得你很好相处。魅力小幅提升。",
               "cost": 3, "type": "加属性", "attribute": "魅力", "value": 10},
  "身强力壮": {"id": "talent_002", "desc": "你身强力壮，从小到大几乎没生过什么病。体质小幅提升。",
               "cost": 3, "type": "加属性", "attribute": "体质", "value": 10}
})");

// These are the built-in families. Together with the two talents above they also explain the
// counts in StatsCountEveryField, which writes neither file.
const Value DEFAULT_FAMILIES = Value::parse(R"({
  "贫困家庭": {"id": "family_001", "desc": "家境贫困，心情上限低，健康上限低，每月生活费低。",
               "cost": 0, "money": 1000, "health_limit": -10, "mood_limit": -10},
  "一般家庭": {"id": "family_002", "desc": "家境一般，属性均衡，每月生活费中等。",
               "cost": 1, "money": 1200, "health_limit": 0, "mood_limit": 0},
  "小资家庭": {"id": "family_003", "desc": "家境富裕，健康上限高，心情上限高，每月生活费高。",
               "cost": 3, "money": 1500, "health_limit": 10, "mood_limit": 10}
})");

class LoadTest : public ::testing::Test {
 protected:
  LoadTest() : game(dir.options()), cap(game.log()) {
    data = game.install_data_manager(std::make_unique<DataManager>(game));
    // The handler notes is_loaded at the moment the signal fires. A check after the load could not
    // tell whether the flag was set before or after the listeners ran.
    data->data_loaded.connect([this] {
      ++loaded_signals;
      loaded_flag_at_signal = data->is_loaded;
    });
  }
  CatalogueDir dir;
  Game game;
  // Built after game, whose logger it needs, and before any load, so the errors of the first load
  // are captured too.
  engine::LogCapture cap;
  DataManager* data;
  int loaded_signals = 0;
  bool loaded_flag_at_signal = false;
};

TEST_F(LoadTest, EveryMissingFileIsReportedInLoadingOrder) {
  data->load_all_data();
  std::vector<std::string> expected;
  for (const char* f : FILES) expected.push_back(std::string("数据文件不存在: DATA/json/") + f);
  EXPECT_EQ(cap.errors(), expected);
  // Missing files do not stop a load: it still completes and sends its signal once.
  EXPECT_TRUE(data->is_loaded);
  EXPECT_EQ(loaded_signals, 1);
  EXPECT_TRUE(loaded_flag_at_signal);
}

TEST_F(LoadTest, UnreadableAndMalformedFilesAreReportedAndLeaveTheFieldEmpty) {
  dir.make_unreadable("DATA/json/questions.json");
  dir.write_data("courses.json", "[{\"course_name\": ");
  // The 300 opening and 300 closing brackets balance, so this is well-formed JSON and depth alone
  // is the reason to refuse it.
  dir.write_data("endings.json", std::string(300, '[') + std::string(300, ']'));
  dir.write_data("universities.json", "[{\"name\": \"甲大学\"}]");
  data->load_all_data();
  EXPECT_TRUE(cap.has_error("无法打开数据文件: DATA/json/questions.json")) << "a file that cannot be read, at the load";
  EXPECT_EQ(data->questions_data.value(), Value::array());
  // Reading courses and endings here triggers their parsing. These lines must stay ahead of the
  // search below, or it would find no parse errors.
  EXPECT_EQ(data->get_all_courses(), Value::array());
  EXPECT_EQ(data->get_all_endings(), Value::object());
  EXPECT_EQ(get_str(data->universities_data.value()[0], "name"), "甲大学");
  EXPECT_EQ(loaded_signals, 1);

  // A text that cannot be parsed is reported when its table is first read.
  bool courses_reported = false, endings_reported = false;
  for (const auto& e : cap.errors()) {
    const std::string courses = "JSON解析失败: DATA/json/courses.json, 错误: ";
    const std::string endings = "JSON解析失败: DATA/json/endings.json, 错误: ";
    // rfind with position 0 tests for a prefix, and the size check demands that some detail from
    // the parser follows it.
    if (e.rfind(courses, 0) == 0 && e.size() > courses.size()) courses_reported = true;
    if (e.rfind(endings, 0) == 0 && e.size() > endings.size()) endings_reported = true;
  }
  EXPECT_TRUE(courses_reported);
  EXPECT_TRUE(endings_reported) << "a file nested too deeply is refused like a malformed one";
}

TEST_F(LoadTest, EmptyTalentAndFamilyTablesGetExactlyTheDefaults) {
  // Missing, empty file, empty dictionary, empty array: all count as empty.
  const char* const contents[] = {nullptr, "", "{}", "[]"};
  for (const char* content : contents) {
    SCOPED_TRACE(content ? content : "(missing)");
    // The first round has no files yet; that is fine, because remove() uses remove_all, which
    // accepts a path that does not exist.
    dir.remove("DATA/json/talents.json");
    dir.remove("DATA/json/families.json");
    if (content) {
      dir.write_data("talents.json", content);
      dir.write_data("families.json", content);
    }
    data->load_all_data();
    EXPECT_EQ(data->get_all_talents(), DEFAULT_TALENTS);
    EXPECT_EQ(data->get_all_families(), DEFAULT_FAMILIES);
    EXPECT_TRUE(data->validate_data());
  }
}

TEST_F(LoadTest, AFamilyFileWithFewerThanThreeFamiliesGetsNoDefaults) {
  dir.write_data("families.json", R"({"一般家庭": {"cost": 1, "money": 1200}})");
  // One family makes the table non-empty, so the defaults stay out entirely and are not used to
  // fill up to three.
  data->load_all_data();
  EXPECT_EQ(data->get_all_families().size(), 1u);
  EXPECT_EQ(get_int(data->get_family("一般家庭"), "money"), 1200);
  EXPECT_TRUE(data->get_family("小资家庭").empty());
  EXPECT_TRUE(cap.has_error("家庭类型不存在: 小资家庭"));
}

TEST_F(LoadTest, AReloadKeepsAFileThatBecameUnreadable) {
  dir.write_data("talents.json", R"({"过目不忘": {"cost": 5, "type": "加属性"}})");
  dir.write_data("names.json", R"({"surnames": [{"surname": "王"}], "given_names": []})");
  data->load_all_data();
  // An assertion rather than an expectation: without the record from the first load, the checks
  // after the reload would mean nothing.
  ASSERT_TRUE(has(data->talents_data, "过目不忘"));

  dir.make_unreadable("DATA/json/talents.json");
  dir.write_data("names.json", R"({"surnames": [{"surname": "赵"}], "given_names": []})");
  // Clears the messages about files missing in the first load, so the error found below belongs to
  // the reload.
  cap.clear();
  data->reload_data();

  EXPECT_TRUE(cap.has_error("无法打开数据文件: DATA/json/talents.json"));
  EXPECT_EQ(data->talents_data.value(), Value::parse(R"({"过目不忘": {"cost": 5, "type": "加属性"}})"));
  EXPECT_EQ(get_str(data->get_surnames()[0], "surname"), "赵") << "readable files are read again";
  // With a single surname the weighted draw has one possible result, so no number needs to be
  // scripted.
  EXPECT_EQ(data->get_random_surname(), "赵") << "and names are drawn from what was read";
  EXPECT_EQ(loaded_signals, 2);
  EXPECT_TRUE(loaded_flag_at_signal);
}

TEST_F(LoadTest, ATableReadAfterTheLoadHoldsTheFileAsItWasAtTheLoad) {
  dir.write_data("game_config.json", R"({"start_money": {"value": 1000}})");
  dir.write_data("courses.json", R"([{"course_name": "高等数学"}])");
  data->load_all_data();
  // The file changes after the load but before the first read of the table. Getting 1000 below
  // proves that the text was taken at the load, although parsing came later.
  dir.write_data("game_config.json", R"({"start_money": {"value": 5}})");
  EXPECT_EQ(data->get_config("start_money"), 1000);

  // The courses were never read before this reload, whose file is broken.
  dir.write_data("courses.json", "[{");
  // The reload has to hold on to the first load's text, since that text has not been parsed yet
  // and is the sole source of 高等数学 once the new one fails.
  data->reload_data();
  EXPECT_FALSE(data->get_course_by_name("高等数学").empty()) << "a file that no longer parses keeps the earlier table";
  // The broken courses file does not hold back the others: game_config.json is read again and now
  // gives 5.
  EXPECT_EQ(data->get_config("start_money"), 5);
}

TEST_F(LoadTest, AFileOfAnotherShapeIsStoredUnchanged) {
  dir.write_data("talents.json", R"(["眉清目秀"])");
  dir.write_data("courses.json", R"({"course_name": "高等数学"})");
  data->load_all_data();
  // An array takes the place of the usual object here, and an object that of an array for the
  // courses. Lookups on either must find nothing instead of failing.
  EXPECT_EQ(data->talents_data.value(), Value::parse(R"(["眉清目秀"])"));
  EXPECT_TRUE(data->get_talent("眉清目秀").empty());
  EXPECT_TRUE(data->get_course_by_name("高等数学").empty());
  EXPECT_EQ(data->get_courses_by_semester(8), Value::array());
}

TEST_F(LoadTest, CoursesAreFoundByNameInTheFileReadTheFirstOfTwoWinning) {
  dir.write_data("courses.json", R"([{"course_name": "高等数学", "credits": 4}, {"course_name": "体育"},
      {"course_name": "高等数学", "credits": 1}, {"course_name": 7}])");
  // Records 0 and 2 share a name. The lookup gives the one with 4 credits, the earlier in the
  // file.
  data->load_all_data();
  EXPECT_EQ(get_int(data->get_course_by_name("高等数学"), "credits"), 4);
  EXPECT_EQ(&data->get_course_by_name("体育"), &data->get_all_courses()[1]);
  EXPECT_TRUE(data->get_course_by_name("7").empty()) << "a name that is not text names no course";

  dir.write_data("courses.json", R"([{"course_name": "线性代数"}])");
  data->reload_data();
  // The lookup by name has to follow the new table; an index left over from the first load would
  // still find 体育.
  EXPECT_TRUE(data->get_course_by_name("体育").empty());
  EXPECT_FALSE(data->get_course_by_name("线性代数").empty());
}

TEST_F(LoadTest, StatsCountEveryField) {
  dir.write_data("questions.json", R"([{"id": 1}, {"id": 2}, {"id": 3}])");
  dir.write_data("game_config.json", R"({"start_money": {"value": 1000}, "foodpay": {"value": 300}})");
  dir.write_data("lihui.json", R"({"a": {"path": "LIHUI/b_hair/b_hair (1).png"}})");
  dir.write_data("names.json", R"({"surnames": [{"surname": "王"}, {"surname": "李"}], "given_names": [{"character": "明"}]})");
  data->load_all_data();
  const Value stats = data->get_data_stats();
  // The talents and families come from the defaults, as their files are missing, hence 2 and 3.
  // Other missing tables count 0, and the names are counted separately for each list.
  EXPECT_EQ(stats, Value::parse(R"({"talents_count": 2, "questions_count": 3, "families_count": 3,
      "events_count": 0, "generic_events_count": 0, "courses_count": 0, "attributes_count": 0,
      "universities_count": 0, "outfits_count": 0, "config_count": 2, "lihui_count": 1,
      "names_count": {"surnames": 2, "given_names": 1}})"));
}

TEST_F(LoadTest, ValidationNamesEveryIncompleteRecordAndChangesNothing) {
  // Each table has one complete and one incomplete record: 乙 lacks its type and 丙 its cost. Just
  // these two are reported, the talents first.
  dir.write_data("talents.json", R"({"甲": {"cost": 1, "type": "加属性"}, "乙": {"cost": 1}})");
  dir.write_data("families.json", R"({"丙": {"money": 1000}, "丁": {"cost": 0, "money": 1}})");
  data->load_all_data();
  // Copies the table, so the comparison at the end can reveal a change made during validation.
  const Value talents = data->talents_data;
  // The load has reported the 15 files that were not written; they must not mix with the
  // validation errors compared below.
  cap.clear();
  EXPECT_FALSE(data->validate_data());
  EXPECT_EQ(cap.errors(), (std::vector<std::string>{"天赋数据不完整: 乙", "家庭数据不完整: 丙"}));
  EXPECT_EQ(data->talents_data.value(), talents);
}

TEST(SharedCatalogue, GamesReadOneTableAndAWriteStaysInItsGame) {
  CatalogueDir dir;
  dir.write_data("game_config.json", R"({"start_money": {"value": 1000}})");
  GameOptions options = dir.options();
  // Both games receive the same shared_ptr through options, and with it the same cache of parsed
  // files.
  options.content_cache = std::make_shared<engine::ContentCache>(engine::ContentCache::Keeps::parsed_files);
  Game first(options);
  Game second(options);
  DataManager* a = first.install_data_manager(std::make_unique<DataManager>(first));
  DataManager* b = second.install_data_manager(std::make_unique<DataManager>(second));
  a->load_all_data();
  b->load_all_data();
  EXPECT_EQ(&a->game_config.value(), &b->game_config.value()) << "one parsed table, no copy";

  // Both games point at the same table up to this line. edit() must give this game a table of its
  // own before the write, or the second game would read 5 as well.
  a->game_config.edit()["start_money"] = Value{{"value", 5}};
  EXPECT_EQ(a->get_config("start_money"), 5);
  EXPECT_EQ(b->get_config("start_money"), 1000) << "the other game keeps the file's table";
  // The reload goes back to the cache, so a write that had leaked into the cached table would show
  // up here as 5.
  b->reload_data();
  EXPECT_EQ(b->get_config("start_money"), 1000) << "and so does the cache";

  a->reload_data();
  EXPECT_EQ(a->get_config("start_money"), 1000) << "a reload reads the file's table again";
}

TEST(ShippedCatalogue, LoadsEveryFileWithoutAnError) {
  engine::ScratchDir scratch;
  // The catalogue comes from the test assets, while the second path, the user directory, is a
  // scratch folder, so the run keeps its own files out of the assets.
  Game game(GameOptions{VELTRANO_TEST_ASSETS, scratch.path(), 1});
  engine::LogCapture cap(game.log());
  auto* data = game.install_data_manager(std::make_unique<DataManager>(game));
  data->load_all_data();
  EXPECT_EQ(cap.errors(), std::vector<std::string>{});
  // The total agrees with the 17 names in FILES and has to change together with that list.
  EXPECT_TRUE(cap.contains("数据加载完成: 17/17"));
  EXPECT_TRUE(data->validate_data());
}

}  // namespace
}  // namespace veltrano
