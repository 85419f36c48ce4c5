/*
 * Checks which requirements of an ending become text, how the gallery orders and counts its cards,
 * and when a detail popup reveals the conditions: once the ending is reached or after a rewarded
 * ad is watched to the end. The fixture swaps in a table of three endings, and tests change the
 * shared global and endings state before building the popups that read it. Ad results arrive while
 * frames run, so those tests press first, wait, and then look at the popup, the tips and the save
 * file.
 */
#include "game/endings/ending_gallery.h"

#include <gtest/gtest.h>

#include "game/ads/ad_manager.h"
#include "game/ads/scripted_ad_plugin.h"
#include "game/saving/save_files.h"
#include "support/run_fixture.h"

namespace veltrano {
namespace {

using testing_runs::ending;
using testing_runs::RunFixture;

TEST(EndingConditionLines, ListOnlyWhatTheGalleryShows) {
  struct Case {
    const char* label;
    Value ending;
    std::vector<std::string> lines;
  };
  // Graduation counts as required unless a row turns it off, so rows about other fields set
  // require_graduation to false to keep the credits line out of the result. The positions run from
  // 1 (成员) to 5 (主席); 6 is past the end and gets the unknown title.
  const Case cases[] = {
      {"nothing required", {{"require_graduation", false}}, {"无特殊要求"}},
      {"graduation by default", Value::object(), {"累计修满100学分"}},
      {"require_credits stands in", {{"require_credits", false}}, {"无特殊要求"}},
      {"a slot with minimum 0 shows nothing",
       {{"attribute_1", "魅力"}, {"min_attr_1", 0}, {"attribute_2", "智商"}, {"min_attr_2", 250},
        {"require_graduation", false}},
       {"智商 ≥ 250"}},
      {"every kind in order",
       {{"attribute_1", "写作"}, {"min_attr_1", 200}, {"min_reputation", 1000}, {"min_position", 1},
        {"required_category", "双一流"}, {"require_partner", true}},
       {"写作 ≥ 200", "声望 ≥ 1000", "学生会职位: 成员及以上", "毕业院校: 双一流", "累计修满100学分", "拥有亲密伴侣"}},
      {"president", {{"min_position", 5}, {"require_graduation", false}}, {"学生会职位: 主席及以上"}},
      {"beyond the scale", {{"min_position", 6}, {"require_graduation", false}}, {"学生会职位: 未知职位及以上"}},
      {"requirements the gallery never shows",
       {{"min_school_position", 3}, {"min_school_level", 5}, {"love_status_requirement", "single"},
        {"life_view_requirements", {"realist"}}, {"require_graduation", false}},
       {"无特殊要求"}},
  };
  for (const Case& c : cases) EXPECT_EQ(endings::condition_lines(c.ending), c.lines) << c.label;
}

class EndingGalleryTest : public RunFixture {
 protected:
  EndingGalleryTest() {
    host.set_screen("begin");
    // The order matters to tests that index the table: entry 1 is 乙, which has no requirement of
    // its own and so shows just the default credits line. 甲 adds a reputation minimum.
    endings->endings_data = {ending("甲", {{"rank", 100}, {"min_reputation", 800}}), ending("乙", {{"rank", 300}}),
                             ending("丙", {{"rank", 50}})};
  }
  void wait(double seconds) {
    // Counts 60 frames to the second, so wait(5.0) runs 300 frames; a fraction of a frame is
    // dropped.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) frame();
  }
};

TEST_F(EndingGalleryTest, CardsAndProgressCountTheEndingsReachedInAnyRun) {
  endings->unlock_ending("丙");
  endings->unlock_ending("甲");
  global->create_new_save();  // a later run
  EndingGalleryPopup gallery(game);
  ASSERT_EQ(gallery.cards().size(), 3u);
  // Reached cards come first and are sorted by rank among themselves: 甲 (100), 丙 (50), then the
  // unreached 乙 despite its rank of 300.
  EXPECT_EQ(gallery.cards()[0].name, "甲");
  EXPECT_TRUE(gallery.cards()[0].reached);
  EXPECT_EQ(gallery.cards()[1].name, "丙");
  EXPECT_EQ(gallery.cards()[2].name, "乙");
  EXPECT_FALSE(gallery.cards()[2].reached);
  EXPECT_EQ(gallery.progress_text(), "已解锁: 2 / 3");

  endings->endings_data = Value::array();
  EndingGalleryPopup empty(game);
  EXPECT_TRUE(empty.cards().empty());
  // An empty table gets its own message instead of a count of 0 / 0.
  EXPECT_EQ(empty.progress_text(), "暂无结局数据");
}

TEST_F(EndingGalleryTest, ACardOpensItsDetailsWhoseConditionsShowOnceReached) {
  endings->unlock_ending("甲");
  EndingGalleryPopup gallery(game);
  // An index past the three cards and one that is not a number are both refused, and neither opens
  // a popup: the count below is still 1.
  EXPECT_FALSE(gallery.press("card:9"));
  EXPECT_FALSE(gallery.press("card:x"));
  ASSERT_TRUE(gallery.press("card:0"));
  ASSERT_EQ(host.opened.size(), 1u);
  // The host's list owns the popup, so this raw pointer is good only while that entry stays in
  // host.opened.
  auto* reached = dynamic_cast<EndingDetailPopup*>(host.opened[0].popup.get());
  ASSERT_NE(reached, nullptr);
  EXPECT_EQ(reached->ending_name(), "甲");
  EXPECT_TRUE(reached->conditions_visible());
  EXPECT_EQ(reached->conditions(), (std::vector<std::string>{"声望 ≥ 800", "累计修满100学分"}));
  EXPECT_FALSE(reached->ad_button_visible());

  EndingDetailPopup hidden(game, endings->endings_data[1]);
  EXPECT_FALSE(hidden.reached());
  EXPECT_FALSE(hidden.conditions_visible());
  EXPECT_TRUE(hidden.conditions().empty());
  EXPECT_FALSE(hidden.ad_button_visible());  // the game has no ad service to watch one with
  EXPECT_EQ(hidden.controls(), std::vector<std::string>{"close"});
}

// The reveal through the rewarded-ad service, on a phone with the scripted plugin.
TEST_F(EndingGalleryTest, AWatchedAdRevealsTheConditionsForGoodAndAFailedOneChangesNothing) {
  PhonePlatform phone;
  ScriptedAdPlugin plugin(game.scheduler(), ScriptedAdPlugin::Outcome::CLOSE_EARLY);
  game.set_platform(&phone);
  game.set_ad_plugin(&plugin);
  game.install_ad_manager(std::make_unique<AdManager>(game, ScriptedAdPlugin::settings()));
  global->privacy_policy_accepted = true;

  auto detail = std::make_shared<EndingDetailPopup>(game, endings->endings_data[1]);
  // A true result means just that the press was accepted; the outcome of the ad comes during the
  // wait.
  ASSERT_TRUE(detail->press("ad"));
  wait(5.0);
  EXPECT_FALSE(detail->conditions_visible());
  EXPECT_TRUE(detail->ad_button_visible());
  EXPECT_EQ(host.texts_of("float_tips"), std::vector<std::string>{"观看未完成，未解锁条件说明"});

  // Removing the file first lets the later check prove that the reveal itself wrote a save.
  scratch.remove(SaveFiles::MAIN);
  plugin.set_outcome(ScriptedAdPlugin::Outcome::REWARD);
  // Lets the minimum interval between ad loads pass, so that the second press can be served.
  wait(AdManager::MIN_LOAD_INTERVAL_SECONDS);
  ASSERT_TRUE(detail->press("ad"));
  wait(5.0);
  EXPECT_TRUE(detail->conditions_visible());
  EXPECT_FALSE(detail->ad_button_visible());
  EXPECT_EQ(detail->conditions(), std::vector<std::string>{"累计修满100学分"});
  EXPECT_TRUE(scratch.has(SaveFiles::MAIN));  // saved at once
  EXPECT_EQ(global->ad_watched_endings, Value{"乙"});
  // A new popup finds the reveal in global, not in the old popup. Watching an ad does not count as
  // reaching the ending.
  EndingDetailPopup later(game, endings->endings_data[1]);
  EXPECT_TRUE(later.conditions_visible());
  EXPECT_FALSE(later.reached());
  // phone and plugin are locals that die with this body, while game belongs to the fixture and
  // outlives them, so both pointers are cleared first.
  game.set_platform(nullptr);
  game.set_ad_plugin(nullptr);
}

// A desktop build has no ads: the player is told, and nothing is revealed.
TEST_F(EndingGalleryTest, OnTheDesktopTheRevealSaysItFailedAndRevealsNothing) {
  game.install_ad_manager(std::make_unique<AdManager>(game, AdSettings::load(game.resources(), game.log())));
  global->privacy_policy_accepted = true;
  EndingDetailPopup detail(game, endings->endings_data[1]);
  ASSERT_TRUE(detail.press("ad"));
  wait(3.0);
  EXPECT_FALSE(detail.conditions_visible());
  EXPECT_EQ(global->ad_watched_endings, Value::array());
  // Two tips in order: the reason no ad can be shown, then the same tip as for an ad closed early.
  EXPECT_EQ(host.texts_of("float_tips"), (std::vector<std::string>{"当前版本暂不支持广告", "观看未完成，未解锁条件说明"}));
}

}  // namespace
}  // namespace veltrano
