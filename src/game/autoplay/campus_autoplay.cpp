/*
 * Plays a campus week one action at a time by walking the location menus. The loop lets
 * next_choice pick from the current state, performs the action, answers the popups and then looks
 * at the state again. The position in the round belongs to the object and not to the week, so a
 * new week goes on where the last one stopped.
 */
#include "game/autoplay/campus_autoplay.h"

#include <string>
#include <vector>

#include "game/autoplay/popup_answerer.h"
#include "game/campus/location_grid.h"
#include "game/campus/main_screen.h"
#include "game/core/game.h"
#include "game/events/action_prices.h"
#include "game/events/event_tip.h"
#include "game/messages/tips_manager.h"
#include "game/state/global.h"

namespace veltrano {

struct CampusAutoplay::Choice {
  std::vector<const char*> path;  // menus from the top level
  const char* action;
};

namespace {

bool costs_money(const char* action) { return action_price(action).money > 0; }

// Every action of the campus, in turn.
const std::vector<CampusAutoplay::Choice>& all_round() {
  // Built on the first call and kept until the program ends, which is why next_choice can hand out
  // references to its entries.
  static const std::vector<CampusAutoplay::Choice> round{
      {{"学校", "操场"}, "运动"},         {{"学校", "图书馆"}, "读书"},     {{"学校", "食堂"}, "吃饭"},
      {{"公园"}, "散步"},                 {{"学校", "图书馆"}, "勤工俭学"}, {{"学校", "活动中心"}, "外语角"},
      {{"剧场"}, "看演出"},               {{"学校", "食堂"}, "勤工俭学"},   {{"公园"}, "公益活动"},
      {{"学校", "广场"}, "听取评价"},     {{"商城"}, "按摩"},               {{"培训机构"}, "学习绘画"},
      {{"学校", "图书馆"}, "复习"},       {{"游乐园"}, "游玩"},             {{"体育馆"}, "看比赛"},
      {{"学校", "广场"}, "闲逛"},         {{"培训机构"}, "学习唱歌"},       {{"艺术馆"}, "看艺术展"},
      {{"艺术馆"}, "兼职"},               {{"剧场"}, "当群演"},             {{"办公楼"}, "实习"},
      {{"培训机构"}, "学习计算机"},       {{"体育馆"}, "看演唱会"},         {{"商城"}, "美容"},
      {{"学校", "活动中心"}, "举办活动"}, {{"培训机构"}, "学习写作"},       {{"学校", "宿舍"}, "休息"},
  };
  return round;
}

// Warmth and feeling: games, walks, strolls and good works, with the
// canteen's work paying for them.
const std::vector<CampusAutoplay::Choice>& romantic_round() {
  static const std::vector<CampusAutoplay::Choice> round{
      {{"体育馆"}, "看比赛"},       {{"公园"}, "散步"},          {{"学校", "广场"}, "闲逛"},
      {{"学校", "食堂"}, "勤工俭学"}, {{"公园"}, "公益活动"},     {{"学校", "广场"}, "闲逛"},
      {{"体育馆"}, "看比赛"},       {{"学校", "食堂"}, "吃饭"},  {{"公园"}, "散步"},
      {{"学校", "宿舍"}, "休息"},
  };
  return round;
}

// Good works and reputation, with rest between the union's works.
const std::vector<CampusAutoplay::Choice>& organiser_round() {
  static const std::vector<CampusAutoplay::Choice> round{
      {{"公园"}, "公益活动"}, {{"学校", "食堂"}, "勤工俭学"}, {{"公园"}, "公益活动"},
      {{"公园"}, "散步"},     {{"学校", "食堂"}, "吃饭"},     {{"学校", "宿舍"}, "休息"},
  };
  return round;
}

// The mind above all: the library's books, work and revision.
const std::vector<CampusAutoplay::Choice>& scholar_round() {
  static const std::vector<CampusAutoplay::Choice> round{
      {{"学校", "图书馆"}, "勤工俭学"}, {{"学校", "图书馆"}, "读书"}, {{"学校", "图书馆"}, "复习"},
      {{"学校", "图书馆"}, "勤工俭学"}, {{"公园"}, "散步"},           {{"学校", "图书馆"}, "读书"},
      {{"学校", "食堂"}, "吃饭"},       {{"学校", "宿舍"}, "休息"},
  };
  return round;
}

const std::vector<CampusAutoplay::Choice>& round_of(PlayStyle style) {
  switch (style) {
    case PlayStyle::Romantic:
      return romantic_round();
    case PlayStyle::Organiser:
      return organiser_round();
    case PlayStyle::Scholar:
      return scholar_round();
    // The all-rounder shares the return below the switch. With no default label here, a compiler
    // can warn when a new style has no case.
    case PlayStyle::AllRounder:
      break;
  }
  return all_round();
}

}  // namespace

// Sickness comes before tiredness, and tiredness before the round. The first two leave the round's
// position alone, so it resumes at the entry it had reached. A Global must exist; play_week checks
// that before its loop.
const CampusAutoplay::Choice& CampusAutoplay::next_choice() {
  static const Choice TREATMENT{{"学校", "广场"}, "医务室"};
  static const Choice REST{{"学校", "宿舍"}, "休息"};
  const std::vector<Choice>& round = round_of(style_);

  const Global& global = *game_.global();
  if (global.is_player_sick()) return TREATMENT;
  if (global.other_int("tired") >= TIRED) return REST;
  // One lap at most. If every entry costs money and the purse is below the reserve, the lap ends
  // without a choice and rest is the answer.
  for (std::size_t tries = 0; tries < round.size(); ++tries) {
    // The counter only grows and the remainder picks the entry: in a round of 10, a counter of 23
    // gives index 3. An entry skipped for its cost has used up its turn.
    const Choice& choice = round[round_++ % round.size()];
    if (!costs_money(choice.action) || global.other_int("money") >= RESERVE) return choice;
  }
  return REST;
}

int CampusAutoplay::play_week() {
  engine::ScreenHost* screens = game_.screen_host();
  auto* main = screens ? dynamic_cast<MainScreen*>(screens->current_model()) : nullptr;
  // Either cast gives null when something other than the campus is open, and the week then counts
  // 0 actions.
  auto* grid = main ? dynamic_cast<LocationGrid*>(main->location_menus()) : nullptr;
  return grid ? play_week(*grid) : 0;
}

int CampusAutoplay::play_week(LocationGrid& grid) {
  const Global* global = game_.global();
  if (!global) return 0;
  // Counts choices, refused ones included. The limit of 80 ends a week in which the energy never
  // runs out.
  int actions = 0;
  // Refused choices cost nothing, so a week may need more choices than points.
  while (global->other_int("energy") > 0 && actions < 80) {
    const Choice& choice = next_choice();
    walk_to_action(grid, choice.path, choice.action, counts_);
    ++actions;
    // Answered inside the loop, so the energy test and the next choice see what the answers
    // changed.
    answer_open_popups(game_);
  }
  grid.show_initial_locations();
  return actions;
}

}  // namespace veltrano
