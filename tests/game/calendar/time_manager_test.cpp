/*
 * Exercises the calendar service: the year and term derived from a week number, the weekly
 * allowance, diet and club effects, and the step from one week to the next. TimeManager works on
 * state kept in Global and on bounds kept in DataManager, so the tests write those directly, call
 * one operation and read them back. Popups, screens and the tips manager are absent until
 * with_popups() adds them. Work that the service defers runs when a test ticks the scheduler, so
 * several checks depend on whether a tick has happened yet.
 */
#include "game/calendar/time_manager.h"
#include "engine/scratch_dir.h"
#include "game/flows/run_flow.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>

#include "game/core/game.h"
#include "game/data/data_manager.h"
#include "game/messages/tips_manager.h"
#include "game/state/global.h"
#include "support/fakes.h"

namespace veltrano {
namespace {

// The 25 is the fixture's allowance: family 1000 less 800 for the balanced diet, over 8 weeks.
const std::string WEEK_10_MESSAGE = "当前大一下学期，第2周，去除饮食开支，获得零花钱25元，身体状态根据饮食方式发生了细微变化";
const std::string SICK_REMINDER = "你目前处于生病状态，请尽快前往医务室治疗。";

// The calendar over a small run: family 1000, a healthy student, and an
// attributes table chosen per test (the shipped bounds by default).
class TimeManagerTest : public ::testing::Test {
 protected:
  // scratch_ is declared before game, so its path exists when the game is built. The run flow goes
  // in last, once data, global and calendar are in place. No popup or screen host is set here.
  TimeManagerTest() : game(GameOptions{VELTRANO_TEST_ASSETS, scratch_.path(), 7}) {
    data = game.install_data_manager(std::make_unique<DataManager>(game));
    data->attributes_data = Value{{"money", {{"min_value", -999999}, {"max_value", 99999999}}},
                                  {"tizhi", {{"min_value", 0}, {"max_value", 999}}},
                                  {"yundong", {{"min_value", 0}, {"max_value", 999}}}};
    global = game.install_global(std::make_unique<Global>(game));
    global->family = 1000;
    global->attrs = Value{{"tizhi", 50}, {"sheji", 10}, {"yinyue", 10}, {"yundong", 10}};
    global->other_attrs = Value{{"money", 1000}, {"energy", 7}, {"health", 100}, {"feeling", 100},
                                {"reputation", 0}, {"tired", 0},  {"is_sick", 0}};
    tm = game.install_time_manager(std::make_unique<TimeManager>(game));
    install_run_flow(game);
  }

  // Puts the calendar on a week, as loading a run does.
  void go_to_week(int week) {
    global->current_week = week;
    // With this flag set, initialize_time_system() gives no first-week allowance or diet effect,
    // so money and fatigue stay as the test set them.
    global->ui_tips_shown["first_week_allowance_given"] = true;
    tm->initialize_time_system();
    host.opened.clear();  // the week's own opening message, if any
  }
  // The screen matters: the weekly message opens on "main" and is held back on other screens such
  // as "final_summary". Tests that skip this call find the messages in the log instead.
  void with_popups(const std::string& screen = "main") {
    host.set_screen(screen);
    game.set_popup_host(&host);
    game.set_screen_host(&host);
    game.install_tips_manager(std::make_unique<TipsManager>(game));
  }
  long long money() const { return global->other_int("money"); }
  long long res(const char* key) const { return global->other_int(key); }
  // A missing key reads as -1, a value an unbounded attribute can also reach, so absence is
  // checked with has() instead.
  long long attr(const char* key) const { return get_int(global->attrs, key, -1); }

  engine::ScratchDir scratch_{"calendar"};  // the user files of the game
  Game game;
  DataManager* data;
  Global* global;
  TimeManager* tm;
  fakes::FakeHost host;
};

TEST_F(TimeManagerTest, DerivedCalendarAndItsTexts) {
  struct Case {
    int week, year, term, week_in_term;
    const char* semester;
    const char* display;
  };
  // A term has 8 weeks and a year two terms. Week 42 is 41 weeks after the first: 41 / 8 gives 5
  // full terms and 1 week over, hence year 3, term 2, week 2. Week 65 falls in a fifth year, which
  // has no semester name, so the texts turn to the unknown forms.
  const Case cases[] = {
      {1, 1, 1, 1, "大一上", "大一上 第1周"},  {8, 1, 1, 8, "大一上", "大一上 第8周"},
      {9, 1, 2, 1, "大一下", "大一下 第1周"},  {17, 2, 1, 1, "大二上", "大二上 第1周"},
      {42, 3, 2, 2, "大三下", "大三下 第2周"}, {64, 4, 2, 8, "大四下", "大四下 第8周"},
      {65, 5, 1, 1, "未知", "未知时间"},
  };
  for (const auto& c : cases) {
    // The week is set on the service itself, not in Global; update_time_display() then derives
    // year, term and week in term from it.
    tm->current_week = c.week;
    tm->update_time_display();
    EXPECT_EQ(tm->current_year, c.year) << c.week;
    EXPECT_EQ(tm->current_term, c.term) << c.week;
    EXPECT_EQ(tm->week_in_term, c.week_in_term) << c.week;
    EXPECT_EQ(tm->get_semester_name(), c.semester) << c.week;
    EXPECT_EQ(tm->get_time_display_text(), c.display) << c.week;
  }
  // The button locks on the last week, 64, and the answer follows current_week without another
  // update_time_display().
  tm->current_week = 63;
  EXPECT_FALSE(tm->should_lock_next_week_button());
  tm->current_week = 64;
  EXPECT_TRUE(tm->should_lock_next_week_button());
}

TEST_F(TimeManagerTest, AllowanceIsTheFamilyMoneyLessTheDietOverEightWeeks) {
  struct Case {
    long long family;
    const char* diet;
    long long allowance;
  };
  // Each result is (family - diet cost) / 8 in whole numbers: (1500 - 600) / 8 is 112 and (700 -
  // 800) / 8 is -12, where rounding down would give -13. A diet dearer than the family money takes
  // money away.
  const Case cases[] = {
      {1000, "均衡饮食", 25}, {1500, "减肥饮食", 112},  // 112.5 truncated
      {1000, "营养饮食", 0},  {600, "均衡饮食", -25},
      {700, "均衡饮食", -12},  // -12.5 truncated toward zero
      {1000, "烧烤饮食", 25},  // an unknown diet costs 800
  };
  for (const auto& c : cases) {
    global->family = c.family;
    global->other_attrs["money"] = 1000;
    tm->current_diet = c.diet;
    tm->calculate_and_give_allowance();
    EXPECT_EQ(money(), 1000 + c.allowance) << c.family << " " << c.diet;
  }
}

TEST_F(TimeManagerTest, AllowanceIsCappedByTheMoneyRecord) {
  // 1000 + 25 would be 1025, so the record's maximum cuts it to 1010.
  data->attributes_data.edit()["money"] = Value{{"min_value", -999999}, {"max_value", 1010}};
  global->other_attrs["money"] = 1000;
  tm->calculate_and_give_allowance();
  EXPECT_EQ(money(), 1010);

  data->attributes_data.edit().erase("money");  // no record: money has no bound
  global->other_attrs["money"] = 5'000'000;
  tm->calculate_and_give_allowance();
  EXPECT_EQ(money(), 5'000'025);
}

TEST_F(TimeManagerTest, DietEffectsChangeResourcesThroughTheSetterAndTizhiWithinItsRecord) {
  struct Case {
    const char* diet;
    Value tizhi_record;  // null: no record
    long long tizhi_before, tizhi_after;
    long long health_before, health_after;
    long long tired_before, tired_after;
  };
  // The record's presence counts, not just its contents. With none, 1 - 2 goes through as -1; with
  // an empty one the default minimum applies and 6 - 2 = 4 is lifted to 5. A partial record still
  // caps: 50 + 2 = 52 becomes 51. Health and fatigue keep their own limits whatever this record
  // says: 99 + 2 stops at 100, and 3 - 5 stops at 0. An unknown diet changes nothing.
  const Case cases[] = {
      {"减肥饮食", Value{{"min_value", 30}, {"max_value", 999}}, 30, 30, 100, 98, 20, 20},  // stays at min
      {"减肥饮食", Value(), 1, -1, 100, 98, 20, 20},                                     // no record, no bound
      {"减肥饮食", Value::object(), 6, 5, 100, 98, 20, 20},                              // record default min 5
      {"均衡饮食", Value(), 50, 50, 100, 100, 3, 0},                                     // tired never below 0
      {"营养饮食", Value{{"max_value", 51}}, 50, 51, 99, 100, 20, 10},                    // health at family cap
      {"未知饮食", Value(), 50, 50, 100, 100, 20, 20},
  };
  for (const auto& c : cases) {
    if (c.tizhi_record.is_null())
      data->attributes_data.edit().erase("tizhi");
    else
      data->attributes_data.edit()["tizhi"] = c.tizhi_record;
    global->attrs["tizhi"] = c.tizhi_before;
    global->other_attrs["health"] = c.health_before;
    global->other_attrs["tired"] = c.tired_before;
    tm->current_diet = c.diet;
    tm->apply_diet_effects();
    EXPECT_EQ(attr("tizhi"), c.tizhi_after) << c.diet << " " << c.tizhi_record.dump();
    EXPECT_EQ(res("health"), c.health_after) << c.diet;
    EXPECT_EQ(res("tired"), c.tired_after) << c.diet;
  }

  // An attribute the run does not hold is not created.
  global->attrs.erase("tizhi");
  tm->current_diet = "营养饮食";
  tm->apply_diet_effects();
  EXPECT_FALSE(has(global->attrs, "tizhi"));
}

TEST_F(TimeManagerTest, ClubGivesFiveToTenOfItsSkill) {
  struct Case {
    const char* club;
    long long draw;  // scripted draws are clamped into the asked range
    const char* skill;
    long long after;
  };
  // The draw is asked for in the range 5 to 10, so a scripted 1 counts as 5 and gives 15, and a
  // scripted 20 counts as 10 and gives 20. The last club has no skill of its own, and yundong
  // stays at 10.
  const Case cases[] = {
      {"动漫社", 7, "sheji", 17},   {"音乐社", 1, "yinyue", 15},
      {"篮球社", 20, "yundong", 20}, {"围棋社", 7, "yundong", 10},
  };
  for (const auto& c : cases) {
    global->attrs = Value{{"sheji", 10}, {"yinyue", 10}, {"yundong", 10}};
    global->joined_club = c.club;
    game.rng().script_ints({c.draw});
    tm->apply_club_effects();
    EXPECT_EQ(attr(c.skill), c.after) << c.club;
    // Holds for the club without a skill too: the draw is taken before the club is found to give
    // nothing. Moving the draw would shift later random numbers of a seeded run.
    EXPECT_TRUE(game.rng().scripted_empty()) << c.club;
  }

  data->attributes_data.edit()["yundong"] = Value{{"max_value", 100}};
  global->joined_club = "篮球社";
  global->attrs["yundong"] = 98;
  // 98 + 7 would be 105; the record's maximum holds it at 100.
  game.rng().script_ints({7});
  tm->apply_club_effects();
  EXPECT_EQ(attr("yundong"), 100);

  global->joined_club = "";
  game.rng().script_ints({7});
  tm->apply_club_effects();
  EXPECT_EQ(attr("yundong"), 100);
  EXPECT_FALSE(game.rng().scripted_empty());  // no club, no draw
}

TEST_F(TimeManagerTest, DietChoiceAndItsSwitchText) {
  EXPECT_EQ(tm->get_diet_switch_tip_text("营养饮食"),
            "已切换为「营养饮食」。学期饮食支出1000元（影响每周零花钱）。每周属性影响：疲劳-10，健康+2，体质+2。");
  EXPECT_EQ(tm->get_diet_switch_tip_text("减肥饮食"),
            "已切换为「减肥饮食」。学期饮食支出600元（影响每周零花钱）。每周属性影响：健康-2，体质-2。");
  EXPECT_EQ(tm->get_diet_switch_tip_text("火锅"), "");

  tm->set_diet_mode("减肥饮食");
  EXPECT_EQ(tm->get_current_diet(), "减肥饮食");
  EXPECT_EQ(global->diet_mode, "减肥饮食");
  EXPECT_EQ(tm->get_diet_cost(), 600);
  // An unknown diet is refused as a whole: both the service and Global keep the earlier choice,
  // and the two must agree.
  tm->set_diet_mode("火锅");
  EXPECT_EQ(tm->get_current_diet(), "减肥饮食");
  EXPECT_EQ(global->diet_mode, "减肥饮食");
}

TEST_F(TimeManagerTest, StartWaitsOneFrameAtATimeForAPositiveWeek) {
  global->current_week = 0;
  global->diet_mode = "";
  // start() only defers its work. While Global's week is 0 the deferred step puts itself back for
  // the next frame, so one entry stays pending however many ticks pass, and no allowance is given.
  tm->start();
  game.scheduler().tick();
  game.scheduler().tick();
  EXPECT_EQ(game.scheduler().pending_deferred(), 1u);  // re-deferred, not spun within the frame
  EXPECT_EQ(money(), 1000);

  // Week 12 is 11 weeks after the first, one full term and 3 weeks, so it is week 4 of its term.
  // Once the week is positive the step finishes and leaves nothing pending.
  global->current_week = 12;
  global->ui_tips_shown["first_week_allowance_given"] = true;
  game.scheduler().tick();
  EXPECT_EQ(tm->current_week, 12);
  EXPECT_EQ(tm->week_in_term, 4);
  EXPECT_EQ(tm->current_diet, "均衡饮食");  // an empty diet is the balanced one
  EXPECT_TRUE(game.scheduler().idle());
}

TEST_F(TimeManagerTest, DeferredStartDoesNothingOnceTheServiceIsGone) {
  // Week 0 would make a living service defer itself again. An idle scheduler after the tick
  // therefore shows that the pending step noticed its owner was gone and neither touched it nor
  // rescheduled.
  global->current_week = 0;
  tm->start();
  game.install_time_manager(std::make_unique<TimeManager>(game));  // frees the first one
  game.scheduler().tick();
  EXPECT_TRUE(game.scheduler().idle());
}

TEST_F(TimeManagerTest, FirstWeekOfARunGetsOneAllowanceAndOneDietEffect) {
  with_popups("begin");
  global->current_week = 1;
  global->other_attrs["tired"] = 20;
  tm->start();
  // Allowance and diet effect are applied together on this tick: 1000 + 25 money and 20 - 5
  // fatigue. The flag records that, and the later initialize_time_system() relies on it to give
  // neither again.
  game.scheduler().tick();
  EXPECT_EQ(money(), 1025);
  EXPECT_EQ(res("tired"), 15);
  EXPECT_TRUE(get_bool(global->ui_tips_shown, "first_week_allowance_given"));

  host.set_screen("main");
  tm->initialize_time_system();  // the main screen's first opening
  EXPECT_EQ(money(), 1025);
  EXPECT_EQ(res("tired"), 15);
  EXPECT_TRUE(host.opened.empty());  // week 1 has no opening message
}

TEST_F(TimeManagerTest, WeekMessageAfterTheTermSummaryIsShownOnce) {
  with_popups("final_summary");
  global->current_week = 9;
  global->ui_tips_shown["first_week_allowance_given"] = true;
  // Flags are kept per week number, so the one for week 8 does not hold back the message of week
  // 9.
  global->ui_tips_shown["week_8_popup_shown"] = true;
  tm->initialize_time_system();
  EXPECT_TRUE(host.opened.empty());  // not on the main screen

  host.set_screen("main");
  // The first call opens the message and sets week_9_popup_shown; the second finds the flag and
  // opens nothing. The attempt on the summary screen must not have set it, or the message would be
  // lost.
  tm->check_and_show_weekly_popup();
  tm->check_and_show_weekly_popup();  // the main screen opened a second time
  ASSERT_EQ(host.opened.size(), 1u);
  EXPECT_EQ(host.opened[0].popup->text(),
            "当前大一下学期，第1周，去除饮食开支，获得零花钱25元，身体状态根据饮食方式发生了细微变化");
  EXPECT_TRUE(get_bool(global->ui_tips_shown, "week_9_popup_shown"));
}

TEST_F(TimeManagerTest, LastWeekOfEveryTermLeadsToTheTermSummaryNotTheCycle) {
  with_popups();
  for (int week : {8, 16, 64}) {
    host.screen_changes.clear();
    host.set_screen("main");
    global->current_week = week;
    global->other_attrs["money"] = 1000;
    // An energy of 0 and money of 1000 act as markers: the weekly cycle would refill energy to 7
    // and add 25. Both unchanged, with the week itself, shows that the cycle did not run.
    global->other_attrs["energy"] = 0;
    global->course_selection["selected_courses"] = Value{"高等数学"};  // a term without courses expels
    go_to_week(week);
    tm->advance_to_next_week();
    game.scheduler().tick();  // the summary opens at the end of the frame
    EXPECT_EQ(host.screen_changes, std::vector<std::string>{"final_summary"}) << week;
    EXPECT_EQ(tm->current_week, week);
    EXPECT_EQ(global->current_week, week);
    EXPECT_EQ(money(), 1000);
    EXPECT_EQ(res("energy"), 0);
    EXPECT_TRUE(host.opened.empty());
  }
}

TEST_F(TimeManagerTest, WeeklyCycleRunsItsStepsInOrder) {
  with_popups();
  go_to_week(9);
  global->ui_tips_shown["week_9_popup_shown"] = true;
  global->ui_tips_shown["first_main_scene"] = true;
  // Per-week records with values that differ from their reset state, so the checks below can tell
  // that the new week cleared them.
  global->turn_date["is_eat"] = true;
  global->turn_date["read_book_count"] = 2;
  global->other_attrs["energy"] = 0;
  // The balanced diet takes tired from 63 to 58 before the sickness check
  // sees it, so no health is lost; health 45 makes the student sick there,
  // which the opening messages of the same week already report.
  global->other_attrs["tired"] = 63;
  global->other_attrs["health"] = 45;
  int refreshes = 0;
  tm->display_refresh_requested.connect([&] { ++refreshes; });
  std::vector<int> saves;
  tm->week_saved_requested.connect([&](int week) { saves.push_back(week); });

  tm->advance_to_next_week();

  EXPECT_EQ(tm->current_week, 10);
  EXPECT_EQ(global->current_week, 10);
  EXPECT_EQ(tm->week_in_term, 2);
  EXPECT_EQ(money(), 1025);
  EXPECT_EQ(res("tired"), 58);
  EXPECT_EQ(res("health"), 45);
  EXPECT_TRUE(global->is_player_sick());
  EXPECT_EQ(res("energy"), 7);
  EXPECT_EQ(global->turn_date["is_eat"], false);
  EXPECT_EQ(global->turn_date["read_book_count"], 0);
  // Moving on drops the message flag of the week left behind and sets the new week's, while
  // lasting flags such as first_main_scene survive.
  EXPECT_FALSE(has(global->ui_tips_shown, "week_9_popup_shown"));
  EXPECT_TRUE(get_bool(global->ui_tips_shown, "week_10_popup_shown"));
  EXPECT_TRUE(get_bool(global->ui_tips_shown, "first_main_scene"));
  EXPECT_GT(refreshes, 0);

  // A sick student's two messages, the week's message first.
  EXPECT_EQ(host.open_texts(), std::vector<std::string>{WEEK_10_MESSAGE});
  // The reminder waits in a queue: it opens when the message before it is closed, which is why
  // open_texts() holds one entry at a time.
  host.open_popups()[0]->press("close");
  EXPECT_EQ(host.open_texts(), std::vector<std::string>{SICK_REMINDER});

  // The save is requested one frame later.
  EXPECT_TRUE(saves.empty());
  game.scheduler().tick();
  EXPECT_EQ(saves, std::vector<int>{10});
}

TEST_F(TimeManagerTest, TheWeekTellsWhyHealthChangedAndWarnsBeforeASicknessDropout) {
  with_popups();
  struct Case {
    const char* label;
    long long tired, feeling;
    bool treated;
    int sick_week_ends;
    const char* note;  // the line after the week's message, "" for none
    bool warned;
  };
  // The balanced diet takes 5 fatigue before the check and adds 1 mood.
  const Case cases[] = {
      {"tired", 80, 90, false, 0, "你太累了，健康-", false},
      {"unhappy", 0, 30, false, 0, "你心情低落，健康-", false},
      {"both", 80, 30, false, 0, "你又累又不开心，健康-", false},
      {"treated", 0, 90, true, 0, "上周的治疗起了作用，身体在慢慢恢复。", false},
      {"nothing to tell", 0, 90, false, 0, "", false},
      {"one more sick week end drops out", 0, 90, false, 2, "", true},
      {"two more to go", 0, 90, false, 1, "", false},
  };
  for (const Case& c : cases) {
    go_to_week(2);
    global->other_attrs["tired"] = c.tired;
    global->other_attrs["feeling"] = c.feeling;
    // 40 is low enough to stay sick through the coming check, so the count of sick weeks goes on;
    // 90 keeps the other cases healthy.
    global->other_attrs["health"] = c.sick_week_ends > 0 ? 40 : 90;
    global->set_player_sick(c.sick_week_ends > 0);
    // advance_to_next_week() counts the week being ended, so the start value is one less than the
    // count the case wants.
    global->consecutive_sickness_weeks = c.sick_week_ends - (c.sick_week_ends > 0 ? 1 : 0);
    if (c.treated) global->note_treatment();
    tm->advance_to_next_week();
    game.scheduler().run_until_idle();
    // The message boxes in order, each closed to see the next.
    auto open_box = [&]() -> std::shared_ptr<engine::PopupModel> {
      for (auto& popup : host.open_popups())
        if (popup->name() == "simple_message") return popup;
      return nullptr;
    };
    std::vector<std::string> boxes;
    // Closing a box lets the next queued one open, so the loop collects the whole queue in order.
    // Floating tips are passed over by open_box() and read separately below.
    for (auto box = open_box(); box; box = open_box()) {
      boxes.push_back(box->text());
      box->press("close");
    }
    ASSERT_FALSE(boxes.empty()) << c.label;
    // boxes[0] is the week's own message. The note is matched as a prefix, since the amount of
    // health lost follows the text given in the case.
    const bool has_note = *c.note != 0 && boxes.size() > 1 && boxes[1].rfind(c.note, 0) == 0;
    EXPECT_EQ(has_note, *c.note != 0) << c.label << ": " << (boxes.size() > 1 ? boxes[1] : "");
    const std::vector<std::string> floats = host.texts_of("float_tips");
    const bool warned = std::find(floats.begin(), floats.end(), "再病一周就要因病退学了，快去医务室！") != floats.end();
    EXPECT_EQ(warned, c.warned) << c.label;
    host.opened.clear();
  }
}

TEST_F(TimeManagerTest, NutritiousDietCanKeepAStudentFromFallingSick) {
  go_to_week(3);
  tm->set_diet_mode("营养饮食");
  global->other_attrs["health"] = 49;  // +2 before the check
  // The diet must act before the sickness check: 49 + 2 = 51 is what the check sees.
  tm->advance_to_next_week();
  EXPECT_EQ(res("health"), 51);
  EXPECT_FALSE(global->is_player_sick());
}

TEST_F(TimeManagerTest, DismissalMessageShowsAtOnceAboveTheWeekMessage) {
  with_popups();
  go_to_week(2);
  // A one-time request: the new week shows the message and sets the flag back to false, so it does
  // not return next week. Unlike the sickness reminder, it does not wait for the week's message to
  // close, and both are open together.
  global->internship_data["show_fired_popup"] = true;
  tm->advance_to_next_week();
  const std::vector<std::string> expected{
      "当前大一上学期，第3周，去除饮食开支，获得零花钱25元，身体状态根据饮食方式发生了细微变化",
      "由于你连续3周未完成至少1次实习任务，已被公司辞退。\n当前没有实习工作，请通过电脑重新投递简历。"};
  EXPECT_EQ(host.open_texts(), expected);
  EXPECT_EQ(global->internship_data["show_fired_popup"], false);
}

TEST_F(TimeManagerTest, WithoutPopupsOrSaveServiceTheWeekIsOnlyLogged) {
  engine::LogCapture log(game.log());
  go_to_week(9);
  global->other_attrs["is_sick"] = 1;
  // Full health does not cure by itself: is_sick stays set, and the reminder is still due.
  global->other_attrs["health"] = 100;
  tm->advance_to_next_week();
  // The save request is deferred by a frame, so its log line appears after this tick.
  game.scheduler().tick();
  EXPECT_TRUE(log.contains(WEEK_10_MESSAGE));
  EXPECT_TRUE(log.contains(SICK_REMINDER));
  EXPECT_TRUE(log.contains("第10周存档"));
  EXPECT_EQ(res("energy"), 7);
  EXPECT_TRUE(log.errors().empty());
}

TEST_F(TimeManagerTest, TermEndWithoutAScreenHostChangesNothingAndLogsNoError) {
  engine::LogCapture log(game.log());
  global->course_selection["selected_courses"] = Value{"高等数学"};
  go_to_week(8);
  // The last week of a term asks for the summary screen. With no host to show it, the week must
  // stay at 8 instead of slipping into the next term.
  tm->advance_to_next_week();
  game.scheduler().tick();
  EXPECT_EQ(tm->current_week, 8);
  EXPECT_TRUE(log.errors().empty());
}

}  // namespace
}  // namespace veltrano
