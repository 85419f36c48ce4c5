// Every random event as the design table lists it: what raises it, what each
// option asks and costs, and what both outcomes of each option do to a
// student once applied (resources floored at 0, money free to go into debt).
#include <gtest/gtest.h>

#include <set>

#include "game/events/random_event_manager.h"
#include "game/events/random_event_table.h"
#include "game/state/attribute_keys.h"
#include "support/campus_game_fixture.h"

namespace veltrano {
namespace {

// The expected side of one option, written by hand and kept apart from the game's own table so
// that a slip in either shows up as a difference.
struct OptionRow {
  const char* label;
  Value check;
  Value success;
  Value failure;  // null: the option has no check and always succeeds
};

// An empty trigger check means the action alone makes the event eligible.
struct EventRow {
  const char* id;
  const char* action;
  Value trigger_check;
  OptionRow a, b;
};

// The rows are built on the first call and kept for the whole program, so the returned reference
// stays valid and both tests read the same table. A new event in the game needs a row here,
// because the first test compares the number of events.
const std::vector<EventRow>& design_table() {
  static const std::vector<EventRow> rows = {
      {"class_sleep", "上课", {{"tired", 80}},
       {"洗把脸", {{"tizhi", 150}}, {{"feeling", 5}}, {{"feeling", -5}}},
       {"站起来听", {{"tizhi", 120}}, {{"zhishang", 2}, {"tizhi", 2}}, {{"feeling", -10}}}},
      {"class_serious", "上课", {{"zhishang", 120}},
       {"举手回答", {{"zhishang", 180}}, {{"zhishang", 5}, {"feeling", 5}}, {{"feeling", -2}}},
       {"低头", Value::object(), {{"feeling", 1}}, nullptr}},
      {"internship_appreciated", "实习", {{"qingshang", 150}},
       {"开心答应", Value::object(), {{"money", 200}, {"feeling", 10}}, nullptr},
       {"委婉拒绝", {{"qingshang", 200}}, {{"money", 500}, {"guanli", 5}}, {{"feeling", -5}}}},
      {"internship_break_plate", "实习", Value::object(),
       {"打扫卫生", {{"tizhi", 1000}}, {{"tired", 1}}, {{"health", -10}}},
       {"安抚客人", {{"qingshang", 150}}, {{"money", 100}, {"qingshang", 2}}, {{"feeling", -5}}}},
      {"actor_praised", "当群演", {{"biaoyan", 100}},
       {"表示感谢", Value::object(), {{"feeling", 5}, {"qingshang", 2}}, nullptr},
       {"虚心求教", {{"biaoyan", 1000}}, {{"biaoyan", 5}}, {{"feeling", -5}}}},
      {"actor_insight", "当群演", Value::object(),
       {"人生如戏", {{"shenmei", 1000}}, {{"feeling", 5}}, {{"feeling", -5}}},
       {"戏如人生", {{"zhishang", 150}}, {{"tizhi", 2}, {"zhishang", 2}}, {{"feeling", 1}}}},
      {"web_message", "上网", {{"zhishang", 80}},
       {"下载", {{"zhishang", 200}}, {{"money", 10}, {"zhishang", 1}}, {{"money", -50}, {"zhishang", 1}}},
       {"不下载", Value::object(), {{"zhishang", 1}}, nullptr}},
      {"web_ad", "上网", {{"zhishang", 80}},
       {"翻阅广告", {{"zhishang", 100}}, {{"zhishang", 2}}, {{"feeling", -2}}},
       {"立刻退出", Value::object(), {{"zhishang", 1}}, nullptr}},
      {"walk_littering", "散步", {{"pinde", 50}},
       {"强硬制止", {{"yongqi", 120}}, {{"pinde", 5}, {"yongqi", 2}}, {{"feeling", -5}}},
       {"捡起", Value::object(), {{"pinde", 2}}, nullptr}},
      {"walk_bbq", "散步", {{"tizhi", 50}},
       {"直直走过", {{"tizhi", 200}}, {{"tizhi", 2}}, {{"money", -50}, {"health", -2}, {"feeling", 3}}},
       {"买买买", Value::object(), {{"feeling", 10}, {"health", -5}, {"money", -50}}, nullptr}},
      {"beauty_card", "美容", {{"meili", 120}},
       {"心动", {{"zhishang", 200}}, {{"meili", 2}, {"feeling", 2}}, {{"money", -1000}, {"feeling", -5}, {"meili", 5}}},
       {"拒绝", Value::object(), {{"zhishang", 1}}, nullptr}},
      {"beauty_package", "美容", {{"meili", 120}},
       {"豪华套餐", {{"zhishang", 180}}, {{"meili", 18}, {"feeling", 5}, {"money", -600}},
        {{"meili", 8}, {"feeling", -5}, {"money", -600}}},
       {"经济套餐", Value::object(), {{"meili", 12}, {"money", -100}, {"feeling", 2}}, nullptr}},
      {"amusement_kid", "游玩", {{"qingshang", 80}},
       {"逗ta玩", Value::object(), {{"feeling", 5}}, nullptr},
       {"笑", Value::object(), {{"feeling", 2}}, nullptr}},
      {"amusement_choice", "游玩", {{"yongqi", 100}},
       {"鬼屋", {{"yongqi", 180}}, {{"yongqi", 5}}, {{"feeling", -10}}},
       {"蹦极", {{"yongqi", 140}}, {{"feeling", 20}, {"yongqi", 5}}, {{"feeling", -5}}}},
      {"work_study_classmate", "兼职", {{"qingshang", 80}},
       {"淡定招呼", Value::object(), {{"feeling", 5}}, nullptr},
       {"热情招呼", {{"qingshang", 120}}, {{"feeling", 10}, {"money", -20}, {"qingshang", 2}},
        {{"feeling", 2}, {"money", -20}, {"qingshang", 1}}}},
      {"work_study_busy", "兼职", {{"guanli", 50}},
       {"熬夜加班", {{"tizhi", 180}}, {{"money", 50}, {"guanli", 1}, {"tired", 2}},
        {{"health", -5}, {"energy", -1}, {"guanli", 1}, {"tired", 3}}},
       {"汇报进度", {{"qingshang", 120}}, {{"guanli", 2}, {"feeling", 5}}, {{"feeling", -5}}}},
      {"shop_sales", "购物", {{"meili", 50}},
       {"生气", Value::object(), {{"feeling", -5}}, nullptr},
       {"不耐烦", {{"pinde", 100}}, {{"feeling", 2}}, {{"feeling", -5}}}},
      {"shop_budget", "购物", {{"shenmei", 80}},
       {"咬牙买下", {{"shenmei", 120}}, {{"money", -2000}, {"feeling", 20}, {"shenmei", 3}, {"meili", 2}},
        {{"money", -2000}, {"health", -10}, {"feeling", -5}, {"shenmei", 1}}},
       {"放弃", {{"zhishang", 120}}, {{"zhishang", 2}, {"money", 0}}, {{"feeling", -5}, {"zhishang", 1}}}},
  };
  return rows;
}

// Works out the money an option needs from the rows alone, as the larger cost of its two outcomes.
// A gain counts as 0: 下载 earns 10 on success but loses 50 on failure, so it needs 50. A null
// failure is skipped.
long long required_money(const OptionRow& option) {
  long long need = 0;
  for (const Value* effects : {&option.success, &option.failure})
    if (effects->is_object()) need = std::max(need, -std::min(0LL, get_int(*effects, "money")));
  return need;
}

class RandomEventTableTest : public testing::CampusGameTest {
 protected:
  RandomEventTableTest() { random = game.install_random_event_manager(std::make_unique<RandomEventManager>(game)); }

  // A student just below or just at every value the option checks, with
  // little left of each resource so that losses reach the floor.
  void stand_at(const Value& check, long long offset) {
    // Every attribute returns to 40 first, so points from an earlier outcome cannot help a later
    // check pass.
    for (const AttrName& a : ALL_ATTRS) global->attrs[std::string(a.key)] = 40;
    // An offset of 0 meets each checked value exactly and -1 misses each by one. For a check of
    // tizhi 120 that means 120 or 119. An option without a check leaves all attributes at 40.
    for (const auto& [key, value] : check.items()) global->attrs[key] = to_int(value) + offset;
    set("money", 30);
    set("energy", 0);
    set("health", 3);
    set("feeling", 4);
    set("tired", 1);
  }

  // Attributes and resources are kept in different places; this lets the tests read either by its
  // key.
  long long value_of(const std::string& key) const {
    return is_attr_key(key) ? get_int(global->attrs, key) : global->other_int(key);
  }

  RandomEventManager* random;
};

TEST_F(RandomEventTableTest, EveryEventMatchesTheDesignTable) {
  const Value& table = random_events_config();
  std::set<std::string> listed;
  for (const EventRow& row : design_table()) {
    // The ids are gathered in a set, so a row entered twice counts once. Every id must also exist
    // in the game's table, and together with the equal sizes at the end this shows that both sides
    // hold the same events.
    listed.insert(row.id);
    ASSERT_TRUE(has(table, row.id)) << row.id;
    const Value& event = table[row.id];
    EXPECT_EQ(get_str(event, "trigger_action"), row.action) << row.id;
    EXPECT_EQ(get(event, "trigger_check"), row.trigger_check) << row.id;
    // An event that leaves out its cost is read as costing 1, so both ways of writing it pass.
    EXPECT_EQ(get_int(event, "cost_energy", 1), 1) << row.id;
    const OptionRow* options[] = {&row.a, &row.b};
    for (int i = 0; i < 2; ++i) {
      const OptionRow& want = *options[i];
      const Value& option = event["options"][i];
      const std::string where = std::string(row.id) + " option " + want.label;
      EXPECT_EQ(get_str(option, "text"), want.label) << where;
      EXPECT_EQ(get(option, "check"), want.check) << where;
      EXPECT_EQ(get(get(option, "success"), "effects"), want.success) << where;
      // For an option that cannot fail, the game's table must repeat the success effects under
      // failure. The rows mark this with null instead of writing the effects twice.
      EXPECT_EQ(get(get(option, "failure"), "effects"), want.failure.is_null() ? want.success : want.failure) << where;
      // Two separate calculations are compared here: the game's from its own entry and the
      // helper's from the row.
      EXPECT_EQ(RandomEventManager::get_option_required_money(option), required_money(want)) << where;
    }
  }
  EXPECT_EQ(listed.size(), table.size()) << "an event of the game is missing from the design table";
}

TEST_F(RandomEventTableTest, BothOutcomesOfEveryOptionApplyTheirEffectsThroughTheFloors) {
  // 13 is odd, so two gaining attributes cannot share it evenly and the rule for the odd point is
  // put to the test.
  constexpr long long TOTAL = 13;  // the outcome's share of attribute points
  for (const EventRow& row : design_table()) {
    const OptionRow* options[] = {&row.a, &row.b};
    for (int i = 0; i < 2; ++i) {
      const OptionRow& option = *options[i];
      for (const bool passes : {true, false}) {
        if (!passes && option.failure.is_null()) continue;  // no check: it cannot fail
        const Value& effects = passes ? option.success : option.failure;
        const std::string where = std::string(row.id) + " " + option.label + (passes ? " success" : " failure");
        // Standing exactly on the checked values must succeed and standing one below must fail,
        // which pins the comparison to "at least".
        stand_at(option.check, passes ? 0 : -1);

        // What the outcome should do: the listed gaining attributes share the
        // total in order (the first ones take the odd points), or 感受 takes it all.
        std::vector<std::string> gaining;
        for (const auto& [key, value] : effects.items())
          if (is_attr_key(key) && to_int(value) > 0) gaining.push_back(key);
        if (gaining.empty()) gaining.push_back("ganshou");
        // The expected values are worked out before the option is processed, because value_of
        // reads the live state. Listed changes go in first, and the gaining attributes are then
        // overwritten with their share of the total. For 站起来听 on success, zhishang goes from 40 to
        // 47 and tizhi from 120 to 126, whatever amounts the row lists.
        Value expected = Value::object();
        for (const auto& [key, value] : effects.items()) expected[key] = value_of(key) + to_int(value);
        // When other attributes take the points, ganshou is expected to stay as it was. The loop
        // below replaces this value only if ganshou is the one that gains.
        if (!has(effects, "ganshou")) expected["ganshou"] = value_of("ganshou");
        const long long n = static_cast<long long>(gaining.size());
        for (long long k = 0; k < n; ++k)
          expected[gaining[k]] = value_of(gaining[k]) + TOTAL / n + (k < TOTAL % n ? 1 : 0);
        // The low starting values make the floors matter: health 3-10 and feeling 4-5 must both
        // end at 0. Money is not in this list on purpose, so a cost of 2000 is expected to leave
        // 30-2000 = -1970.
        for (const char* floored : {"energy", "health", "feeling", "tired"})
          if (has(expected, floored)) expected[floored] = std::max(0LL, to_int(expected[floored]));

        game.rng().script_ints({TOTAL});
        // Processing an option directly applies its cost even when the student cannot pay it. That
        // is what lets the debt cases run here with only 30 in hand.
        random->process_option(row.id, i);
        for (const auto& [key, value] : expected.items()) EXPECT_EQ(value_of(key), to_int(value)) << where << ": " << key;

        const Value& outcome = get(random_events_config()[row.id]["options"][i], passes ? "success" : "failure");
        auto box = last_popup<SimpleMessage>();
        ASSERT_TRUE(box) << where;
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // message begins with the outcome's text and a blank line. The change line after it is not
        // compared.
        EXPECT_EQ(box->text().rfind(get_str(outcome, "text") + "\n\n", 0), 0u) << where << ": " << box->text();
      }
    }
  }
}

// The test above takes its texts from the game's table, so a changed wording would pass there.
// These two events are spelled out in full to catch one, including which text belongs to which
// option and outcome.
TEST_F(RandomEventTableTest, TheTwoWrittenOutRowsKeepTheirTexts) {
  const Value& table = random_events_config();
  const Value& sleep = table["class_sleep"];
  EXPECT_EQ(get_str(sleep, "description"), "老师讲的课非常枯燥，听着听着打起了瞌睡。");
  EXPECT_EQ(get_str(sleep["options"][0]["success"], "text"), "你跟老师说要出去洗把脸精神一下，老师对你的行为及其赞赏。");
  EXPECT_EQ(get_str(sleep["options"][0]["failure"], "text"), "你跟老师说要出去洗把脸，老师觉得你在找借口逃课。");
  EXPECT_EQ(get_str(sleep["options"][1]["success"], "text"), "你选择了站着听讲，精神百倍。");
  EXPECT_EQ(get_str(sleep["options"][1]["failure"], "text"),
            "你选择了站着听讲，但是老师讲课对你来说好像催眠一样，你还是进入了梦乡。");
  const Value& budget = table["shop_budget"];
  EXPECT_EQ(get_str(budget, "description"), "你遇到了一个十分喜欢的首饰，但价格超出了你的预算。");
  EXPECT_EQ(get_str(budget["options"][0]["success"], "text"), "你买下了。");
  EXPECT_EQ(get_str(budget["options"][0]["failure"], "text"), "你咬咬牙买了下来，但很快开始焦虑，接下来的一段时间都过得紧巴巴的。");
  EXPECT_EQ(get_str(budget["options"][1]["success"], "text"), "你放弃了买下，努力攒钱，当你攒够钱后发现你已经不喜欢了。");
  EXPECT_EQ(get_str(budget["options"][1]["failure"], "text"), "你很不舍得。");
}

}  // namespace
}  // namespace veltrano
