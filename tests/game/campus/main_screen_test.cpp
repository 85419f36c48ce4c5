/*
 * Opens the main screen on the shipped content and checks its display, its first-time setup and
 * the step to the next week. The fixture installs the managers, then registers the screen by name
 * so that the host builds it as the game would. Setup runs over scheduler ticks, so tests must
 * advance frames before reading results. What has already been shown or paid is kept in the global
 * state and not in the screen, which is why reopening it must repeat nothing. A variant without a
 * calendar covers the fallback path.
 */
#include "game/campus/main_screen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/headless_host.h"
#include "engine/scratch_dir.h"
#include "game/calendar/time_manager.h"
#include "game/core/game.h"
#include "game/data/data_manager.h"
#include "game/data/game_data.h"
#include "game/events/random_event_manager.h"
#include "game/events/random_event_table.h"
#include "game/flows/run_flow.h"
#include "game/messages/tips_manager.h"
#include "game/state/global.h"

namespace veltrano {
namespace {

// Only the start is fixed here. The checks use rfind(text, 0) == 0, which is true when the message
// begins with that text.
const char* WEEK_2_MESSAGE_START = "当前大一上学期，第2周";

// A new run on the shipped content, with the screen host making the main
// screen by name.
class MainScreenTest : public ::testing::Test {
 protected:
  // With false, no TimeManager is installed and time stays null, so tests in that variant must not
  // use it.
  explicit MainScreenTest(bool with_calendar = true)
      : game(GameOptions{VELTRANO_TEST_ASSETS, dir.path(), 11}) {
    // The content is loaded before the global state is created and the new save made on top of it.
    game.install_data_manager(std::make_unique<DataManager>(game))->load_all_data();
    game.install_game_data(std::make_unique<GameData>(game));
    global = game.install_global(std::make_unique<Global>(game));
    global->create_new_save();
    global->player_name = "林小雨";
    if (with_calendar) time = game.install_time_manager(std::make_unique<TimeManager>(game));
    install_run_flow(game);
    tips = game.install_tips_manager(std::make_unique<TipsManager>(game));
    game.screens().add("main", [](Game& g) { return std::make_unique<MainScreen>(g); });
    // The host knows screens by name alone; this hands the name to the registry filled on the line
    // before.
    host.set_screen_factory([this](const std::string& name) { return game.screens().make(game, name); });
    game.set_popup_host(&host);
    game.set_screen_host(&host);
  }
  MainScreen& open_main() {
    host.change_screen("main");
    // The setup does not finish inside change_screen(), so two ticks are needed before ready() can
    // be true.
    frames(2);
    return *dynamic_cast<MainScreen*>(host.current_model());
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) game.scheduler().tick();
  }
  // Texts of message boxes and confirmations opened since the last call.
  std::vector<std::string> shown() {
    std::vector<std::string> out;
    for (auto& p : host.history())
      if (p->name() != "float_tips") out.push_back(p->text());
    // Clearing the history makes each call return just what was opened since the one before. Float
    // tips are dropped from the result but cleared as well.
    host.clear_history();
    return out;
  }
  // The loop ends when no popup is left, so it relies on each one going away when close is
  // pressed.
  void close_all() {
    while (auto top = host.top_popup()) top->press("close");
  }

  // The order of these members matters: game is built from dir.path(), so dir must come first, and
  // since destruction runs backwards it also outlives the game.
  engine::ScratchDir dir{"main"};
  Game game;
  engine::HeadlessHost host;
  Global* global;
  TimeManager* time = nullptr;
  TipsManager* tips;
};

TEST_F(MainScreenTest, TheFirstOpeningShowsTheHelpPaysWeekOneOnceAndNoWeeklyMessage) {
  // Read before opening, because the first opening itself pays the allowance of week one.
  const long long start_money = global->other_int("money");
  MainScreen& screen = open_main();
  EXPECT_TRUE(screen.ready());
  EXPECT_TRUE(screen.help_visible());
  EXPECT_TRUE(get_bool(global->ui_tips_shown, "first_main_scene"));
  EXPECT_TRUE(get_bool(global->ui_tips_shown, "time_system_initialized"));
  EXPECT_EQ(global->other_int("money"), start_money + time->weekly_allowance());
  EXPECT_EQ(screen.money(), global->other_int("money"));
  EXPECT_EQ(screen.calendar_text(), "大一上");
  EXPECT_EQ(screen.week_text(), "第1周");
  EXPECT_EQ(screen.player_name(), global->player_name);
  EXPECT_EQ(screen.energy(), 7);
  EXPECT_EQ(screen.mood().max, global->family_feeling_max);
  EXPECT_EQ(screen.health().max, global->family_health_max);
  EXPECT_TRUE(shown().empty());
  EXPECT_TRUE(game.user_files().exists("game_save"));  // the run's first save

  screen.press("player_tips");
  EXPECT_FALSE(screen.help_visible());
  screen.press("tip");
  EXPECT_TRUE(screen.help_visible());

  // Coming back in the same week: no help, no second allowance, no message.
  MainScreen& again = open_main();
  // The flags set by the first opening are still in the global state, so a second opening finds
  // the help and the payment already done.
  EXPECT_FALSE(again.help_visible());
  EXPECT_EQ(global->other_int("money"), start_money + time->weekly_allowance());
  EXPECT_TRUE(shown().empty());
}

TEST_F(MainScreenTest, NextWeekAsksOnlyWhileActionPointsAreLeft) {
  MainScreen& screen = open_main();
  screen.press("next_week");
  ASSERT_EQ(shown(), std::vector<std::string>{MainScreen::UNUSED_ENERGY_QUESTION});
  auto question = std::dynamic_pointer_cast<PopTips>(host.top_popup());
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->yes_text(), "进入下周");
  EXPECT_EQ(question->no_text(), "取消");
  // Refusing must leave the week alone, even after further ticks.
  question->press_no();
  frames(2);
  EXPECT_EQ(global->current_week, 1);

  screen.press("next_week");
  host.top_popup()->press("yes");
  frames(2);
  EXPECT_EQ(global->current_week, 2);
  EXPECT_EQ(screen.week_text(), "第2周");
  const auto texts = shown();
  // The question is asked again, so it comes first in the list and the message of week 2 second.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].rfind(WEEK_2_MESSAGE_START, 0), 0u) << texts[1];

  close_all();
  // With no points left there is nothing to warn about, and the press moves straight on to week 3.
  global->set_other_attr("energy", 0);
  screen.press("next_week");
  frames(2);
  EXPECT_EQ(global->current_week, 3);
  const auto week3 = shown();
  ASSERT_EQ(week3.size(), 1u);  // no question, only the week's message
  EXPECT_EQ(week3[0].rfind("当前大一上学期，第3周", 0), 0u);
}

TEST_F(MainScreenTest, TheWeeksMessageIsShownOnceWhenTheScreenOpens) {
  // A run loaded in week 5 whose message was never shown.
  global->current_week = 5;
  // Both flags mark the first-time steps as done, so the week's message is the one popup this
  // opening can bring.
  global->ui_tips_shown["time_system_initialized"] = true;
  global->ui_tips_shown["first_main_scene"] = true;
  open_main();
  const auto first = shown();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].rfind("当前大一上学期，第5周", 0), 0u);
  close_all();
  open_main();
  EXPECT_TRUE(shown().empty());
}

TEST_F(MainScreenTest, ALoadedRunBringsTheCalendarInLineWithTheStoredWeek) {
  global->current_week = 10;
  global->diet_mode = "营养饮食";
  global->ui_tips_shown["time_system_initialized"] = true;
  // The calendar is put out of step, 3 against 10, to show that the stored week wins and the
  // calendar is corrected.
  time->current_week = 3;
  MainScreen& screen = open_main();
  EXPECT_EQ(time->current_week, 10);
  EXPECT_EQ(time->current_diet, "营养饮食");
  EXPECT_EQ(screen.calendar_text(), "大一下");
  // The display counts weeks within the term: overall week 10 is week 2 of the second term, so the
  // first term takes 8 weeks.
  EXPECT_EQ(screen.week_text(), "第2周");
}

TEST_F(MainScreenTest, TheBodyFollowsTheStudentsSexAndThePortraitOpensTheCharacterPanel) {
  const std::pair<const char*, const char*> cases[] = {{"女", "g_body"}, {"男", "b_body"}};
  for (auto [sex, body] : cases) {
    // The sex is set before the screen is opened, and the body is read from the newly opened
    // screen.
    global->player_sex = sex;
    EXPECT_EQ(open_main().body(), body) << sex;
  }
  Value args;
  // Stands in for the real panel and copies its arguments out, so the test can see that the panel
  // is told to hide the portrait.
  tips->register_popup("role_attr", [&](Game&, const Value& a) {
    args = a;
    return std::make_shared<SimpleMessage>("panel");
  });
  host.current_model()->press("portrait");
  EXPECT_TRUE(get_bool(args, "hide_portrait"));
}

TEST_F(MainScreenTest, EveryChangeOfAResourceReachesTheScreenWithoutARedrawCall) {
  MainScreen& screen = open_main();
  int redraws = 0;
  // Connected after opening, so the redraws of the setup are not counted.
  screen.changed.connect([&] { ++redraws; });
  // A random event's option writes past the usual setter.
  RandomEventManager random(game);
  const std::string event_id = random_events_config().items().begin().key();
  // Takes the first option of the first event in the table, whichever that is, and then compares
  // the screen with the global state instead of with fixed numbers.
  random.process_option(event_id, 0);
  EXPECT_GT(redraws, 0);
  EXPECT_EQ(screen.money(), global->other_int("money"));
  EXPECT_EQ(screen.mood().value, global->other_int("feeling"));
  EXPECT_EQ(screen.health().value, global->other_int("health"));

  global->set_other_attr("health", 20);
  global->set_player_sick(true);
  // No tick comes between the change and this read: the screen must be up to date at once.
  EXPECT_EQ(screen.health().value, 20);
  EXPECT_TRUE(screen.health().warning);  // below a third
  EXPECT_TRUE(screen.sick());
  global->set_other_attr("tired", 80);
  EXPECT_TRUE(screen.fatigue().warning);  // above two thirds
  global->set_other_attr("feeling", 34);
  EXPECT_FALSE(screen.mood().warning);
}

TEST_F(MainScreenTest, TheInitialisationWaitsForARun) {
  // Week 0 means that no run exists yet. The screen keeps waiting over the ticks and finishes its
  // setup once the week is set, without being opened again.
  global->current_week = 0;
  host.change_screen("main");
  frames(5);
  auto* screen = dynamic_cast<MainScreen*>(host.current_model());
  EXPECT_FALSE(screen->ready());
  global->current_week = 1;
  frames(2);
  EXPECT_TRUE(screen->ready());
}

class MainScreenWithoutCalendarTest : public MainScreenTest {
 protected:
  MainScreenWithoutCalendarTest() : MainScreenTest(false) {}
};

// Without a calendar the press cannot advance the week, so two presses fall in week 1 and must pay
// once. Energy is set to 0 to keep the question about unused points away.
TEST_F(MainScreenWithoutCalendarTest, NextWeekPaysTheFallbackAllowanceOncePerWeek) {
  MainScreen& screen = open_main();
  EXPECT_EQ(screen.week_text(), "第1周");
  global->set_other_attr("energy", 0);
  const long long before = global->other_int("money");
  screen.press("next_week");
  screen.press("next_week");
  // A quarter of the family money left after food, with the fraction cut off by the cast.
  const long long allowance = static_cast<long long>((global->family - global->foodpay) / 4.0);
  EXPECT_EQ(global->other_int("money"), before + allowance);
  EXPECT_EQ(global->current_week, 1);
}

TEST_F(MainScreenWithoutCalendarTest, TheCalendarIsRetriedTenTimesThenGivenUp) {
  // The capture has to exist before the screen opens, or errors logged during the opening would be
  // missed.
  engine::LogCapture log(game.log());
  open_main();
  // 360 ticks are enough for the retries to run out. The error must appear once and not once per
  // try, and the flag stays unset because the setup never succeeded.
  for (int i = 0; i < 60 * 6; ++i) game.scheduler().tick();
  EXPECT_EQ(log.errors(), std::vector<std::string>{"时间系统初始化失败"});
  EXPECT_FALSE(get_bool(global->ui_tips_shown, "time_system_initialized"));
}

}  // namespace
}  // namespace veltrano
