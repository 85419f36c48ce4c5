/*
 * Tests how DataManager draws names from weighted records. generate_random_name() draws a surname,
 * then, if the list holds both single characters and complete names, a number from 0 to 99 that
 * chooses the kind, and finally a name of that kind. The tests script these numbers in the same
 * order, and scripted_empty() confirms that they were all used.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/core/game.h"
#include "game/data/catalogue_dir.h"
#include "game/data/data_manager.h"

namespace veltrano {
namespace {

using testing::CatalogueDir;

class NamesTest : public ::testing::Test {
 protected:
  NamesTest() : game(dir.options()) {
    data = game.install_data_manager(std::make_unique<DataManager>(game));
    data->load_all_data();
  }
  void set_names(const char* json) { data->set_names_data(Value::parse(json)); }
  CatalogueDir dir;
  Game game;
  DataManager* data;
};

TEST_F(NamesTest, WithoutRecordsTheNameIsLiWei) {
  // With no records at all, a fixed surname and a fixed character stand in, whatever the sex.
  EXPECT_EQ(data->generate_random_name("male"), "李伟");
  EXPECT_EQ(data->get_random_surname(), "李");
  EXPECT_EQ(data->get_random_given_name_character("female"), "伟");
  EXPECT_EQ(data->get_names_count(), Value::parse(R"({"surnames": 0, "given_names": 0})"));
}

TEST_F(NamesTest, SurnamesAreDrawnByWeightModuloTheTotal) {
  // Weights 10, 0 and (missing) 50: total 60.
  set_names(R"({"surnames": [{"surname": "张", "frequency": 10}, {"surname": "王", "frequency": 0},
      {"surname": "赵"}], "given_names": []})");
  const struct {
    long long draw;
    const char* surname;
  } cases[] = {{0, "张"}, {9, "张"}, {10, "赵"}, {59, "赵"}, {60, "张"}, {71, "赵"}};
  // 张 covers 0 to 9, 王 covers nothing and 赵 covers 10 to 59. A draw of 60 wraps to 0 and gives 张;
  // 71 wraps to 11 and gives 赵.
  for (const auto& c : cases) {
    game.rng().script_ints({c.draw});
    EXPECT_EQ(data->get_random_surname(), c.surname) << c.draw;
  }
  // The 60 values are one full cycle of the total weight, so every possible remainder is tried.
  for (long long r = 0; r < 60; ++r) {
    game.rng().script_ints({r});
    EXPECT_NE(data->get_random_surname(), "王") << "a weight of 0 is never drawn, r = " << r;
  }
}

TEST_F(NamesTest, WeightsOfZeroInAllTakeTheFirstRecord) {
  set_names(R"({"surnames": [{"surname": "钱", "frequency": 0}, {"surname": "孙", "frequency": 0}],
      "given_names": [{"character": "亮", "frequency": 0}, {"character": "强", "frequency": 0}]})");
  // A total of 0 leaves nothing to take a draw modulo, so the first record is the fixed answer.
  EXPECT_EQ(data->get_random_surname(), "钱");
  EXPECT_EQ(data->get_random_given_name_character(), "亮");
  EXPECT_TRUE(game.rng().scripted_empty());
}

TEST_F(NamesTest, GivenNamesFollowTheSex) {
  set_names(R"({"surnames": [{"surname": "周"}], "given_names": [{"character": "芳", "gender": "female"},
      {"character": "静", "gender": "female"}]})");
  // Both records are female, so a male name finds no candidate and ends in the fallback character
  // 伟, while the surname is still drawn.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(data->generate_random_name("male"), "周伟");

  set_names(R"({"surnames": [{"surname": "周"}], "given_names": [{"character": "芳", "gender": "female"},
      {"character": "安"}, {"character": "强", "gender": "male"}]})");
  EXPECT_EQ(data->get_given_names_by_gender("male"), Value::parse(R"([{"character": "安"}, {"character": "强", "gender": "male"}])"));
  std::set<std::string> male, female;
  // Each sex has two candidates of equal weight, so 200 rounds make it practically certain that
  // both turn up.
  for (int i = 0; i < 200; ++i) {
    male.insert(data->generate_random_name("male"));
    female.insert(data->generate_random_name("female"));
  }
  EXPECT_EQ(male, (std::set<std::string>{"周安", "周强"}));
  EXPECT_EQ(female, (std::set<std::string>{"周安", "周芳"})) << "a record for both sexes serves either";
}

TEST_F(NamesTest, CompleteNamesWinSeventyInAHundred) {
  set_names(R"({"surnames": [{"surname": "吴"}], "given_names": [{"character": "明"},
      {"character": "子轩"}, {"character": "浩然"}]})");
  // Draws: surname, the 0..99 split, then the name within its kind.
  game.rng().script_ints({0, 69, 0});
  EXPECT_EQ(data->generate_random_name("male"), "吴子轩");
  // The third number is a weighted draw in which a missing weight counts 50: 0 to 49 gives 子轩 and
  // 50 is the first value for 浩然.
  game.rng().script_ints({0, 69, 50});
  EXPECT_EQ(data->generate_random_name("male"), "吴浩然");
  // 69 above was the last split value for complete names; 70 is the first for single characters,
  // and 明 is the sole one.
  game.rng().script_ints({0, 70, 0});
  EXPECT_EQ(data->generate_random_name("male"), "吴明");
  EXPECT_TRUE(game.rng().scripted_empty());
}

TEST_F(NamesTest, WithOneKindOnlyThereIsNoSplitDraw) {
  set_names(R"({"surnames": [{"surname": "郑"}], "given_names": [{"character": "磊"}, {"character": "军"}]})");
  // Two numbers suffice, the surname and the character. With 50 for each record, the draw of 50
  // lands on the second, 军.
  game.rng().script_ints({0, 50});
  EXPECT_EQ(data->generate_random_name("male"), "郑军");
  EXPECT_TRUE(game.rng().scripted_empty());
  for (int i = 0; i < 50; ++i) {
    const std::string name = data->generate_random_name("female");
    EXPECT_TRUE(name == "郑磊" || name == "郑军") << name;
  }

  // Complete names with no weight at all are drawn uniformly.
  set_names(R"({"surnames": [{"surname": "郑"}], "given_names": [{"character": "一鸣", "frequency": 0},
      {"character": "思远", "frequency": 0}, {"character": "", "frequency": 0}]})");
  game.rng().script_ints({0, 10, 1});
  // The split of 10 chooses complete names, and with all weights 0 the last number is a plain
  // index, so 1 gives 思远.
  EXPECT_EQ(data->generate_random_name("male"), "郑思远");
  game.rng().script_ints({0, 80});  // the single "character" is empty
  // The split of 80 chooses single characters. The empty text is the one record there and has
  // weight 0, so it is taken without a third number, and 伟 replaces it.
  EXPECT_EQ(data->generate_random_name("male"), "郑伟");
}

}  // namespace
}  // namespace veltrano
