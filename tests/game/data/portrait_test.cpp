/*
 * Tests how DataManager builds the picture lists for a gender and a body part, and how GameData
 * passes them on. A list joins two sources: the entries of lihui.json ordered by index, and a scan
 * of a folder such as LIHUI/b_hair ordered by the number in each file name, with b for male and g
 * for female. Lists are kept until the next load. Without a DataManager, GameData turns to
 * built-in lists.
 */
#include <gtest/gtest.h>

#include "game/core/game.h"
#include "engine/content_cache.h"
#include "engine/scratch_dir.h"
#include "game/data/catalogue_dir.h"
#include "game/data/data_manager.h"
#include "game/data/game_data.h"

namespace veltrano {
namespace {

using testing::CatalogueDir;
using Paths = std::vector<std::string>;

class PortraitTest : public ::testing::Test {
 protected:
  // Unlike the other catalogue fixtures this one does not load, so a test can write its pictures
  // and lihui.json first and then call load_all_data().
  PortraitTest() : game(dir.options()) { data = game.install_data_manager(std::make_unique<DataManager>(game)); }
  // Empty files are enough, since the lists are made from names and paths and not from picture
  // contents.
  void picture(const std::string& rel) { dir.write(rel, ""); }
  CatalogueDir dir;
  Game game;
  DataManager* data;
};

TEST(LihuiIndex, ReadsTheNumberOfAFileName) {
  // A number in parentheses decides, with or without spaces around it, and of (2) (30) the result
  // is 30. Failing that, digits elsewhere count, so v2 gives 2. A name without digits gives 0.
  const struct {
    const char* name;
    long long index;
  } cases[] = {
      {"b_hair (12).png", 12},  {"b_hair ( 7 ).PNG", 7},    {"g_eyes7.png", 7},
      {"b_nose_v2_final.png", 2}, {"b_cloth.png", 0},       {"b_hair (x).png", 0},
      {"b_hair (x)3.png", 3},    {"b_hair)5(.png", 5},      {"b_hair (2) (30).png", 30},
  };
  for (const auto& c : cases) EXPECT_EQ(DataManager::extract_lihui_index(c.name), c.index) << c.name;
}

TEST_F(PortraitTest, TheScanOrdersByNumberAndKeepsOnlyItsOwnPictures) {
  for (const char* f : {"b_hair (10).png", "b_hair (2).png", "b_hair (1).PNG", "b_hair.png", "notes.txt",
                        "B_hair (3).png", "b_hair (4).png.bak"})
    picture(std::string("LIHUI/b_hair/") + f);
  // A folder with a perfectly fitting name must not be listed, because the scan takes files alone.
  std::filesystem::create_directories(dir.root / "LIHUI/b_hair/b_hair (5).png");
  data->load_all_data();
  // The name without a number counts as 0 and comes first, and 10 follows 2 because numbers are
  // compared, not text. The extension may be in capitals, but B_hair with a capital does not match
  // the prefix, and .png.bak is not a picture.
  EXPECT_EQ(data->get_lihui_paths("male", "hair"),
            (Paths{"LIHUI/b_hair/b_hair.png", "LIHUI/b_hair/b_hair (1).PNG", "LIHUI/b_hair/b_hair (2).png",
                   "LIHUI/b_hair/b_hair (10).png"}));
  EXPECT_EQ(data->get_lihui_count("male", "hair"), 4u);
  EXPECT_EQ(data->get_lihui_paths("female", "hair"), Paths{});
  // A part that has no folder gives an empty list, not an error.
  EXPECT_EQ(data->get_lihui_paths("male", "hat"), Paths{});
}

TEST_F(PortraitTest, DataPathsFoundOnDiskComeFirstThenTheRestOfTheScan) {
  for (int n : {1, 2, 3, 10}) picture("LIHUI/g_eyes/g_eyes (" + std::to_string(n) + ").png");
  dir.write_data("lihui.json", R"([
    {"gender": "female", "part": "eyes", "index": 3, "path": "LIHUI/g_eyes/g_eyes (2).png"},
    {"gender": "female", "part": "eyes", "index": 1, "path": "LIHUI/g_eyes/g_eyes (10).png"},
    {"gender": "female", "part": "eyes", "index": 2, "path": "LIHUI/g_eyes/g_eyes (9).png"},
    {"gender": "male", "part": "eyes", "index": 0, "path": "LIHUI/g_eyes/g_eyes (1).png"}
  ])");
  data->load_all_data();
  // By index the data names pictures 10, 9 and 2. Picture 9 is not on disk and drops out, which
  // leaves 10 and 2. The scan then adds 1 and 3, the pictures not yet listed. The male entry plays
  // no part.
  EXPECT_EQ(data->get_lihui_paths("female", "eyes"),
            (Paths{"LIHUI/g_eyes/g_eyes (10).png", "LIHUI/g_eyes/g_eyes (2).png", "LIHUI/g_eyes/g_eyes (1).png",
                   "LIHUI/g_eyes/g_eyes (3).png"}));
}

TEST_F(PortraitTest, WithoutPicturesTheListRestsOnSafeDataPathsAlone) {
  // A dictionary of entries works as well as an array; its keys are unused.
  dir.write_data("lihui.json", R"({
    "z": {"gender": "female", "part": "nose", "index": 2, "path": "LIHUI/g_nose/g_nose (2).png"},
    "y": {"gender": "female", "part": "nose", "path": "LIHUI/g_nose/g_nose (1).png"},
    "a": {"gender": "female", "part": "nose", "index": 3, "path": "/etc/passwd"},
    "b": {"gender": "female", "part": "nose", "index": 4, "path": "LIHUI/../save/game_save"},
    "c": {"gender": "female", "part": "nose", "index": 5, "path": "UI/chengjiu.png"},
    "d": {"gender": "female", "part": "nose", "index": 6, "path": "C:/LIHUI/x.png"},
    "e": {"gender": "female", "part": "nose", "index": 7, "path": ""},
    "f": {"gender": "female", "part": "nose", "index": 8}
  })");
  data->load_all_data();
  // There is no folder to compare with, so the form of each path decides. Absolute paths, one with
  // a parent step, one outside LIHUI, an empty one and a missing one are left out. The entry
  // without an index still sorts ahead of index 2.
  EXPECT_EQ(data->get_lihui_paths("female", "nose"),
            (Paths{"LIHUI/g_nose/g_nose (1).png", "LIHUI/g_nose/g_nose (2).png"}));
}

TEST_F(PortraitTest, ListsAreCachedUntilTheNextLoadAndHandedOutAsCopies) {
  picture("LIHUI/b_mouth/b_mouth (1).png");
  data->load_all_data();
  Paths first = data->get_lihui_paths("male", "mouth");
  ASSERT_EQ(first, Paths{"LIHUI/b_mouth/b_mouth (1).png"});
  first.push_back("changed by the caller");

  // The new picture is on disk before the second request, so a fresh scan would list it. Its
  // absence shows that the cached list was used.
  picture("LIHUI/b_mouth/b_mouth (2).png");
  EXPECT_EQ(data->get_lihui_paths("male", "mouth"), Paths{"LIHUI/b_mouth/b_mouth (1).png"})
      << "neither the folder nor the caller's copy changes a cached list";

  // Loading again discards the cached lists, so the next request scans the folder anew.
  data->reload_data();
  EXPECT_EQ(data->get_lihui_paths("male", "mouth"),
            (Paths{"LIHUI/b_mouth/b_mouth (1).png", "LIHUI/b_mouth/b_mouth (2).png"}));
}

TEST_F(PortraitTest, GamesSharingTheirContentShareTheLists) {
  picture("LIHUI/g_eyes/g_eyes (2).png");
  picture("LIHUI/g_eyes/g_eyes (1).png");
  GameOptions options = dir.options();
  // options holds on to the cache, which therefore outlives the first game, destroyed at the end
  // of its round. The second game must get the same lists from it, including the empty one.
  options.content_cache = std::make_shared<engine::ContentCache>(engine::ContentCache::Keeps::parsed_files);
  const Paths expected{"LIHUI/g_eyes/g_eyes (1).png", "LIHUI/g_eyes/g_eyes (2).png"};
  for (int n = 0; n < 2; ++n) {
    Game sharing(options);
    DataManager* catalogue = sharing.install_data_manager(std::make_unique<DataManager>(sharing));
    catalogue->load_all_data();
    EXPECT_EQ(catalogue->get_lihui_paths("female", "eyes"), expected) << "game " << n;
    EXPECT_EQ(catalogue->get_lihui_count("female", "eyes"), 2u) << "game " << n;
    EXPECT_EQ(catalogue->get_lihui_paths("female", "hair"), Paths{}) << "game " << n;
  }
}

TEST_F(PortraitTest, GameDataServesTheCatalogueLists) {
  picture("LIHUI/g_hair/g_hair (3).png");
  data->load_all_data();
  engine::LogCapture cap(game.log());
  // Built after the manager is installed, which is why no error is logged here, in contrast to the
  // test without a catalogue below.
  GameData game_data(game);
  EXPECT_TRUE(cap.errors().empty());
  EXPECT_EQ(game_data.picture_list("g_hair"), Paths{"LIHUI/g_hair/g_hair (3).png"});
  // The pair female and hair names the same list as the single key g_hair.
  EXPECT_EQ(game_data.picture_list("female", "hair"), Paths{"LIHUI/g_hair/g_hair (3).png"});
  EXPECT_EQ(game_data.picture_list("b_hair"), Paths{});
  // An unknown prefix gives an empty list, just like a known one without pictures.
  EXPECT_EQ(game_data.picture_list("x_hair"), Paths{});
  // Equal addresses show that GameData hands out the catalogue's own tables and keeps no copies.
  EXPECT_EQ(&game_data.talent_dict(), &data->talents_data.value());
  EXPECT_EQ(&game_data.question_data(), &data->questions_data.value());
}

TEST(GameDataWithoutCatalogue, FallsBackToTheBuiltInLists) {
  engine::ScratchDir empty("no-catalogue");
  Game game(GameOptions{empty.path(), empty.path(), 1});
  engine::LogCapture cap(game.log());
  // No DataManager has been installed in this game, and the constructor is where that gets
  // reported.
  GameData game_data(game);
  EXPECT_EQ(cap.errors(), std::vector<std::string>{"DataManager未初始化"});

  const Paths g_hair = game_data.picture_list("g_hair");
  // An assertion, since front() and back() below must not be called on an empty list.
  ASSERT_EQ(g_hair.size(), 19u);
  EXPECT_EQ(g_hair.front(), "LIHUI/g_hair/g_hair (1).png");
  // Built-in lists are numbered from 1 without gaps at the ends, so the last number equals the
  // size, here 19.
  EXPECT_EQ(g_hair.back(), "LIHUI/g_hair/g_hair (19).png");
  const struct {
    const char* list;
    std::size_t count;
  } counts[] = {{"b_cloth", 19}, {"b_eyebrush", 5}, {"b_eyes", 7}, {"b_hair", 9},  {"b_mouth", 3}, {"b_nose", 4},
                {"g_cloth", 12}, {"g_eyebrush", 5}, {"g_eyes", 8}, {"g_hair", 19}, {"g_mouth", 5}, {"g_nose", 4}};
  for (const auto& c : counts) EXPECT_EQ(game_data.picture_list(c.list).size(), c.count) << c.list;
  EXPECT_EQ(game_data.picture_list("male", "nose").back(), "LIHUI/b_nose/b_nose (4).png");

  // Each result is empty but keeps the type that callers expect: an object for a dictionary or a
  // single question, an array for the question list.
  EXPECT_EQ(game_data.talent_dict(), Value::object());
  EXPECT_EQ(game_data.question_data(), Value::array());
  EXPECT_EQ(game_data.get_random_question(), Value::object());
  EXPECT_EQ(game_data.get_question_by_id(1), Value::object());
  EXPECT_EQ(cap.errors().size(), 1u) << "reported once, at construction";
}

}  // namespace
}  // namespace veltrano
