/*
 * Works out everything a menu tile shows from its name and style: picture, background and cost
 * icons. Pictures come from a table with a common fallback, backgrounds from the style alone, and
 * costs from the action prices. make_tile puts these together, and the remaining functions answer
 * single questions about the same tables.
 */
#include "game/campus/location_tiles.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "game/events/action_prices.h"
#include "game/events/generic_event_groups.h"

namespace veltrano {

namespace {

// Several entries may share a picture, as 美术-like lessons and shows do. Lookup goes from the top
// and takes the first match, so a name should appear once. A new menu entry works without a row
// here and gets the fallback picture.
constexpr std::pair<std::string_view, std::string_view> PICTURES[] = {
    {"学校", "xueyuan"},          {"图书馆", "tushuguan"},       {"电脑", "xuexijisuanji"},
    {"复习", "xuexixiezuo"},      {"读书", "dushu"},             {"勤工俭学", "dangqunyan"},
    {"学院", "xueyuan"},          {"上课", "xuexixiezuo"},       {"学生会", "xueshenghui"},
    {"食堂", "shitang"},          {"吃饭", "chifan"},            {"宿舍", "sushe"},
    {"休息", "xiuxi"},            {"活动中心", "huodongzhongxin"}, {"外语角", "waiyujiao"},
    {"参加活动", "canjiahuodong"}, {"举办活动", "jubanhuodong"},  {"广场", "guangchang"},
    {"闲逛", "xianguang"},        {"医务室", "yiwushi"},         {"听取评价", "tingqupingjia"},
    {"社团", "shetuan"},          {"我的社团", "wodeshetuan"},   {"社团活动", "canjiahuodong"},
    {"操场", "caochang"},         {"运动", "yundong"},           {"商城", "gouwu"},
    {"购物", "gouwu"},            {"美容", "meirong"},           {"按摩", "anmo"},
    {"培训机构", "peixunjigou"},  {"学习绘画", "xuexihuihua"},   {"学习唱歌", "xuexichangge"},
    {"学习计算机", "xuexijisuanji"}, {"学习写作", "xuexixiezuo"}, {"游乐园", "youleyuan"},
    {"游玩", "youwan"},           {"剧场", "juchang"},           {"看演出", "kanyanchu"},
    {"当群演", "dangqunyan"},     {"体育馆", "tiyuguan"},        {"看比赛", "kanbisai"},
    {"看演唱会", "xuexichangge"}, {"艺术馆", "yishuguan"},       {"看艺术展", "xuexihuihua"},
    {"兼职", "dangqunyan"},       {"公园", "gongyuan"},          {"散步", "xianguang"},
    {"公益活动", "gongyihuodong"}, {"办公楼", "bangonglou"},     {"实习", "bangonglou"},
    {LEAVE, "likai"},
};
constexpr std::string_view FALLBACK_PICTURE = "guangchang";

std::string picture_path(std::string_view word) { return "UI/LOCATION/" + std::string(word) + ".png"; }

// "" for an entry without a picture of its own.
std::string_view picture_word(std::string_view name) {
  for (const auto& [entry, word] : PICTURES)
    if (entry == name) return word;
  return {};
}

// Actions that open a screen of their own: their costs are told there.
constexpr std::array<std::string_view, 8> NO_ICONS{"学生会", "举办活动", "参加活动", "购物",
                                                   "电脑",   "社团活动", "我的社团", "听取评价"};

}  // namespace

std::string tile_picture(std::string_view name) {
  const std::string_view word = picture_word(name);
  return picture_path(word.empty() ? FALLBACK_PICTURE : word);
}

// Tells a real table entry from the fallback, which tile_picture hides: an entry such as 广场 has
// its own picture even though the path is the same as the fallback's.
bool has_own_tile_picture(std::string_view name) { return !picture_word(name).empty(); }

std::vector<std::string> tile_pictures() {
  // The set drops the paths shared by several entries and returns the rest sorted. The fallback is
  // put in first so that it is listed even if no entry uses it.
  std::set<std::string> paths{picture_path(FALLBACK_PICTURE)};
  for (const auto& [entry, word] : PICTURES) paths.insert(picture_path(word));
  return {paths.begin(), paths.end()};
}

std::string tile_background(std::string_view style) {
  if (style == STYLE_ROOT || style == STYLE_LOCATION) return "UI/new_ui/event_di_01.png";
  if (style == STYLE_ACTION) return "UI/new_ui/event_di_02.png";
  // Any style not named above ends here, including the leave style.
  return "UI/new_ui/event_di_03.png";
}

CostIcons tile_cost_icons(std::string_view name, std::string_view style) {
  // Places and the way back have no price of their own, so only action tiles look one up. The
  // actions in NO_ICONS return empty costs before the price is asked for.
  if (style != STYLE_ACTION || generic_events::in(NO_ICONS, name)) return {};
  const ActionPrice price = action_price(name);
  // Money is passed on as an amount, but energy only as whether any is needed: a price of 1 or 2
  // action points shows the same icon.
  return {price.money, price.energy > 0};
}

Tile make_tile(std::string name, std::string style) {
  Tile tile;
  tile.picture = tile_picture(name);
  tile.background = tile_background(style);
  tile.costs = tile_cost_icons(name, style);
  // Moved only at the end, because the picture and the costs above still read the name and the
  // style.
  tile.name = std::move(name);
  tile.style = std::move(style);
  return tile;
}

}  // namespace veltrano
