/*
 * Covers what a player can do with a known student: dates, gifts, confessions and break-ups, and
 * the list and detail screens that lead to them. RelationshipActions does the work on the roster,
 * and each test checks its outcome through the message shown, the player's resources, the
 * student's affection and the week's limits. A confession finishes only when its messages have
 * closed, so these tests tap or close popups before looking for the soul mate. Draws are scripted
 * in the order the action takes them, so changing that order breaks the expected numbers.
 */
#include <gtest/gtest.h>

#include "game/people/npc_screens.h"
#include "game/people/personality.h"
#include "game/people/people_fixture.h"

namespace veltrano {
namespace {

class RelationshipTest : public testing::PeopleTest {
 protected:
  // The small event table has one good date with a gain, a loss and a resource, and an empty bad
  // list for the case where no event can be found.
  RelationshipTest() : actions(game) {
    npcs->generate_initial_npcs();
    data->dating_events = Value::parse(R"({
      "good": [{"event_text": "你们一起看了日落。", "attribute_effects": {"zhishang": 8, "ganshou": -1, "money": 5}}],
      "medium": [{"event_text": "你们一起吃了饭。", "attribute_effects": {"meili": 0}}],
      "bad": []})");
  }
  // Reuses the first student of the roster, so calling it twice gives the same person with new
  // affection.
  NPCData& student(long long affection, const char* personality = "温柔治愈型") {
    NPCData& npc = known(affection);
    npc.personality = personality;
    return npc;
  }
  // Closes the open message boxes as the player's taps would.
  void tap_messages() {
    // Closing one message can open the next, which isn't in the list being walked. Repeating the
    // pass reaches those as well; popups of other kinds are left alone.
    for (int i = 0; i < 4; ++i)
      for (const auto& popup : host.open_popups())
        if (auto box = std::dynamic_pointer_cast<SimpleMessage>(popup)) box->tap();
  }
  // Anything but a single message comes back as a count such as (2 texts), so a failed comparison
  // also reveals a missing or extra message. Like shown(), it uses the messages up.
  std::string only_shown() {
    const auto texts = shown();
    return texts.size() == 1 ? texts[0] : "(" + std::to_string(texts.size()) + " texts)";
  }

  RelationshipActions actions;
};

TEST_F(RelationshipTest, ARefusedDateSpendsNothing) {
  struct Case {
    long long affection, energy;
    bool dated_already;
    const char* tip;
  };
  // Each row breaks one rule only. Affection 20 is just too low, as the tests below date at 21.
  for (const Case& c : {Case{50, 7, true, "本周已经约会过了"}, Case{20, 7, false, "好感度太低，无法约会"},
                        Case{50, 0, false, "行动点不足"}}) {
    // The rows share one student, so the date marked in the first would otherwise refuse the
    // others for the wrong reason.
    npcs->reset_weekly_records();
    NPCData& npc = student(c.affection);
    if (c.dated_already) npcs->mark_dated_this_week(npc.id);
    set("energy", c.energy);
    EXPECT_FALSE(actions.date(npc.id));
    EXPECT_EQ(only_shown(), c.tip);
    EXPECT_EQ(res("energy"), c.energy);
    EXPECT_EQ(npc.affection, c.affection);
  }
  // An empty class of dating events, or no events at all, costs nothing either.
  NPCData& npc = student(21);
  set("energy", 7);
  set("feeling", 0);
  game.rng().script_reals({0.9});  // a bad date, and there is none
  EXPECT_FALSE(actions.date(npc.id));
  EXPECT_EQ(only_shown(), "约会事件暂不可用");
  EXPECT_EQ(res("energy"), 7);
  EXPECT_FALSE(npcs->has_dated_this_week(npc.id));
}

TEST_F(RelationshipTest, ADateChangesTheAttributesByBandsAndReportsThem) {
  NPCData& npc = student(21);
  game.rng().script_reals({0.1});          // good
  game.rng().script_ints({0, 7, 8, 2, 4});  // the event, affection, then 8 → 8, −1 → −2, money's draw
  ASSERT_TRUE(actions.date(npc.id));
  EXPECT_EQ(only_shown(), "你们一起看了日落。\n智商+8，感受-2");
  // Attributes start at 50, so +8 gives 58 and -2 gives 48.
  EXPECT_EQ(attr("zhishang"), 58);
  EXPECT_EQ(attr("ganshou"), 48);
  EXPECT_EQ(res("money"), 1000) << "resources named by a date are not changed";
  EXPECT_EQ(res("energy"), 6);
  // The second scripted number is the affection gained: 21 + 7 = 28.
  EXPECT_EQ(npc.affection, 28);
  EXPECT_TRUE(npcs->has_dated_this_week(npc.id));

  EXPECT_EQ(actions.applied_change(0), 0);
  // These draws are not scripted, so only the band is checked: from 5 up to just below 8 the
  // change is 3 to 5, and above 0 but below 5 it is 1 or 2.
  for (double v : {5.0, 7.9}) {
    const long long change = actions.applied_change(v);
    EXPECT_GE(change, 3);
    EXPECT_LE(change, 5);
  }
  for (double v : {0.5, 4.9}) {
    const long long change = actions.applied_change(v);
    EXPECT_GE(change, 1);
    EXPECT_LE(change, 2);
  }
}

TEST_F(RelationshipTest, GiftSettingsReadBothFormsTheOlderKeysAndSwapReversedRanges) {
  struct Case {
    const char* config;
    GiftSettings expected;
  };
  // A setting may be a plain number or an object with a value. In the second row the older
  // gift_cost fills the minimum and the maximum keeps its default of 200. In the third the newer
  // minimum of 120 wins over 150, and as the maximum of 90 lies below it, the two are exchanged.
  const Case cases[] = {
      {"{}", GiftSettings{}},
      {R"({"gift_cost": 150, "affection_gift_increase": {"value": 4}})", GiftSettings{150, 200, 4, 8, 100, 300}},
      {R"({"gift_cost_min": {"value": 120}, "gift_cost": 150, "gift_cost_max": 90,
           "gift_return_min": 50, "gift_return_max": {"value": 60}})",
       GiftSettings{90, 120, 3, 8, 50, 60}},
  };
  for (const Case& c : cases) {
    data->npc_config = Value::parse(c.config);
    const GiftSettings s = GiftSettings::from_catalogue(game);
    EXPECT_EQ(std::vector<long long>({s.cost_min, s.cost_max, s.gain_min, s.gain_max, s.return_min, s.return_max}),
              std::vector<long long>({c.expected.cost_min, c.expected.cost_max, c.expected.gain_min,
                                      c.expected.gain_max, c.expected.return_min, c.expected.return_max}))
        << c.config;
  }
}

TEST_F(RelationshipTest, AGiftMayBeAnsweredWithOneInReturnAtHalfChanceFromAffectionHundred) {
  NPCData& npc = student(120);
  npc.name = "林[b]";
  // In order: the price, the affection gained, the wording, then the value and wording of the
  // return gift. Money goes 1000 - 150 + 200 = 1050.
  game.rng().script_ints({150, 5, 0, 200, 1});
  // Just under one half, so a gift comes back. The second student's 0.5 does not count as under,
  // and no return is given.
  game.rng().script_reals({0.49});
  ASSERT_TRUE(actions.give_gift(npc.id));
  EXPECT_EQ(only_shown(),
            "林[lb]b]收下了你的礼物。TA接过礼物，眼神明显柔和了些：“谢谢你。”\n"
            "林[lb]b]回赠了你一份礼物。TA想了想，递给你一份回礼：“这个给你。”\n金钱-150 金钱+200 好感+5");
  EXPECT_EQ(res("money"), 1050);
  EXPECT_EQ(npc.affection, 125);

  EXPECT_FALSE(actions.give_gift(npc.id));
  EXPECT_EQ(only_shown(), "这周已经送过礼物了");

  NPCData& second = known(120, 1);
  // Without a return gift only price, affection and wording are drawn, so three numbers are
  // enough.
  game.rng().script_ints({100, 3, 4});
  game.rng().script_reals({0.5});
  ASSERT_TRUE(actions.give_gift(second.id));
  EXPECT_EQ(only_shown(), std::string("") + second.name + "收下了你的礼物。TA看起来心情不错：“今天运气真好。”\n金钱-100 好感+3");
  EXPECT_EQ(res("money"), 950);

  NPCData& third = known(0, 2);
  set("money", 99);
  // The price is drawn before the money is checked. At 100 it is one more than the player has, and
  // the refusal leaves both the money and the week's gift unused.
  game.rng().script_ints({100});
  EXPECT_FALSE(actions.give_gift(third.id));
  EXPECT_EQ(only_shown(), "金钱不足");
  EXPECT_EQ(res("money"), 99);
  EXPECT_FALSE(npcs->has_gifted_this_week(third.id));
}

TEST_F(RelationshipTest, EachPersonalityAnswersAConfessionInItsOwnWords) {
  for (const Personality& p : PERSONALITIES) {
    npcs->generate_initial_npcs();
    NPCData& npc = student(70, std::string(p.name).c_str());
    const std::string id = npc.id;
    bool settled = false;
    // Success needs a draw below affection / 100: 0.69 is under 0.70 and succeeds, while the 0.75
    // used further down is not under 0.75 and fails.
    game.rng().script_reals({0.69});
    actions.confess_or_break_up(id, [&] { settled = true; });
    EXPECT_TRUE(npcs->has_confessed_this_week()) << "used at once, before the messages are read";
    // The confession is used already, but the callback and the soul mate wait until the messages
    // are read.
    EXPECT_FALSE(settled);
    EXPECT_EQ(npcs->soul_mate_id(), "");
    EXPECT_EQ(host.open_texts(), std::vector<std::string>{RelationshipActions::CONFESSION_OPENING});
    tap_messages();
    EXPECT_EQ(host.texts_of("simple_message").back(), p.confess_success);
    EXPECT_TRUE(settled);
    EXPECT_EQ(npcs->soul_mate_id(), id);
    EXPECT_TRUE(npcs->get_npc(id)->is_soul_mate);
    host.opened.clear();

    // A new roster also drops the soul mate and the used confession from the success above; with
    // either still in place the next confession would be refused before its draw.
    npcs->generate_initial_npcs();
    NPCData& shy = student(75, std::string(p.name).c_str());
    game.rng().script_reals({0.75});
    actions.confess_or_break_up(shy.id, [] {});
    EXPECT_EQ(only_shown(), p.confess_fail);
    // A refusal costs 10 affection, 75 to 65. That is too little to ask again, which the third
    // attempt shows once the weekly limit is out of the way.
    EXPECT_EQ(shy.affection, 65);
    actions.confess_or_break_up(shy.id, [] {});
    EXPECT_EQ(only_shown(), "请下周再来");
    npcs->reset_weekly_records();
    actions.confess_or_break_up(shy.id, [] {});
    EXPECT_EQ(only_shown(), "你们的关系还不够亲密，再多相处增进好感吧。");
    EXPECT_FALSE(npcs->has_confessed_this_week()) << "a confession refused for affection does not use the week";
  }
}

TEST_F(RelationshipTest, BreakingUpAsksFirstClearsTheAffectionAndUsesTheWeek) {
  NPCData& mate = student(90, "成熟稳重型");
  npcs->set_soul_mate(mate.id);
  NPCData& other = known(90, 1);
  actions.confess_or_break_up(other.id, [] {});
  EXPECT_EQ(only_shown(), "你已有亲密伴侣，不能再向其他人表白。");

  actions.confess_or_break_up(mate.id, [] {});
  auto question = last_popup<PopTips>();
  ASSERT_TRUE(question);
  EXPECT_EQ(question->text(), RelationshipActions::BREAKUP_QUESTION);
  EXPECT_EQ(question->yes_text(), "确定解除");
  EXPECT_EQ(question->no_text(), "我再想想");
  // Answering no has to leave everything as it was, including the week's confession, so that the
  // player can ask again at once.
  question->press_no();
  EXPECT_EQ(npcs->soul_mate_id(), mate.id);
  EXPECT_FALSE(npcs->has_confessed_this_week());
  host.opened.clear();

  actions.confess_or_break_up(mate.id, [] {});
  last_popup<PopTips>()->press_yes();
  EXPECT_EQ(host.texts_of("simple_message"), std::vector<std::string>{std::string(personality_texts("成熟稳重型").breakup)});
  host.opened.clear();
  // Affection drops from 90 to 0, so from here on only the is_known flag keeps this student in the
  // list of known ones.
  EXPECT_EQ(mate.affection, 0);
  EXPECT_FALSE(mate.is_soul_mate);
  EXPECT_TRUE(mate.is_known) << "a former soul mate stays known";
  EXPECT_EQ(npcs->get_known_npcs_sorted().size(), 2u);
  // There is no partner any more, so this refusal comes from the week that the break-up used.
  actions.confess_or_break_up(other.id, [] {});
  EXPECT_EQ(only_shown(), "请下周再来");
}

// --- the screens ------------------------------------------------------------------------

TEST_F(RelationshipTest, TheListShowsKnownStudentsByAffectionAndOpensTheirDetail) {
  NpcRelationship empty(game);
  EXPECT_TRUE(empty.empty_visible());
  // The student with less affection comes earlier in the roster, so a list in plain roster order
  // would fail the check below.
  known(30, 3);
  known(60, 7);
  NpcRelationship list(game);
  ASSERT_EQ(list.students().size(), 2u);
  EXPECT_EQ(list.students()[0].id, npcs->npcs()[7].id);
  EXPECT_EQ(list.students()[0].affection_colour, affection_colour(60));
  EXPECT_EQ(list.strip().week_text, "第1周");

  EXPECT_FALSE(list.press(NpcRelationship::STUDENT_PREFIX + npcs->npcs()[5].id)) << "a student not met has no tile";
  EXPECT_FALSE(list.press(std::string(NpcRelationship::STUDENT_PREFIX) + "nobody"));
  ASSERT_TRUE(list.press(NpcRelationship::STUDENT_PREFIX + npcs->npcs()[3].id));
  auto detail = last_popup<NpcDetail>();
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->student().id, npcs->npcs()[3].id);
  // Raised from 30 to 90 while the detail is open, which puts this student ahead of the one at 60
  // once the list is rebuilt.
  npcs->get_npc(npcs->npcs()[3].id)->affection = 90;
  detail->press("back");
  EXPECT_TRUE(detail->is_closed());
  EXPECT_EQ(list.students()[0].id, npcs->npcs()[3].id) << "the list is rebuilt when the detail closes";
}

TEST_F(RelationshipTest, TheDetailTurnsItsConfessionButtonIntoABreakUpOnceTheConfessionIsRead) {
  NPCData& npc = student(100);
  npc.gender = "female";
  // The detail screen takes its student from this id, so it has to be set before the screen is
  // built.
  global->set_current_viewing_npc_id(npc.id);
  NpcDetail detail(game);
  EXPECT_STREQ(detail.confess_label(), "表达心意");
  EXPECT_EQ(detail.soul_mate_text(), "");
  EXPECT_FALSE(detail.specialty_text().empty());

  game.rng().script_reals({0.5});
  detail.press("confess");
  EXPECT_TRUE(detail.confession_in_progress());
  EXPECT_FALSE(detail.press("confess")) << "a confession under way takes no second press";
  tap_messages();
  EXPECT_FALSE(detail.confession_in_progress());
  EXPECT_STREQ(detail.confess_label(), "解除关系");
  EXPECT_EQ(detail.soul_mate_text(), "她现在是你的灵魂伴侣");

  // An id that matches nobody still gives a working screen, but with nothing to do except go back.
  global->set_current_viewing_npc_id("nobody");
  NpcDetail missing(game);
  EXPECT_EQ(missing.controls(), std::vector<std::string>{"back"});
}

TEST_F(RelationshipTest, AConfessionCompletesWhenItsMessagesCloseWithTheirScreen) {
  NPCData& npc = student(100);
  global->set_current_viewing_npc_id(npc.id);
  auto detail = std::make_unique<NpcDetail>(game);
  // No draw is scripted here: affection 100 makes success certain enough for the test to rely on.
  detail->press("confess");
  // The screen goes first and its messages after it, so finishing the confession must not depend
  // on the screen still being there.
  detail.reset();
  for (const auto& popup : host.open_popups()) popup->close();  // freed with the screen, never tapped
  EXPECT_EQ(npcs->soul_mate_id(), npc.id);
}

TEST_F(RelationshipTest, InvitingWithoutAnEventBeingPreparedSaysSo) {
  NPCData& npc = student(50);
  global->set_current_viewing_npc_id(npc.id);
  NpcDetail detail(game);
  detail.press("invite");
  EXPECT_EQ(only_shown(), "当前没有正在筹备中的活动");
}

}  // namespace
}  // namespace veltrano
