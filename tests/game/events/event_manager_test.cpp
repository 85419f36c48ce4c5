/*
 * Exercises the path of a campus event: refusal checks, the roll for a grade, the effects drawn
 * around the event table, and the popup, diary entry and counters that follow. Most tests write a
 * small event into the shared table, script the random draws and then call the manager, so each
 * expected amount can be worked out by hand. The scripted draws are consumed in order, which means
 * a rule that draws earlier, later or more often shifts every number after it. The last tests
 * cover the change line, text variants, achievement counters and a life philosophy bonus.
 */
#include "game/events/event_manager.h"

#include <gtest/gtest.h>

#include "game/messages/change_line.h"
#include "game/meta/achievement_manager.h"
#include "support/campus_game_fixture.h"

namespace veltrano {
namespace {

using testing::CampusGameTest;

class EventManagerTest : public CampusGameTest {
 protected:
  // One event whose three grades share the given attributes.
  void one_event(const std::string& name, const Value& attributes) {
    // The text of each grade is the event name followed by the grade, such as "运动好", so a test can
    // tell from a popup which entry was used. An earlier entry of the same name is replaced as a
    // whole.
    Value grades = Value::object();
    for (const char* g : {"好", "中", "坏"})
      grades[g] = Value{{"text", std::string(name) + g}, {"attributes", attributes}};
    data->generic_events_data.edit()[name] = grades;
  }
};

TEST_F(EventManagerTest, OutcomeRollFromMoodAndHealth) {
  struct Case {
    long long mood, health;
    bool sick;
    double draw;
    const char* grade;
  };
  // The cases sit on both sides of each limit, and a draw equal to a limit belongs to the worse
  // grade. With mood and health at 50, 0.49 is still 好 and 0.5 is 中; with both at 0, 坏 starts at
  // 0.95. Health weighs more than mood, since full mood without health gives 好 only below 0.2.
  // Sickness gives 坏 even on the best draw.
  const Case cases[] = {
      {100, 100, false, 0.999, "好"}, {0, 0, false, 0.0, "中"},    {0, 0, false, 0.949, "中"},
      {0, 0, false, 0.95, "坏"},      {50, 50, false, 0.49, "好"}, {50, 50, false, 0.5, "中"},
      {100, 0, false, 0.19, "好"},    {100, 0, false, 0.2, "中"},  {100, 100, true, 0.0, "坏"},
  };
  for (const auto& c : cases) {
    set("feeling", c.mood);
    set("health", c.health);
    set("is_sick", c.sick ? 1 : 0);
    // One real number is scripted per case and stands for the whole roll.
    game.rng().script_reals({c.draw});
    EXPECT_EQ(events->calculate_event_result(), c.grade) << c.mood << "/" << c.health << " r=" << c.draw;
  }
}

TEST_F(EventManagerTest, EffectRulesDrawAroundTheTable) {
  struct Case {
    const char* event;
    const char* grade;
    Value attributes;
    Value extra;
    std::vector<long long> draws;
    Value expected;  // in the order applied
  };
  const Value charged{{"money", -200}};
  // A draw for a gained attribute is the gain itself, while a draw for a listed resource is added
  // to the listed amount. For 公益活动 the draws 3, -1, 5, 2 give pinde 3, reputation 4-1=3, then the
  // two effects that follow a gain: fatigue 5 and mood -2. The two 看演唱会 rows share the same draws,
  // so the listed cost alone turns a gain of 8 into 12.
  const Case cases[] = {
      // Training: mood is never listed, fatigue follows by itself.
      {"学习绘画", "好", {{"sheji", 1}, {"feeling", 3}}, {}, {13, 6}, {{"sheji", 13}, {"tired", 6}}},
      // Charity's virtues grow slowly; a resource above 3 varies by a fifth (at least 1).
      {"公益活动", "中", {{"pinde", 1}, {"reputation", 4}}, {}, {3, -1, 5, 2},
       {{"pinde", 3}, {"reputation", 3}, {"tired", 5}, {"feeling", -2}}},
      // An earning grade: small gains; money 50 varies by 10.
      {"勤工俭学", "坏", {{"money", 50}, {"zhishang", 1}, {"tired", 12}}, {}, {7, 2, -2, 5},
       {{"money", 57}, {"zhishang", 2}, {"tired", 10}, {"feeling", -5}}},
      // A paid show charged by the location: the data's money is not taken again.
      {"看演出", "好", {{"ganshou", 1}, {"money", -200}, {"feeling", 6}}, charged, {10, 1, 8},
       {{"ganshou", 10}, {"feeling", 7}, {"tired", 8}}},
      // The concert is charged but gains like an unpaid event...
      {"看演唱会", "好", {{"yinyue", 1}, {"feeling", 5}}, charged, {12, 0, 5}, {{"yinyue", 8}, {"feeling", 5}, {"tired", 5}}},
      // ... unless its grade lists a cost.
      {"看演唱会", "好", {{"yinyue", 1}, {"money", -200}, {"feeling", 5}}, charged, {12, 0, 5},
       {{"yinyue", 12}, {"feeling", 5}, {"tired", 5}}},
      // A lost attribute falls by 1..3; no gain, so nothing follows.
      {"运动", "坏", {{"meili", -1}, {"health", -1}}, {}, {2, 1}, {{"meili", -2}, {"health", -1}}},
      // Small resource changes never reach 0.
      {"散步", "中", {{"health", 2}, {"tired", -1}}, {}, {-1, 1}, {{"health", 1}, {"tired", -1}}},
      // Massage: its own mood and rest by grade, its money ignored, health always.
      {"按摩", "好", {{"money", -200}, {"tired", -1}, {"feeling", 1}}, {}, {20, 9, 4},
       {{"tired", -20}, {"feeling", 9}, {"health", 4}}},
      // Beauty: mood 2..5, a positive fatigue is dropped.
      {"美容", "中", {{"meili", 1}, {"money", -200}, {"feeling", 9}, {"tired", 4}}, {}, {6, 3, 0},
       {{"meili", 6}, {"feeling", 3}, {"tired", 0}}},
      // Beauty without a listed mood still cheers up after a gain.
      {"美容", "坏", {{"meili", 1}, {"money", -200}}, {}, {3, 4}, {{"meili", 3}, {"feeling", 4}}},
      // Pastimes at the computer tire less.
      {"写代码", "好", {{"jisuanji", 1}, {"feeling", 4}}, {}, {7, 0, 3}, {{"jisuanji", 7}, {"feeling", 4}, {"tired", 3}}},
      // A key that names nothing is listed but changes nothing.
      {"散步", "好", {{"luck", 3}}, {}, {0}, {{"luck", 3}}},
  };
  for (const auto& c : cases) {
    one_event(c.event, c.attributes);
    game.rng().script_ints(c.draws);
    // Rows without a caller's charge hold a null value, which is turned into an empty object
    // before the call.
    const Value changes = events->apply_event_effects(c.event, c.grade, c.extra.is_null() ? Value::object() : c.extra);
    // Comparing the dumped text makes the order of the changes count as well as their amounts.
    EXPECT_EQ(changes.dump(), c.expected.dump()) << c.event << " " << c.grade;
    // A draw left over would mean a rule was skipped, and it would also be handed to the next
    // case.
    EXPECT_TRUE(game.rng().scripted_empty()) << c.event << ": draws left over";
  }
  EXPECT_TRUE(log.has_error("EventManager: 未知属性 - luck"));
}

TEST_F(EventManagerTest, ChangesLandWhereTheyBelong) {
  one_event("运动", Value{{"yundong", 1}, {"tired", 8}, {"health", -2}});
  set("health", 95);
  global->attrs["yundong"] = 998;
  // The draws are used as 7 for yundong (998+7), 1 on the listed fatigue (8+1=9), -1 on the listed
  // health loss (-2-1=-3, so 95 becomes 92) and 3 for the mood lost after a gain (100 becomes 97).
  game.rng().script_ints({7, 1, -1, 3});
  events->apply_event_effects("运动", "好");
  EXPECT_EQ(attr("yundong"), 1005);  // attributes take the gain unbounded
  EXPECT_EQ(res("tired"), 9);
  EXPECT_EQ(res("health"), 92);
  EXPECT_EQ(res("feeling"), 97);
}

TEST_F(EventManagerTest, RealistEarnsAFifthMore) {
  one_event("兼职", Value{{"money", 100}});
  global->game_data.player_basic_attrs["life_philosophy"] = Value{{"2", "realist"}};
  // The draw of 10 makes the listed 100 into 110, and the fifth is added after that: 110 x 1.2 =
  // 132. Applying the bonus before the draw would give 130.
  game.rng().script_ints({10});
  EXPECT_EQ(events->apply_event_effects("兼职", "中").dump(), Value({{"money", 132}}).dump());
  EXPECT_EQ(res("money"), 1132);
}

TEST_F(EventManagerTest, AmusementParkRidesIgnoreTheTableAndKeepIt) {
  one_event("游玩", Value{{"yongqi", 1}});
  // The copy is taken before the ride so that the whole table can be compared afterwards. A ride
  // brings its own text and amounts, and a version that wrote them into the shared table would
  // change later events.
  const Value before = data->generic_events_data;
  set("tired", 10);
  game.rng().script_ints({2, 7, 6, 8});
  // The listed yongqi gain is absent from the popup line below, while the caller's charge is shown
  // at its end.
  const auto grade = events->process_generic_event("游玩", Value{{"money", -200}});
  ASSERT_EQ(grade, "好");
  EXPECT_EQ(attr("ganshou"), 59);
  EXPECT_EQ(res("tired"), 17);
  auto tip = last_popup<EventTip>();
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->text(), "你紧张地坐上了过山车，肾上腺素飙升，结束之后久久不能回神。\n疲劳+7，感受+9，心情+8，金钱-200");
  EXPECT_EQ(tip->result_level(), "好");
  EXPECT_EQ(data->generic_events_data.value(), before);
}

TEST_F(EventManagerTest, RefusalsChangeNothing) {
  one_event("运动", Value{{"yundong", 1}});
  one_event("美容", Value{{"meili", 1}, {"money", -200}});
  one_event("学习绘画", Value{{"sheji", 1}});
  struct Case {
    const char* event;
    bool sick;
    long long energy, money;
    const char* told;
  };
  // Each case breaks one condition only. 199 is one short of the 200 that 美容 lists, and 学习绘画 asks
  // for 200 although its entry here lists no money at all.
  const Case cases[] = {
      {"运动", true, 7, 1000, "你生病了，请休息或去看医生。"},
      {"运动", false, 0, 1000, "行动点不足，请进入下周"},
      {"美容", false, 7, 199, "金钱不足(需要200)"},
      {"学习绘画", false, 7, 150, "金钱不足(需要200)"},
  };
  for (const auto& c : cases) {
    set("is_sick", c.sick ? 1 : 0);
    set("energy", c.energy);
    set("money", c.money);
    // A refusal returns no grade. Exactly one message is expected, and energy and money must still
    // hold the values set for the case.
    EXPECT_FALSE(events->process_generic_event(c.event)) << c.event;
    EXPECT_EQ(shown(), std::vector<std::string>{c.told}) << c.event;
    EXPECT_EQ(res("energy"), c.energy);
    EXPECT_EQ(res("money"), c.money);
  }
  EXPECT_EQ(global->diary.size(), 0);  // nothing was done
}

TEST_F(EventManagerTest, ASickStudentMayStillGoToTheBeautySalonButFaresBadly) {
  one_event("美容", Value{{"meili", 1}, {"money", -200}});
  set("is_sick", 1);
  // No roll is scripted because sickness settles the grade. The visit is paid in full: money falls
  // from 1000 to 800 and one action point is taken.
  EXPECT_EQ(events->process_generic_event("美容"), "坏");
  EXPECT_EQ(res("money"), 800);
  EXPECT_EQ(res("energy"), 6);
}

TEST_F(EventManagerTest, ACallerChargeIsShownNotChargedTwice) {
  one_event("学习绘画", Value{{"sheji", 1}});
  set("money", 800);  // the location took its 200 already
  game.rng().script_reals({0.0});
  game.rng().script_ints({12, 5});
  // The charge passed in only feeds the change line and the diary. Money therefore stays at 800,
  // where taking it again would leave 600.
  EXPECT_EQ(events->process_generic_event("学习绘画", Value{{"money", -200}}), "好");
  EXPECT_EQ(res("money"), 800);
  EXPECT_EQ(res("energy"), 6);
  EXPECT_EQ(last_popup<EventTip>()->text(), "学习绘画好\nsheji+12，疲劳+5，金钱-200");
  // The diary notes the action with its grade and the popup's change line.
  const std::vector<DiaryEntry> noted = global->diary.entries();
  ASSERT_EQ(noted.size(), 1u);
  EXPECT_EQ(noted[0].kind, DiaryKind::Action);
  EXPECT_EQ(noted[0].title, "学习绘画");
  EXPECT_EQ(noted[0].grade, "好");
  EXPECT_EQ(noted[0].detail, "sheji+12，疲劳+5，金钱-200");
}

TEST_F(EventManagerTest, MissingTableEntriesCostTheActionPointAndShowNothing) {
  one_event("运动", Value{{"yundong", 1}});
  data->generic_events_data.edit()["运动"].erase("中");
  set("feeling", 0);
  set("health", 0);
  // With mood and health at 0, a draw of 0.5 lands on 中, the grade just removed from the table.
  game.rng().script_reals({0.5});
  EXPECT_EQ(events->process_generic_event("运动"), "中");
  EXPECT_TRUE(log.has_error("EventManager: 未找到结果配置 - 运动:中"));
  // Calling the effects directly for an unknown event gives an empty object. It costs no action
  // point, so energy below is 6, from the processed event alone.
  EXPECT_EQ(events->apply_event_effects("跳伞", "好"), Value::object());
  EXPECT_TRUE(log.has_error("EventManager: 未找到事件配置 - 跳伞"));
  EXPECT_EQ(res("energy"), 6);
  EXPECT_TRUE(shown().empty());
}

TEST_F(EventManagerTest, ChangeLineAndGradeIcon) {
  // Without a table entry for energy the line falls back to a built-in name. Once an entry with a
  // display name is put back, that name wins.
  data->attributes_data.edit().erase("energy");
  struct Case {
    Value changes;
    const char* line;
  };
  const Case cases[] = {
      {{{"energy", -1}}, "行动点-1"},
      // A change of 0 is no change and is left out.
      {{{"money", -200}, {"tired", 0}, {"feeling", 5}}, "金钱-200，心情+5"},
      {{{"智商", 9}, {"sheji", 3}}, "智商+9，sheji+3"},
      {Value::object(), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(build_attribute_text(game, c.changes), c.line);
  data->attributes_data.edit()["energy"] = Value{{"display_name", "精力值"}};
  EXPECT_EQ(build_attribute_text(game, Value{{"energy", 1}}), "精力值+1");

  // A grade outside the three known ones gets the middle icon.
  const std::pair<const char*, EventTip::Icon> icons[] = {
      {"好", EventTip::Icon::Good}, {"中", EventTip::Icon::Middle}, {"坏", EventTip::Icon::Bad}, {"?", EventTip::Icon::Middle}};
  for (const auto& [grade, icon] : icons) EXPECT_EQ(EventTip("", grade).icon(), icon) << grade;
}

TEST_F(EventManagerTest, AGradeWithVariantsShowsOneOfItsTextsAtRandom) {
  one_event("运动", Value{{"yundong", 1}});
  Value& good = data->generic_events_data.edit()["运动"]["好"];
  // The single text comes first, followed by the usable variants, so the draws 0, 1 and 2 reach
  // the three valid strings. The empty string and the number take up no index.
  good["texts"] = Value::array({"跑完了五圈", "", 7, "打了一场球"});  // bad entries are skipped
  for (const auto& [draw, text] : std::vector<std::pair<long long, const char*>>{{0, "运动好"}, {1, "跑完了五圈"}, {2, "打了一场球"}}) {
    game.rng().script_ints({draw});
    EXPECT_EQ(events->pick_outcome_text(good), text) << draw;
  }
  // Without the single text the variants move up by one, and a draw of 1 now reaches what was
  // index 2.
  good.erase("text");
  game.rng().script_ints({1});
  EXPECT_EQ(events->pick_outcome_text(good), "打了一场球");

  // A grade of one text, as older files have it, draws nothing.
  engine::Rng untouched = game.rng();
  EXPECT_EQ(events->pick_outcome_text(data->generic_events_data.value()["运动"]["中"]), "运动中");
  // The copy was made before the call, so equal next numbers prove that the call drew nothing.
  EXPECT_EQ(game.rng().randi(), untouched.randi());

  // The popup shows the drawn text above the change line.
  game.rng().script_reals({0.0});
  // The effects draw first (7, 6 and 3) and the text last. The 0 selects the first variant because
  // the single text was erased above.
  game.rng().script_ints({7, 6, 3, 0});
  ASSERT_EQ(events->process_generic_event("运动"), "好");
  EXPECT_EQ(last_popup<EventTip>()->text(), "跑完了五圈\nyundong+7，疲劳+6，心情-3");
}

TEST_F(EventManagerTest, EventsCountForTheAchievementsTheyBelongTo) {
  game.install_achievement_manager(std::make_unique<AchievementManager>(game));
  struct Case {
    const char* event;
    std::vector<const char*> counters;
  };
  // 当群演 is counted under job_群演, not under its full event name. The last row guards against
  // matching by part of a name: it contains 勤工俭学 but must count nowhere.
  const Case cases[] = {
      {"勤工俭学", {"part_time_job_count", "job_勤工俭学"}},
      {"兼职", {"part_time_job_count", "job_兼职"}},
      {"当群演", {"part_time_job_count", "job_群演"}},
      {"玩游戏", {"entertainment_count"}},
      {"游玩", {"entertainment_count"}},
      {"公益活动", {"charity_count"}},
      {"美容", {"beauty_count"}},
      {"食堂勤工俭学", {}},
  };
  for (const Case& c : cases) {
    one_event(c.event, {{"pinde", 1}});
    // Counters and resources are renewed for each case, so an earlier event neither adds to the
    // count nor leads to a refusal.
    global->achievement_counters = Global::new_achievement_counters();
    set("energy", 7);
    set("money", 1000);
    ASSERT_TRUE(events->process_generic_event(c.event)) << c.event;
    // Only counters above 0 are kept, so the comparison also fails when an event moves a counter
    // that is not listed.
    Value counted = Value::object();
    for (const auto& [key, n] : global->achievement_counters.items())
      if (to_int(n) > 0) counted[key] = n;
    Value expected = Value::object();
    for (const char* key : c.counters) expected[key] = 1;
    EXPECT_EQ(counted, expected) << c.event;
  }
}

TEST_F(EventManagerTest, AnEventGivesTheBroadMindsBonusOnceThreeAttributesReach200) {
  global->create_new_save();
  for (const auto& a : ALL_ATTRS) global->attrs[std::string(a.key)] = 50;
  global->attrs["meili"] = 200;
  global->attrs["tizhi"] = 200;
  // Two attributes already stand at 200 and this one is a single point short, so any gain
  // completes the three.
  global->attrs["zhishang"] = 199;
  global->game_data.player_basic_attrs["life_philosophy"] = Value{{"3", "broad_interests"}};
  one_event("自习", {{"zhishang", 1}});
  ASSERT_TRUE(events->process_generic_event("自习"));  // zhishang gains at least 1
  EXPECT_EQ(attr("meili"), 250);
  EXPECT_EQ(attr("waiyu"), 100);
  EXPECT_TRUE(get_bool(global->game_data.player_basic_attrs, "broad_interests_triggered"));
  ASSERT_TRUE(events->process_generic_event("自习"));
  // The bonus adds 50 to an attribute (meili 200 to 250, waiyu 50 to 100). The flag set with it
  // keeps the second event from adding it again.
  EXPECT_EQ(attr("meili"), 250);
}

}  // namespace
}  // namespace veltrano
