/*
 * Drives the achievement service through its hooks and checks unlocks, notices, claims and saving
 * against real run state. A test writes its table first and then starts the service, since the
 * table is read when the manager is built. Hooks such as on_job_completed raise counters kept in
 * Global and then check the goals; unlock and claim states also live in Global, where the tests
 * change them directly to imitate a loaded save. Claims add to jingyingdian.
 */
#include "game/meta/achievement_manager.h"

#include <gtest/gtest.h>

#include <regex>

#include "game/meta/meta_fixture.h"
#include "game/saving/save_files.h"

namespace veltrano {
namespace {

using testing_meta::achievement;
using testing_meta::MetaFixture;

class AchievementManagerTest : public MetaFixture {
 protected:
  // Jobs feed two goals at once: three 群演 jobs unlock 1, and a fourth job of any name unlocks 2.
  // One charity unlocks 3, and meili at 300 unlocks 4.
  Value table() const {
    return Value{achievement(1, "路人甲", {{"type", "job"}, {"target", "群演"}, {"count", 3}}),
                 achievement(2, "打工达人", {{"type", "part_time_total"}, {"count", 4}}),
                 achievement(3, "举手之劳", {{"type", "charity"}, {"count", 1}}),
                 achievement(4, "颜值担当", {{"type", "stats"}, {"attrs", {{"meili", 300}}}})};
  }
};

TEST_F(AchievementManagerTest, TheThirdExtraJobUnlocksWithANoticeAndTheJobsCountAsPartTimeWork) {
  start_achievements(table());
  std::vector<std::string> unlocked;
  // Collects the signal separately from the popups, so the test shows that both are sent once for
  // the same unlock.
  achievements->achievement_unlocked.connect([&](const std::string& id, const std::string& name) {
    unlocked.push_back(id + ":" + name);
  });
  achievements->on_job_completed("群演");
  achievements->on_job_completed("群演");
  EXPECT_FALSE(achievements->is_achievement_unlocked("1"));
  achievements->on_job_completed("群演");
  EXPECT_TRUE(achievements->is_achievement_unlocked("1"));
  EXPECT_FALSE(achievements->is_achievement_claimed("1"));
  // The same three jobs raised the shared part-time counter to 3, one short of goal 2, so just one
  // notice is expected.
  EXPECT_EQ(achievements->counter("part_time_job_count"), 3);
  EXPECT_EQ(unlocked, std::vector<std::string>{"1:路人甲"});
  EXPECT_EQ(notices(), std::vector<std::string>{"解锁成就: 路人甲"});
  const std::string date = get_str(global->achievements["1"], "date");
  // The stored date has seconds and no zone suffix. The pattern checks the shape and not the
  // value, since the clock differs between runs.
  EXPECT_TRUE(std::regex_match(date, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d)"))) << date;
  // A job under another name leaves job_群演 at 3 but brings the part-time total to 4.
  achievements->on_job_completed("兼职");
  EXPECT_TRUE(achievements->is_achievement_unlocked("2"));
}

TEST_F(AchievementManagerTest, CountersChangedOutsideTheHooksAreSeenByTheNextCheck) {
  start_achievements(table());
  // This failed check comes first on purpose: a manager that remembers the result must still
  // notice the counter written behind its back.
  achievements->on_stat_changed();  // the charity goal fails on the counters as they are
  EXPECT_FALSE(achievements->is_achievement_unlocked("3"));
  global->achievement_counters["charity_count"] = 1;  // as a loaded run brings them
  achievements->on_stat_changed();
  EXPECT_TRUE(achievements->is_achievement_unlocked("3"));
}

TEST_F(AchievementManagerTest, StatesChangedOutsideTheHooksAreSeenByTheNextCheck) {
  start_achievements(table());
  global->attrs["meili"] = 300;
  // meili already meets goal 4, so the stored state alone keeps the check from unlocking it a
  // second time with a notice.
  global->achievements["4"] = Value{{"unlocked", true}, {"claimed", true}, {"date", "2026-01-01T00:00:00"}};
  achievements->on_stat_changed();  // finds it unlocked already
  EXPECT_TRUE(notices().empty());
  global->achievements = Value::object();  // as a loaded save without it brings them
  // With the states gone and meili still at 300, the goal unlocks afresh, and the old claim does
  // not come back with it.
  achievements->on_stat_changed();
  EXPECT_TRUE(achievements->is_achievement_unlocked("4"));
  EXPECT_FALSE(achievements->is_achievement_claimed("4"));

  // As many states as the last check read, under another id.
  achievements->on_stat_changed();
  // The map held one entry, for 4, and holds one again, now for 3. Comparing sizes would miss the
  // swap, while the check must unlock 4 again.
  global->achievements = Value{{"3", Value{{"unlocked", true}, {"claimed", false}}}};
  achievements->on_stat_changed();
  EXPECT_TRUE(achievements->is_achievement_unlocked("4")) << "the state kept in its place is another's";
}

TEST_F(AchievementManagerTest, SeveralUnlocksInOneCheckStackTheirNoticesAndEachGoesAfterThreeSeconds) {
  // The first two goals have empty lists and hold at the first check, so they unlock together. The
  // third waits for a charity and is used later to test the freed row.
  start_achievements(Value{achievement(1, "甲", {{"type", "stats"}, {"attrs", Value::object()}}),
                           achievement(2, "乙", {{"type", "skills"}, {"attrs", Value::array()}, {"value", 9}}),
                           achievement(3, "丙", {{"type", "charity"}, {"count", 1}})});
  achievements->on_stat_changed();
  auto shown = host.opened_named<AchievementUnlockNotification>("achievement_unlock_notification");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->row(), 0);
  // Two notices open at once take rows 0 and 1 so that they do not cover each other.
  EXPECT_EQ(shown[1]->row(), 1);
  EXPECT_EQ(shown[0]->icon_path(), "UI/chengjiu.png");
  // 178 ticks of 1/60 s come to about 2.97 s, just short of the three seconds. The next tick of
  // 0.05 s passes them, at about 3.02 s, without resting on exact floating-point sums.
  for (int i = 0; i < 60 * 3 - 2; ++i) game.scheduler().tick(1.0 / 60.0);
  EXPECT_FALSE(shown[0]->is_closed());
  game.scheduler().tick(0.05);
  EXPECT_TRUE(shown[0]->is_closed());
  EXPECT_TRUE(shown[1]->is_closed());
  achievements->on_charity();  // the stack is empty again
  // Closed notices give their rows back, so the next one starts at 0 and not at 2.
  EXPECT_EQ(host.opened_named<AchievementUnlockNotification>("achievement_unlock_notification").back()->row(), 0);
}

TEST_F(AchievementManagerTest, ANoticeUsesTheRecordsIconOnlyWhenItIsAPictureInsideTheResources) {
  write_asset("UI/own.png", "png");
  Value records = Value::array();
  int id = 1;
  // One picture that exists, one that does not, a path that climbs out of the resource directory,
  // and an absolute path. Just the first may be used; the others fall back to the common icon.
  for (const char* icon : {"UI/own.png", "UI/missing.png", "../UI/own.png", "/etc/passwd"}) {
    Value record = achievement(id++, icon, {{"type", "buy_all"}});
    record["icon_path"] = icon;
    records.push_back(record);
  }
  // The shop file must exist, even if empty, because buy_all does not hold without one. It lets a
  // single check unlock all four records.
  write_shop(Value::array());  // an empty shop: owning everything holds at once
  start_achievements(records);
  achievements->check_achievements();
  std::vector<std::string> icons;
  for (auto& notice : host.opened_named<AchievementUnlockNotification>("achievement_unlock_notification"))
    icons.push_back(notice->icon_path());
  EXPECT_EQ(icons, (std::vector<std::string>{"UI/own.png", "UI/chengjiu.png", "UI/chengjiu.png", "UI/chengjiu.png"}));
}

TEST_F(AchievementManagerTest, BuyingEverythingNeverHoldsWithoutAShopFile) {
  // No shop file has been written yet. Its absence must not be taken for an empty shop, which
  // would count as everything owned.
  start_achievements(Value{achievement(10, "全都要", {{"type", "buy_all"}})});
  achievements->check_achievements();
  EXPECT_FALSE(achievements->is_achievement_unlocked("10"));
  // Written after the service started and after a failed check, so the missing file must not be
  // remembered as the final answer.
  write_shop(Value{{{"id", "laptop"}, {"name", "电脑"}, {"price", 10}}});
  achievements->check_achievements();
  EXPECT_FALSE(achievements->is_achievement_unlocked("10"));
  // The shop has one item, so owning laptop completes it and the next check unlocks 10.
  global->purchased_items = Value{"laptop"};
  achievements->check_achievements();
  EXPECT_TRUE(achievements->is_achievement_unlocked("10"));
}

TEST_F(AchievementManagerTest, BadRecordsAreLoggedAndLeftOutWhileTheRestWork) {
  Value records = table();
  records.push_back(achievement(5, "未知", {{"type", "fame"}, {"count", 1}}));
  records.push_back(achievement(6, "错类型", {{"type", "charity"}, {"count", "1"}}));
  // Id 3 is already in the table with a count of 1. The first record wins, and this one is logged
  // as an error.
  records.push_back(achievement(3, "重复", {{"type", "charity"}, {"count", 9}}));
  records.push_back(Value{{"id", "七"}, {"name", "无id"}, {"condition", {{"type", "buy_all"}}}});
  records.push_back(achievement(8, "文本id", {{"type", "beauty"}, {"count", 1}}));
  // A numeric id given as text is accepted and normalised: "08" is looked up as "8". The id 七
  // above is no number and is refused.
  records.back()["id"] = "08";
  start_achievements(records);
  // The nine records split into five kept (1 to 4 and 8) and four logged: the unknown kind, the
  // text count, the repeated id and the id that is no number.
  EXPECT_EQ(achievements->achievements_data().size(), 5u);
  EXPECT_EQ(log.errors().size(), 4u);
  EXPECT_EQ(achievements->get_achievement_name("3"), "举手之劳");
  EXPECT_EQ(achievements->get_achievement_name("8"), "文本id");
  EXPECT_EQ(achievements->get_achievement_name("5"), "");
  achievements->on_beauty();
  EXPECT_TRUE(achievements->is_achievement_unlocked("8"));
}

TEST_F(AchievementManagerTest, AMissingOrBrokenFileLeavesNoAchievements) {
  // No table has been written at this point, so building the manager hits the missing file. The
  // service still installs and the game can go on.
  game.install_achievement_manager(std::make_unique<AchievementManager>(game));
  EXPECT_TRUE(log.has_error("Failed to open achievements.json"));
  // Cut-off JSON, so that opening succeeds and parsing fails, which has its own log line.
  write_asset("DATA/json/achievements.json", "[{");
  achievements = game.install_achievement_manager(std::make_unique<AchievementManager>(game));
  EXPECT_TRUE(log.has_error("Failed to parse achievements.json"));
  EXPECT_TRUE(achievements->achievements_data().empty());
  EXPECT_EQ(achievements->claim_all(), 0);
}

TEST_F(AchievementManagerTest, ClaimsPayOnceEachAndClaimAllAlsoTakesIdsNoLongerInTheFile) {
  start_achievements(table());
  global->jingyingdian = 10;
  // A reward earned under an id that the table does not have, as an older save may hold. It must
  // stay claimable through claim_all.
  global->achievements["99"] = Value{{"unlocked", true}, {"claimed", false}, {"date", "2026-01-01T00:00:00"}};
  std::vector<std::string> claims;
  // A single claim reports its own id with 1, while claim_all sends one signal with the id "all"
  // and the number paid.
  achievements->reward_claimed.connect([&](const std::string& id, int n) { claims.push_back(id + "x" + std::to_string(n)); });

  EXPECT_FALSE(achievements->claim_reward("3"));  // locked
  achievements->on_charity();
  EXPECT_TRUE(achievements->claim_reward("3"));
  EXPECT_FALSE(achievements->claim_reward("3"));  // a second tap in the same frame
  // Only the second of three claims paid: the first found 3 locked and the last found it claimed,
  // so 10 becomes 11.
  EXPECT_EQ(global->jingyingdian, 11);

  for (int i = 0; i < 3; ++i) achievements->on_job_completed("群演");  // unlocks 1
  achievements->on_job_completed("兼职");                              // unlocks 2
  // Goals 1 and 2 from the jobs, plus the stored 99.
  EXPECT_EQ(achievements->claimable_count(), 3);
  EXPECT_EQ(achievements->claim_all(), 3);
  EXPECT_EQ(achievements->claim_all(), 0);
  // Three rewards of one point take 11 to 14. The repeated claim_all returns 0, pays nothing and
  // sends no signal.
  EXPECT_EQ(global->jingyingdian, 14);
  EXPECT_TRUE(achievements->is_achievement_claimed("99"));
  EXPECT_EQ(claims, (std::vector<std::string>{"3x1", "allx3"}));
}

TEST_F(AchievementManagerTest, CountersBelongToOneRunWhileUnlocksAndClaimsOutlastIt) {
  start_achievements(table());
  // Two jobs leave goal 1 one short, so the job after loading can finish it only if the counter
  // came back from the file.
  for (int i = 0; i < 2; ++i) achievements->on_job_completed("群演");
  achievements->on_charity();
  achievements->claim_reward("3");
  ASSERT_TRUE(global->save_game_immediate());

  // The same run continued later keeps its counters.
  Global* loaded = game.install_global(std::make_unique<Global>(game));
  ASSERT_TRUE(loaded->load_game());
  // The fixture's pointer still names the replaced Global and has to be moved before it is used
  // again. The manager is not restarted, so it must work on the new Global by itself.
  global = loaded;
  EXPECT_EQ(achievements->counter("job_群演"), 2);
  achievements->on_job_completed("群演");
  // 2 loaded jobs and 1 new one make the 3 that goal 1 needs.
  EXPECT_TRUE(achievements->is_achievement_unlocked("1"));

  // A new run starts the counters again; the goals reached stay reached.
  global->create_new_save();
  EXPECT_EQ(achievements->counter("job_群演"), 0);
  EXPECT_EQ(achievements->counter("part_time_job_count"), 0);
  EXPECT_TRUE(achievements->is_achievement_unlocked("1"));
  EXPECT_FALSE(achievements->is_achievement_claimed("1"));
  EXPECT_TRUE(achievements->is_achievement_claimed("3"));
  // A reward unlocked in the earlier run and left unclaimed can still be collected in the new one.
  EXPECT_TRUE(achievements->claim_reward("1"));
}

TEST_F(AchievementManagerTest, UnlocksAndClaimsAskForASaveUnlessSavingIsSuppressed) {
  start_achievements(table());
  // Puts a save on disk before any unlock, so the later reads compare against a known state.
  ASSERT_TRUE(global->save_game_immediate());
  // What the file holds after the next frame's save check.
  const auto stored_state = [&](const std::string& id) {
    // The save is requested by the hook and written on a later tick, so the file is read after
    // one. A fresh SaveFiles reads what is stored, not what Global holds in memory.
    game.scheduler().tick();
    const auto stored = SaveFiles(game.user_files(), game.log()).read(SaveFiles::MAIN);
    return stored ? get(get(stored->player_basic_attrs, "achievements"), id) : Value();
  };
  global->suppress_auto_save = true;
  achievements->on_charity();
  // Achievement 3 is unlocked in memory, but the file still has no entry for it, which reads as
  // null.
  EXPECT_TRUE(stored_state("3").is_null());
  global->suppress_auto_save = false;
  achievements->on_job_completed("兼职");
  achievements->on_job_completed("兼职");
  achievements->on_job_completed("兼职");
  achievements->on_job_completed("兼职");  // unlocks 2
  EXPECT_TRUE(get_bool(stored_state("2"), "unlocked"));
  // The claim must ask for a save of its own, since the file already holds the unlock from the
  // tick before.
  achievements->claim_reward("2");
  EXPECT_TRUE(get_bool(stored_state("2"), "claimed"));
}

}  // namespace
}  // namespace veltrano
