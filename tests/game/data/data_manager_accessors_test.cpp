/*
 * Tests how the read accessors of DataManager find a record and what they return when there is
 * none: the caller's fallback, an empty object or array, or an empty value with an error in the
 * log. Several checks compare addresses, because those accessors return references into the table
 * instead of copies. Successful random picks use scripted numbers, so the chosen record is known.
 */
#include <gtest/gtest.h>

#include "game/core/game.h"
#include "game/data/catalogue_dir.h"
#include "game/data/data_manager.h"

namespace veltrano {
namespace {

using testing::CatalogueDir;

// A catalogue over an empty directory; each test puts the records it needs
// straight into the fields the loader would fill.
class AccessorTest : public ::testing::Test {
 protected:
  AccessorTest() : game(dir.options()) {
    data = game.install_data_manager(std::make_unique<DataManager>(game));
    data->load_all_data();
  }
  // Must stay ahead of game, whose options are built from this directory's paths.
  CatalogueDir dir;
  Game game;
  // Does not own the manager: the unique_ptr was handed to game, so this pointer must not be
  // deleted or used after game is gone.
  DataManager* data;
};

TEST_F(AccessorTest, ConfigReadsTheValueMemberOrFallsBack) {
  data->game_config = Value::parse(R"({"start_money": {"value": 1500}, "no_value": {"note": "x"}, "plain": 7})");
  EXPECT_EQ(data->get_config("start_money", 1000), 1500);
  EXPECT_EQ(data->get_config("missing", 1000), 1000);
  EXPECT_EQ(data->get_config("no_value", 1000), 1000);
  EXPECT_EQ(data->get_config("plain", 1000), 1000) << "a setting without its object has no value";
  // With no second argument the fallback is a null value.
  EXPECT_TRUE(data->get_config("missing").is_null());
}

TEST_F(AccessorTest, NpcConfigTakesTheValueMemberOrTheEntryItself) {
  data->npc_config = Value::parse(R"({"plain": 250, "wrapped": {"value": 250}, "object": {"min": 1}})");
  EXPECT_EQ(data->get_npc_config("plain", 100), 250);
  EXPECT_EQ(data->get_npc_config("wrapped", 100), 250);
  // An object without a value member comes back whole, while get_config gives the fallback in the
  // same case.
  EXPECT_EQ(data->get_npc_config("object", 100), Value::parse(R"({"min": 1})"));
  EXPECT_EQ(data->get_npc_config("gift_return_min", 100), 100);
}

TEST_F(AccessorTest, QuestionOptionDisplay) {
  // A number from 10000 to 100000 is read as a day count in which 25569 is 1970-01-01. So 44197
  // lies 18628 days later, on 2021-01-01. Numbers outside that range and texts that are not
  // numbers are shown as text.
  const struct {
    Value value;
    std::string shown;
  } cases[] = {
      {Value(), ""},
      {25569, "1970-01-01"},              // the first day of the epoch
      {44197, "2021-01-01"},
      {44197.6, "2021-01-02"},            // nearest whole day
      {10000, "1927-05-18"},              // both ends of the date range
      {100000, "2173-10-14"},
      {100001, "100001"},
      {9999, "9999"},
      {3.5, "3.5"},
      {" 44197 ", "2021-01-01"},          // a number written as text
      {" 9999 ", " 9999 "},               // outside the range: the text as given
      {"北京 ", "北京"},                   // not a number: trimmed
      {"1e4", "1927-05-18"},
      {"12abc", "12abc"},
      {true, "true"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DataManager::format_question_option_display(c.value), c.shown) << c.value.dump();
}

TEST_F(AccessorTest, QuestionsByIdAndByCategory) {
  engine::LogCapture cap(game.log());
  data->questions_data = Value::parse(R"([{"id": 1, "category": "数学"}, {"question": "无编号"},
      {"id": 3, "category": "数学"}, {"id": 4}])");
  EXPECT_EQ(&data->get_question(3), &data->questions_data.value()[2]) << "the catalogue's own record";
  EXPECT_EQ(&data->get_question(-1), &data->questions_data.value()[1]) << "a question without id counts as -1";
  EXPECT_TRUE(data->get_question(5).empty());
  EXPECT_TRUE(cap.has_error("题目不存在: 5"));

  // The scripted number is an index into the questions of the category: 数学 has ids 1 and 3, so
  // index 1 gives id 3.
  game.rng().script_ints({1});
  EXPECT_EQ(get_int(data->get_random_question("数学"), "id"), 3);
  // Without a category the index runs over the whole table, and index 3 is the fourth record.
  game.rng().script_ints({3});
  EXPECT_EQ(get_int(data->get_random_question(), "id"), 4);

  // Drops the earlier message about question 5, so the exact comparison below sees just the error
  // of the empty category.
  cap.clear();
  EXPECT_TRUE(data->get_random_question("x").empty());
  EXPECT_EQ(cap.errors(), std::vector<std::string>{"没有可用的题目"});
}

TEST_F(AccessorTest, CoursesBySemesterKeepFileOrderAndTreatMissingAsTermOne) {
  data->set_courses_data(Value::parse(R"([{"course_name": "甲"}, {"course_name": "乙", "appear_semester": 2},
      {"course_name": "丙", "appear_semester": 1}])"));
  auto names = [&](int semester) {
    std::vector<std::string> out;
    for (const Value& c : data->get_courses_by_semester(semester)) out.push_back(get_str(c, "course_name"));
    return out;
  };
  EXPECT_EQ(names(0), std::vector<std::string>{});
  EXPECT_EQ(names(1), (std::vector<std::string>{"甲", "丙"}));
  // The filter is cumulative: a course appears from its semester onwards, so semester 2 still
  // lists the courses of semester 1.
  EXPECT_EQ(names(2), (std::vector<std::string>{"甲", "乙", "丙"}));
  EXPECT_EQ(&data->get_course_by_name("乙"), &data->get_all_courses()[1]);
  EXPECT_TRUE(data->get_course_by_name("丁").empty());
}

TEST_F(AccessorTest, LookupsHandOutTheCatalogueOrEmptyResults) {
  engine::LogCapture cap(game.log());
  data->locations_data = Value::parse(R"({"location_events": {"食堂": ["吃饭"]}, "locations": {"canteen": {"name": "食堂"}}})");
  data->outfits_data = Value::parse(R"({"hat": {"male": ["a"]}})");
  data->attributes_data = Value::parse(R"({"money": {"max_value": 999999}})");

  // Equal addresses prove that no copy is made; a caller's reference therefore depends on the
  // table staying in place.
  EXPECT_EQ(&data->get_location_events("食堂"), &data->locations_data.value()["location_events"]["食堂"]);
  EXPECT_EQ(data->get_location_events("操场"), Value::array());
  EXPECT_EQ(get_str(data->get_location_info("canteen"), "name"), "食堂");
  EXPECT_EQ(data->get_outfit_data("hat", "male"), Value::parse(R"(["a"])"));
  EXPECT_EQ(data->get_outfit_data("hat", "female"), Value::array());
  EXPECT_EQ(&data->get_attribute_config("money"), &data->attributes_data.value()["money"]);
  EXPECT_EQ(data->get_attribute_config("tired"), Value::object());
  EXPECT_EQ(data->get_event("x"), Value::object());
  EXPECT_EQ(data->get_npc_trigger_config("first_dorm"), Value::object());
  EXPECT_TRUE(data->get_talent("不存在").empty());
  EXPECT_TRUE(cap.has_error("天赋不存在: 不存在"));

  // With the whole location_events member gone the result must still be an array, so callers can
  // loop over it without a check.
  data->locations_data = Value::object();
  EXPECT_EQ(data->get_location_events("食堂"), Value::array()) << "no location_events at all";
}

TEST_F(AccessorTest, DatingEventsJoinClassesInFileOrder) {
  data->dating_events = Value::parse(R"({"bad": [{"id": "b"}], "good": [{"id": "g1"}, {"id": "g2"}], "medium": []})");
  std::vector<std::string> ids;
  // With no class given, the lists are joined into one; the empty medium class adds nothing to it.
  for (const Value& e : data->get_dating_events()) ids.push_back(get_str(e, "id"));
  EXPECT_EQ(ids, (std::vector<std::string>{"b", "g1", "g2"}));
  EXPECT_EQ(data->get_dating_events("good").size(), 2u);
  EXPECT_EQ(data->get_dating_events("other"), Value::array());
}

}  // namespace
}  // namespace veltrano
