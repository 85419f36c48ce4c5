/*
 * Plays the ordinary campus actions (eating, resting, treatment, reading, revising, strolling,
 * hearing opinions, interning, hosting) and checks what they say and cost. A test sets resources,
 * queues the random draws an action will take, presses tiles on the shared grid, then reads back
 * popups and game state. Draws are taken in the order queued, so changing the draw order inside an
 * action shifts the numbers expected here. Popups pile up in the host between steps, which is why
 * many tests empty the list before the next press. Some tests call the dispatcher's parts directly
 * instead of walking the menus.
 */
#include <gtest/gtest.h>

#include "game/campus/location_grid.h"
#include "game/endings/ending_manager.h"
#include "game/events/random_event_manager.h"
#include "game/people/npc_manager.h"
#include "game/meta/achievement_manager.h"
#include "support/campus_game_fixture.h"

namespace veltrano {
namespace {

// The everyday actions, reached through the grid as the player reaches them.
class EverydayActionsTest : public testing::CampusGameTest {
 protected:
  EverydayActionsTest() : grid(game) {
    // The menus must be loaded before the root tiles are shown, because the tiles are built from
    // the menus read last.
    grid.load_locations_and_events();
    grid.show_initial_locations();
  }
  void act(std::initializer_list<const char*> path, const char* action) {
    // Starting again from the root lets a test call act() from whatever menu the previous step
    // left open.
    grid.show_initial_locations();
    // A failed ASSERT returns from this helper alone; the calling test carries on and may report
    // further failures.
    for (const char* step : path) ASSERT_TRUE(grid.press(step)) << step;
    ASSERT_TRUE(grid.press(action)) << action;
  }
  std::string tip_text() {
    auto tip = last_popup<EventTip>();
    // With no EventTip open the result is an empty string, so a comparison fails cleanly instead
    // of dereferencing null.
    return tip ? tip->text() : "";
  }
  ActionDispatcher& actions() { return grid.dispatcher(); }

  LocationGrid grid;
};

TEST_F(EverydayActionsTest, AnExtraMealCheersUpOnceAWeekAndMayGoAboveSevenPoints) {
  // The one draw is the mood gain: 80 + 6 = 86. Energy goes from 7 to 8 and money from 1000 to
  // 800.
  game.rng().script_ints({6});
  set("feeling", 80);
  act({"学校", "食堂"}, "吃饭");
  EXPECT_EQ(res("energy"), 8);
  EXPECT_EQ(res("money"), 800);
  EXPECT_EQ(res("feeling"), 86);
  EXPECT_EQ(tip_text(), "加餐使人快乐，部分状态恢复了！\n行动点+1，金钱-200，心情+6");
  EXPECT_EQ(last_popup<EventTip>()->result_level(), "好");
  // Reading the last popup does not remove it, so without this the meal's tip would turn up in
  // front of the refusal in shown().
  host.opened.clear();

  grid.press("吃饭");
  EXPECT_EQ(shown(), std::vector<std::string>{"吃太多会长胖的，下周再来加餐吧。"});
  // New turn data lifts the weekly limit, so the next press gets as far as the price check, where
  // 199 is one short of 200.
  global->reset_turn_data();
  set("money", 199);
  grid.press("吃饭");
  EXPECT_EQ(shown(), std::vector<std::string>{"金钱不足(需要200)，无法在食堂用餐"});
  EXPECT_EQ(res("energy"), 8);
}

TEST_F(EverydayActionsTest, RestTakesFatigueDownToNothingAtMost) {
  set("tired", 8);
  set("feeling", 50);
  // Fatigue is drawn first, then mood. 8 - 12 stops at 0 although the tip still reports the full
  // 12, and mood becomes 50 + 9 = 59.
  game.rng().script_ints({12, 9});
  act({"学校", "宿舍"}, "休息");
  EXPECT_EQ(res("tired"), 0);
  EXPECT_EQ(res("feeling"), 59);
  EXPECT_EQ(res("energy"), 6);
  EXPECT_EQ(tip_text(), "你休息了一会，状态恢复了不少。\n疲劳-12，心情+9");
  host.opened.clear();
  set("energy", 0);
  grid.press("休息");
  EXPECT_EQ(shown(), std::vector<std::string>{"行动点不足，请进入下周"});
}

TEST_F(EverydayActionsTest, TreatmentCuresOnlyWhenHealthReachesFifty) {
  struct Case {
    const char* name;
    long long health, energy;
    bool sick;
    std::vector<long long> draws;
    const char* told;  // a refusal, or "" for a treatment
    long long health_after;
    bool sick_after;
  };
  // Health 45 counts as ill even with the sick mark written as 0: that row gets past the "not ill"
  // refusals, stops at the missing points and still reads as sick afterwards. The two healing rows
  // sit on either side of the cure, since 40 + 9 = 49 keeps the mark and 40 + 10 = 50 removes it.
  const Case cases[] = {
      {"healthy", 85, 7, false, {}, "你很健康，无需治疗", 85, false},
      {"not ill", 60, 7, false, {}, "你现在没有生病，无需治疗", 60, false},
      {"weak, no points", 45, 0, false, {}, "行动点不足，请进入下周", 45, true},
      {"heals to 49", 40, 7, true, {9, 15}, "", 49, true},
      {"heals to 50", 40, 7, true, {10, 15}, "", 50, false},
      // Sick with a full health bar: still treated, or the mark would never go.
      {"sick at 85", 85, 7, true, {8, 15}, "", 93, false},
  };
  // All cases run in one game, and a treatment changes health, energy, mood and the sick mark, so
  // these are written afresh each round.
  for (const auto& c : cases) {
    set("health", c.health);
    set("energy", c.energy);
    set("is_sick", c.sick ? 1 : 0);
    set("feeling", 100);
    // A treatment draws the health gain first and the mood loss second. Refused rows queue
    // nothing.
    game.rng().script_ints(c.draws);
    act({"学校", "广场"}, "医务室");
    const auto texts = shown();
    // An empty told selects the treatment branch. Only there may draws[0] be read, because the
    // refused rows have an empty list.
    if (*c.told) {
      EXPECT_EQ(texts, std::vector<std::string>{c.told}) << c.name;
      EXPECT_EQ(res("energy"), c.energy) << c.name;
    } else {
      ASSERT_EQ(texts.size(), 1u) << c.name;
      EXPECT_EQ(texts[0], "你接受了治疗，病情有所好转，但药物让你提不起精神。\n健康+" +
                              std::to_string(c.draws[0]) + "，心情-15")
          << c.name;
      EXPECT_EQ(res("energy"), c.energy - 1) << c.name;
      EXPECT_EQ(res("feeling"), 85) << c.name;
    }
    EXPECT_EQ(res("health"), c.health_after) << c.name;
    EXPECT_EQ(global->is_player_sick(), c.sick_after) << c.name;
  }
}

TEST_F(EverydayActionsTest, ReadingOffersOneBookUntilItIsReadThreeTimesAWeek) {
  global->attrs["waiyu"] = 115;  // capped at 120 by the catalogue
  game.rng().script_ints({36});  // 英美文学史
  act({"学校", "图书馆"}, "读书");
  auto question = last_popup<PopTips>();
  ASSERT_TRUE(question);
  EXPECT_EQ(question->text(), "今天可以借的书是《英美文学史》，要不要读呢？");
  // Saying no costs nothing and keeps the offer, so the second question names the same book and
  // energy is still 7.
  question->press_no();
  grid.press("读书");
  EXPECT_EQ(last_popup<PopTips>()->text(), question->text());  // the same book again
  EXPECT_EQ(res("energy"), 7);

  game.rng().script_ints({0, 9, 8, 3});  // the next book, then gain, fatigue, mood
  // 115 + 9 = 124 is cut to 120, while the tip still reports the full gain. The next book is
  // chosen during this same press and kept in the turn data as current_book.
  last_popup<PopTips>()->press_yes();
  EXPECT_EQ(tip_text(), "你沉浸在《英美文学史》的世界中，感觉受益匪浅。\n外语+9，疲劳+8，心情-3");
  EXPECT_EQ(attr("waiyu"), 120);
  EXPECT_EQ(res("energy"), 6);
  EXPECT_EQ(get_str(global->turn_date["current_book"], "name"), "人生的智慧");

  set("is_sick", 1);  // a sick reader takes nothing in, but the read counts
  // With the healthy read before them these two make three, the week's limit. They take energy
  // from 6 to 4 but leave fatigue at the 8 from the first read.
  for (int i = 0; i < 2; ++i) {
    grid.press("读书");
    last_popup<PopTips>()->press_yes();
  }
  EXPECT_EQ(tip_text(), "你状态不佳，看不进去书，在图书馆玩了一天手机。");
  EXPECT_EQ(last_popup<EventTip>()->result_level(), "坏");
  EXPECT_EQ(res("energy"), 4);
  EXPECT_EQ(res("tired"), 8);
  host.opened.clear();
  grid.press("读书");
  EXPECT_EQ(shown(), std::vector<std::string>{"一周只能看3次书，请下周再来。"});

  // Clearing the turn data also clears the count of reads, so the refusal below comes from the
  // missing point and not from the weekly limit.
  global->reset_turn_data();
  set("energy", 0);
  grid.press("读书");
  EXPECT_EQ(shown(), std::vector<std::string>{"行动点不足，读书需要1点精力"});
}

TEST_F(EverydayActionsTest, ReviewLiftsACourseToEightyAtMost) {
  global->course_selection["selected_courses"] = Value::array({"高等数学", "大学英语", "线性代数", "经济学", "体育"});
  // Four courses already stand at 80 or more, which leaves 体育 at 70 as the sole candidate for the
  // course draw.
  global->course_estimated_scores = Value{{"高等数学", 80}, {"大学英语", 90}, {"线性代数", 85}, {"经济学", 80}};
  global->course_estimated_scores["体育"] = 70;
  game.rng().script_reals({0.0});
  // The whole-number draws are course, fatigue, mood and gain, in that order. The gain would make
  // 70 + 30 = 100 and is cut to 80.
  game.rng().script_ints({0, 6, 4, 30});
  act({"学校", "图书馆"}, "复习");
  EXPECT_EQ(global->course_estimated_scores["体育"], 80);
  EXPECT_EQ(tip_text(), "复习了体育，对该课程学习程度提高了。\n疲劳+6，心情-4");
  EXPECT_EQ(res("energy"), 6);
  host.opened.clear();

  grid.press("复习");  // everything is at 80 or more now
  EXPECT_EQ(shown(), std::vector<std::string>{"你对本学期课程已经掌握的很熟练了，无需复习"});
  EXPECT_EQ(res("energy"), 6);

  // A single selected course gets the same answer as no selection, even though that course has a
  // score.
  global->course_selection["selected_courses"] = Value::array({"高等数学"});
  grid.press("复习");
  EXPECT_EQ(shown(), std::vector<std::string>{"本学期还未选课，请使用电脑选课。"});
}

TEST_F(EverydayActionsTest, ACourseWithoutAScoreStartsAtNothing) {
  global->course_selection["selected_courses"] = Value::array({"一", "二", "三", "四", "五"});
  game.rng().script_reals({0.0});
  // Draw 2 picks the third course, and the last draw raises it from a missing score, taken as 0,
  // to 25.
  game.rng().script_ints({2, 5, 3, 25});
  actions().review().handle_review_event();
  // The four courses that were not reviewed get an explicit 0 too, so a review fills in the whole
  // score table.
  EXPECT_EQ(global->course_estimated_scores,
            Value::parse(R"({"一":0,"二":0,"三":25,"四":0,"五":0})"));
}

TEST_F(EverydayActionsTest, EvaluationsSayWhatOthersThink) {
  // The opening bracket has to come out as [lb], or the popup would read [b] as a bold tag instead
  // of showing the name.
  global->player_name = "[b]小满";
  global->attrs["yinyue"] = 90;
  global->attrs["waiyu"] = 90;  // a tie goes to the skill listed first
  struct Case {
    long long reputation;
    Value scores;
    const char* fame;
    const char* study;
  };
  // Reputation 500 still gets the middle remark and 501 the top one. For study, no scores give the
  // poorest remark, 80 with 90 the middle one and 95 the best.
  const Case cases[] = {
      {199, Value::object(), "匿名：感觉没什么特别的，不太了解。", "匿名：学习不怎么样。"},
      {500, {{"a", 80}, {"b", 90}}, "匿名：最近有所耳闻。", "匿名：学习还不错。"},
      {501, {{"a", 95}}, "匿名：[color=#ff0000][lb]b]小满[/color]可是校内大名鼎鼎的人物啊。", "匿名：是个很厉害的人物。"},
  };
  for (const auto& c : cases) {
    set("reputation", c.reputation);
    global->course_estimated_scores = c.scores;
    // The order is fixed: best skill, fame, company, study, prospect. This test sets up no
    // students and no endings, so company and prospect show their fallback remarks.
    const auto remarks = actions().evaluations().generate_evaluations();
    ASSERT_EQ(remarks.size(), 5u);
    EXPECT_EQ(remarks[0], "匿名：听说[color=#ff0000][lb]b]小满[/color]的yinyue技能挺不错的。");
    EXPECT_EQ(remarks[1], c.fame);
    EXPECT_EQ(remarks[2], "匿名：好像是个独行侠。");
    EXPECT_EQ(remarks[3], c.study);
    EXPECT_EQ(remarks[4], "感觉[color=#ff0000][lb]b]小满[/color]应该会做：普通工作……");
  }
}

TEST_F(EverydayActionsTest, EvaluationsComeOneAfterAnotherOnceAWeek) {
  act({"学校", "广场"}, "听取评价");
  for (int i = 0; i < 5; ++i) {
    auto popup = last_popup<EvaluationPopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->next_text(), i < 4 ? "下一条" : "确定");
    // Pressing next opens the following remark. Emptying the list first means last_popup() can
    // find just that new one, and finds none after the fifth.
    host.opened.clear();
    popup->press("next");
  }
  EXPECT_FALSE(last_popup<EvaluationPopup>());
  grid.press("听取评价");
  EXPECT_EQ(shown(), std::vector<std::string>{"每周只能听取一次评价"});
  // Listening is free, so the energy is still 7.
  EXPECT_EQ(res("energy"), 7);
}

TEST_F(EverydayActionsTest, EndingsArePreviewedByCategoryNameOrRank) {
  struct Case {
    Value ending;
    const char* category;
  };
  // A category stored in the ending beats its rank, and a singer's name gives 明星 even at rank 100.
  // By rank alone, 159 is still ordinary, 219 is one band higher, 220 starts the next and 300 is
  // in the top one.
  const Case cases[] = {
      {Value::object(), "普通工作"},
      {{{"name", "独立歌手"}, {"rank", 100}}, "明星"},
      {{{"name", "外交官"}, {"rank", 400}, {"ending_category", "公职"}}, "公职"},
      {{{"name", "程序员"}, {"rank", 159}}, "普通工作"},
      {{{"name", "程序员"}, {"rank", 219}}, "热门职业"},
      {{{"name", "律师"}, {"rank", 220}}, "精英职业"},
      {{{"name", "院士"}, {"rank", 300}}, "顶尖职业"},
  };
  for (const auto& c : cases) EXPECT_EQ(Evaluations::get_ending_preview_category(c.ending), c.category) << c.ending.dump();
}

TEST_F(EverydayActionsTest, TheProspectIsTheEndingTheRunHeadsFor) {
  auto* endings = game.install_ending_manager(std::make_unique<EndingManager>(game));
  // With one ending in the table the prospect can only be that one, and its name gives 明星 despite
  // rank 0.
  endings->endings_data = Value::array({Value{{"name", "驻唱歌手"}, {"rank", 0}}});
  EXPECT_EQ(actions().evaluations().generate_evaluations()[4], "感觉[color=#ff0000]林小满[/color]应该会做：明星……");
}

// A roster of named students, none met yet.
NPCManager& roster_of(Game& game, std::initializer_list<const char*> names) {
  NPCManager* npcs = game.npc_manager();
  // An existing manager is reused, so a second call adds students to the same roster and
  // references from the first call stay valid. The game owns the manager.
  if (!npcs) npcs = game.install_npc_manager(std::make_unique<NPCManager>(game));
  for (const char* name : names) npcs->generate_npc("male").name = name;
  return *npcs;
}

TEST_F(EverydayActionsTest, AStrollMeetsSomeoneHalfTheTime) {
  NPCManager& roster = roster_of(game, {});
  set("tired", 20);
  // Nobody on the roster: always the plain stroll.
  game.rng().script_reals({0.0});
  // Mood gain, then fatigue drop: 20 - 6 = 14.
  game.rng().script_ints({5, 6});
  act({"学校", "广场"}, "闲逛");
  EXPECT_EQ(tip_text(), "你随意逛了逛，没有发生什么特别的事情，回复了少量状态。\n心情+5，疲劳-6");
  EXPECT_EQ(res("tired"), 14);
  EXPECT_EQ(res("energy"), 6);

  roster_of(game, {"周一鸣", "吴桐"});
  // 0.2 falls on the side of a meeting, and the first whole-number draw, 1, picks the second
  // student.
  game.rng().script_reals({0.2});
  game.rng().script_ints({1, 3});
  host.opened.clear();
  grid.press("闲逛");
  EXPECT_EQ(shown(), std::vector<std::string>{"你和吴桐在广场偶遇，顺路一起散了会儿步，好感+5"});
  EXPECT_TRUE(roster.npcs()[1].is_known);
  EXPECT_EQ(roster.npcs()[1].affection, 5);

  set("energy", 0);
  grid.press("闲逛");
  EXPECT_EQ(shown(), std::vector<std::string>{"行动点不足"});
}

TEST_F(EverydayActionsTest, TheEvaluationNamesAPartner) {
  NPCManager& roster = roster_of(game, {"周一鸣", "吴桐"});
  roster.increase_affection(roster.npcs()[0].id, 60);
  roster.increase_affection(roster.npcs()[1].id, 85);
  // Without a partner the remark names the student with the higher affection, 85 against 60.
  EXPECT_EQ(actions().evaluations().generate_evaluations()[2], "匿名：好像和[color=#ff0000]吴桐[/color]走的很近。");
  // A soul mate comes before affection: 周一鸣 is now named although 吴桐 still has the higher value.
  roster.set_soul_mate(roster.npcs()[0].id);
  EXPECT_EQ(actions().evaluations().generate_evaluations()[2],
            "匿名：听说[color=#ff0000]林小满[/color]和[color=#ff0000]周一鸣[/color]现在是公认的一对，真是让人羡慕啊。");
}

TEST_F(EverydayActionsTest, FirstVisitsIntroduceStudentsOnce) {
  NPCManager& roster = roster_of(game, {});
  data->npc_triggers = Value::parse(R"({"first_dorm": {"popup_text": "室友们向你打招呼。"}})");
  // The popups of both visits stay in the list until shown() reads them, so finding one text
  // proves that the second visit was silent.
  for (int i = 0; i < 2; ++i) {
    grid.show_initial_locations();
    grid.press("学校");
    grid.press("宿舍");
  }
  EXPECT_EQ(roster.size(), 50u) << "the dorm makes the roster it needs";
  EXPECT_EQ(roster.get_known_npcs_sorted().size(), 5u);
  EXPECT_TRUE(get_bool(global->npc_triggers_fired, "first_dorm"));
  EXPECT_EQ(shown(), std::vector<std::string>{"室友们向你打招呼。"});
}

class FakeWork : public InternshipWork {
 public:
  // The result is fixed and its text has no money line; the tip's last line is built from changes.
  Value do_internship() override {
    return Value{{"text", "你按部就班地完成了实习任务。\n岗位：前台"}, {"changes", {{"money", 150}}}};
  }
};

TEST_F(EverydayActionsTest, InternshipWorkNeedsAJobAndShowsTheDay) {
  FakeWork work;
  // The context is given the address of a local, so work has to live through the presses below.
  // Without the current job the press would be refused before reaching it.
  grid.context().internship = &work;
  global->internship_data["current_job"] = Value{{"position", "前台"}};
  auto* achievements = game.install_achievement_manager(std::make_unique<AchievementManager>(game));
  act({"办公楼"}, "实习");
  EXPECT_EQ(tip_text(), "你按部就班地完成了实习任务。\n岗位：前台\n金钱+150");
  EXPECT_EQ(achievements->counter("internship_work_count"), 1);  // the work counts for its goals
  EXPECT_EQ(last_popup<EventTip>()->result_level(), "中");
  EXPECT_EQ(res("energy"), 6);
  host.opened.clear();
  set("energy", 0);
  grid.press("实习");
  EXPECT_EQ(shown(), std::vector<std::string>{"行动点不足，实习需要1点精力"});
}

TEST_F(EverydayActionsTest, HostingStartsFromItsEmptyScreenOrSaysThereIsNone) {
  act({"学校", "活动中心"}, "举办活动");
  EXPECT_EQ(shown(), std::vector<std::string>{"暂无正在筹备的活动，请在菜单中查看活动详情。"});
  // Registering a popup under this name is what makes the press open a screen instead of the
  // message above.
  tips->register_popup("hosting_event_setup", [](Game&, const Value&) { return std::make_shared<EventTip>("筹备"); });
  grid.press("举办活动");
  EXPECT_EQ(shown(), std::vector<std::string>{"筹备"});
  // Once an event is in preparation, the same press no longer opens the setup screen, though it is
  // still registered.
  events->hosting_event["stage"] = static_cast<int>(HostingStage::PREPARATION);
  grid.press("举办活动");
  EXPECT_EQ(shown(), std::vector<std::string>{"当前暂无可举办活动"});
}

}  // namespace
}  // namespace veltrano
