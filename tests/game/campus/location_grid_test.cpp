/*
 * Checks the campus menus and the path from a pressed tile to its effect. Menu data is loaded into
 * the grid, tiles are drawn from it, and a press either moves along the location stack or hands an
 * action to the dispatcher, which refuses it, runs an event or opens another screen's popup. The
 * tests cover navigation, faulty menu data, the reasons for refusal, charges and tile looks. The
 * fixture fills the generic event table before loading the grid, so results do not depend on the
 * shipped texts.
 */
#include "game/campus/location_grid.h"

#include <gtest/gtest.h>

#include "game/events/random_event_manager.h"
#include "support/campus_game_fixture.h"

namespace veltrano {
namespace {

// The control names double as the labels that press() accepts, so one list checks both what is
// shown and what can be pressed.
std::vector<std::string> tile_names(const LocationGrid& grid) { return grid.controls(); }

class LocationGridTest : public testing::CampusGameTest {
 protected:
  LocationGridTest() : grid(game) {
    for (const char* name : {"勤工俭学", "食堂勤工俭学", "运动", "学习绘画", "游玩", "当群演", "兼职", "外语角"}) {
      Value grades = Value::object();
      // The three grades share one text and one reward, so a test need not care which grade the
      // draw produces.
      for (const char* g : {"好", "中", "坏"})
        grades[g] = Value{{"text", std::string(name) + "的结果"}, {"attributes", {{"money", 10}}}};
      data->generic_events_data.edit()[name] = grades;
    }
    // Menus first, tiles second: the root tiles are drawn from the loaded menus.
    grid.load_locations_and_events();
    grid.show_initial_locations();
  }
  // Walks down the menus by their tiles.
  void open(std::initializer_list<const char*> path) {
    // The walk starts at the root whatever menu was open before, so paths are written in full from
    // the top.
    grid.show_initial_locations();
    for (const char* step : path) ASSERT_TRUE(grid.press(step)) << step;
  }

  LocationGrid grid;
};

TEST_F(LocationGridTest, MenusGoDownAndBackUp) {
  const std::vector<std::string> top{"学校", "商城", "培训机构", "游乐园", "剧场", "体育馆", "艺术馆", "公园", "办公楼"};
  EXPECT_EQ(tile_names(grid), top);
  EXPECT_EQ(grid.level(), "root");

  grid.press("学校");
  EXPECT_EQ(tile_names(grid),
            (std::vector<std::string>{"离开", "图书馆", "学院", "食堂", "宿舍", "活动中心", "广场", "社团", "操场"}));
  EXPECT_EQ(grid.level(), "location");
  EXPECT_EQ(grid.tiles()[0].style, "leave");
  // At the school's own list the place is reported as 操场, while current_location() stays 学校. Code
  // that needs the menu's name must not use the place for it.
  EXPECT_EQ(grid.get_current_place(), "操场");

  grid.press("图书馆");
  EXPECT_EQ(tile_names(grid), (std::vector<std::string>{"离开", "电脑", "复习", "读书", "勤工俭学"}));
  EXPECT_EQ(grid.level(), "action");
  EXPECT_EQ(grid.get_current_place(), "图书馆");
  // The stack holds the whole way down, and leaving drops its last entry, which is how a building
  // returns to the school's list and not to the root.
  EXPECT_EQ(grid.location_stack(), (std::vector<std::string>{"root", "学校", "图书馆"}));

  grid.press("离开");  // a building goes back to the school's list
  EXPECT_EQ(grid.current_location(), "学校");
  EXPECT_EQ(grid.location_stack(), (std::vector<std::string>{"root", "学校"}));
  grid.press("离开");
  EXPECT_EQ(tile_names(grid), top);

  grid.press("商城");  // a place opened from the top goes back to the top
  grid.press("离开");
  EXPECT_EQ(tile_names(grid), top);
  EXPECT_EQ(grid.location_stack(), std::vector<std::string>{"root"});
}

TEST_F(LocationGridTest, MenuDataFallsBackAndToleratesBadValues) {
  // 校内 supplies the list under 学校 and 校外 the other root tiles, so an empty 校外 leaves one tile. The
  // number 7 where a list belongs is read as an empty menu.
  data->locations_data = Value{{"location_events", {{"校内", {"图书馆"}}, {"校外", Value::array()}, {"图书馆", 7}}}};
  grid.load_locations_and_events();
  EXPECT_EQ(grid.location_event()["学校"], Value::array({"图书馆"}));
  EXPECT_EQ(grid.location_event()["图书馆"], Value::array());
  // The tiles follow the menus read last, not those read before.
  grid.show_initial_locations();
  EXPECT_EQ(tile_names(grid), std::vector<std::string>{"学校"});
  grid.press("学校");
  EXPECT_EQ(tile_names(grid), (std::vector<std::string>{"离开", "图书馆"}));

  // Three shapes without usable menus: no key, a key of the wrong type and an empty table. All
  // fall back to the built-in set of 19 menus.
  for (const Value& broken : {Value::object(), Value{{"location_events", Value::array()}},
                              Value{{"location_events", Value::object()}}}) {
    data->locations_data = broken;
    grid.load_locations_and_events();
    EXPECT_EQ(grid.location_event().size(), 19u) << broken.dump();
    EXPECT_EQ(grid.location_event()["操场"], Value::array({"运动"}));
  }

  // The generation is compared to show that an unknown place leaves the tiles as they were; it is
  // logged as an error and nothing is redrawn.
  const int before = grid.generation();
  grid.show_location_event("月球");
  EXPECT_TRUE(log.has_error("地点不存在: 月球"));
  EXPECT_EQ(grid.generation(), before);
}

TEST_F(LocationGridTest, DispatchRefusesWithTheReasonAndSpendsNothing) {
  struct Case {
    const char* name;
    std::initializer_list<const char*> path;
    const char* action;
    std::function<void(Global&)> setup;
    const char* told;
  };
  // Each row breaks one condition of an otherwise able player. The limits are tested from just
  // below: 99 where 100 is needed, week 3 where an even week is needed. In the row without courses
  // the player is also tired, and the missing courses are what gets reported.
  const Case cases[] = {
      {"sick", {"学校", "操场"}, "运动", [](Global& g) { g.other_attrs["is_sick"] = 1; }, "你生病了，请休息或去看医生。"},
      {"sick canteen job", {"学校", "食堂"}, "勤工俭学", [](Global& g) { g.other_attrs["is_sick"] = 1; },
       "你生病了，请休息或去看医生。"},
      {"odd week", {"学校", "活动中心"}, "外语角", [](Global& g) { g.current_week = 3; }, "本周不开放"},
      {"extra", {"剧场"}, "当群演", [](Global& g) { g.attrs["biaoyan"] = 99; },
       "表演至少需要达到100才能当群演"},
      {"gallery job", {"艺术馆"}, "兼职", [](Global& g) { g.attrs["shenmei"] = 99; },
       "审美至少需要达到100才能在艺术馆兼职"},
      {"paid, tired out", {"培训机构"}, "学习绘画", [](Global& g) { g.other_attrs["energy"] = 0; }, "行动点不足，请进入下周"},
      {"paid, short of money", {"培训机构"}, "学习绘画", [](Global& g) { g.other_attrs["money"] = 150; }, "金钱不足(需要200)"},
      {"no courses", {"学校", "学院"}, "上课", [](Global& g) { g.other_attrs["tired"] = 80; }, "本学期还未选课，请使用电脑选课。"},
      {"no job", {"办公楼"}, "实习", [](Global& g) { g.attrs["qingshang"] = 200; },
       "你当前没有工作，请通过电脑投递简历寻找工作。"},
      {"no laptop", {"学校", "宿舍"}, "电脑", [](Global&) {}, "你还未拥有电脑，请在商城中进行购买"},
  };
  // A random event would fire at every chance: none may stand in for a refused action.
  game.install_random_event_manager(std::make_unique<RandomEventManager>(game));
  for (const auto& c : cases) {
    set("is_sick", 0);
    set("energy", 7);
    set("money", 1000);
    set("tired", 0);
    // Week 4 is even and the attributes are well above 100, so nothing but the row's own setup can
    // cause the refusal.
    global->current_week = 4;
    for (const auto& a : ALL_ATTRS) global->attrs[std::string(a.key)] = 150;
    c.setup(*global);
    // Taken after setup, because some rows change energy or money themselves. The action is
    // compared with these values and not with 7 and 1000.
    const long long energy = res("energy"), money = res("money");
    open(c.path);
    // Drops whatever the walk through the menus may have opened, so that shown() holds the refusal
    // alone.
    host.opened.clear();
    game.rng().script_reals({0.0, 0.0});
    grid.press(c.action);
    EXPECT_EQ(shown(), std::vector<std::string>{c.told}) << c.name;
    EXPECT_EQ(res("energy"), energy) << c.name;
    EXPECT_EQ(res("money"), money) << c.name;
    EXPECT_TRUE(global->game_data.player_basic_attrs.value("triggered_random_events", Value::array()).empty()) << c.name;
    // A refused action may leave scripted draws unused. A fresh generator discards them so they
    // cannot reach the next row.
    game.rng() = engine::Rng(11);
  }
}

TEST_F(LocationGridTest, DispatchRunsTheRightGenericEvent) {
  struct Case {
    std::initializer_list<const char*> path;
    const char* action;
    int week;
    const char* text;
    long long money;
  };
  // 勤工俭学 appears in two places and must pick a different table entry in the canteen than in the
  // library. Week 2 is there because 外语角 opens in even weeks.
  const Case cases[] = {
      {{"学校", "图书馆"}, "勤工俭学", 1, "勤工俭学的结果", 1010},
      {{"学校", "食堂"}, "勤工俭学", 1, "食堂勤工俭学的结果", 1010},
      {{"学校", "活动中心"}, "外语角", 2, "外语角的结果", 1010},
      // The location charges 200; the table's money is then not paid out.
      {{"培训机构"}, "学习绘画", 1, "学习绘画的结果", 800},
  };
  for (const auto& c : cases) {
    set("money", 1000);
    global->current_week = c.week;
    open(c.path);
    game.rng().script_ints({0});
    grid.press(c.action);
    auto tip = last_popup<EventTip>();
    ASSERT_TRUE(tip) << c.action;
    // The lines after the first list the changes, so the text is cut at the first line break. With
    // no line break, substr keeps the whole text.
    EXPECT_EQ(tip->text().substr(0, tip->text().find('\n')), c.text);
    EXPECT_EQ(res("money"), c.money) << c.text;
    host.opened.clear();
  }
  // Energy is not reset inside the loop: four actions at one point each take it from 7 to 3.
  EXPECT_EQ(res("energy"), 3);
}

TEST_F(LocationGridTest, ARandomEventReplacesAPaidActionAndKeepsTheCharge) {
  game.install_random_event_manager(std::make_unique<RandomEventManager>(game));
  global->attrs["qingshang"] = 80;  // the child in the queue may appear
  open({"游乐园"});
  // The draw is low enough for a random event to fire. The price and the point are still taken,
  // 1000 to 800 and 7 to 6, but the action's own result tip never appears.
  game.rng().script_reals({0.05});
  grid.press("游玩");
  EXPECT_EQ(res("money"), 800);
  EXPECT_EQ(res("energy"), 6);
  EXPECT_FALSE(last_popup<EventTip>());
  ASSERT_TRUE(last_popup<PopTips>());
  EXPECT_EQ(last_popup<PopTips>()->yes_text(), "逗ta玩");
}

TEST_F(LocationGridTest, UnknownActionsAndStrollsWithoutStudentsDoNothing) {
  // 天台 is a place with a menu entry that the dispatcher has no action for. The press is logged by
  // name and has no other effect.
  data->locations_data = Value{{"location_events", {{"校内", {"天台"}}, {"校外", Value::array()}, {"天台", {"看星星"}}}}};
  grid.load_locations_and_events();
  open({"学校", "天台"});
  grid.press("看星星");
  EXPECT_TRUE(log.contains("看星星"));
  data->locations_data = Value::object();
  grid.load_locations_and_events();
  open({"学校", "广场"});
  grid.press("闲逛");  // no roster: the stroll needs other students
  // The list was not cleared after the first half, so this also covers the unknown action.
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(res("energy"), 7);
}

TEST_F(LocationGridTest, PopupsOfOtherScreensOpenWithTheirArguments) {
  // The factories below record their arguments here by reference, in the order of opening, so one
  // comparison checks names, arguments and sequence.
  Value seen = Value::array();
  for (const char* name : {"computer", "have_class", "shop"})
    tips->register_popup(name, [&seen, name](Game& g, const Value& args) {
      seen.push_back(Value{{"popup", name}, {"args", args}});
      return std::make_shared<EventTip>("");
    });
  // 上课 is refused without selected courses, so its popup would never open.
  global->course_selection["selected_courses"] = Value::array({"一", "二", "三", "四", "五"});
  open({"学校", "图书馆"});
  grid.press("电脑");
  open({"学校", "学院"});
  grid.press("上课");
  open({"商城"});
  grid.press("购物");
  EXPECT_EQ(seen, Value::parse(R"([{"popup":"computer","args":{"location":"图书馆"}},
                                   {"popup":"have_class","args":{"mode":"class"}},
                                   {"popup":"shop","args":{}}])"));
}

TEST_F(LocationGridTest, TilesShowPicturesBackgroundsAndCosts) {
  struct Case {
    const char* name;
    const char* style;
    const char* picture;
    const char* background;
    long long money;
    bool energy;
  };
  // The background follows the style: 01 for root and location, 02 for actions, 03 for leaving. An
  // action with no entry of its own, 天台, gets the square's picture and is marked as costing
  // energy.
  const Case cases[] = {
      {"看演唱会", "action", "UI/LOCATION/xuexichangge.png", "UI/new_ui/event_di_02.png", 200, true},
      {"美容", "action", "UI/LOCATION/meirong.png", "UI/new_ui/event_di_02.png", 200, true},
      {"运动", "action", "UI/LOCATION/yundong.png", "UI/new_ui/event_di_02.png", 0, true},
      {"吃饭", "action", "UI/LOCATION/chifan.png", "UI/new_ui/event_di_02.png", 200, false},  // gives a point back
      {"读书", "action", "UI/LOCATION/dushu.png", "UI/new_ui/event_di_02.png", 0, true},
      {"购物", "action", "UI/LOCATION/gouwu.png", "UI/new_ui/event_di_02.png", 0, false},
      {"休息", "action", "UI/LOCATION/xiuxi.png", "UI/new_ui/event_di_02.png", 0, true},
      {"学校", "root", "UI/LOCATION/xueyuan.png", "UI/new_ui/event_di_01.png", 0, false},
      {"图书馆", "location", "UI/LOCATION/tushuguan.png", "UI/new_ui/event_di_01.png", 0, false},
      {"离开", "leave", "UI/LOCATION/likai.png", "UI/new_ui/event_di_03.png", 0, false},
      {"天台", "action", "UI/LOCATION/guangchang.png", "UI/new_ui/event_di_02.png", 0, true},
  };
  for (const auto& c : cases) {
    const Tile tile = make_tile(c.name, c.style);
    EXPECT_EQ(tile.picture, c.picture) << c.name;
    EXPECT_EQ(tile.background, c.background) << c.name;
    EXPECT_EQ(tile.costs.money, c.money) << c.name;
    EXPECT_EQ(tile.costs.energy, c.energy) << c.name;
  }
}

}  // namespace
}  // namespace veltrano
