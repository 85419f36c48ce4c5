/*
 * Holds the fixed names and ids that content is held against, with small lookups over them. Each
 * list is a function-local static, built at its first call and returned by reference afterwards,
 * so no list relies on the initialisation order of globals. The string_views point at literals and
 * stay valid for the whole run. Names are compared byte for byte, without trimming or case
 * folding.
 */
#include "game/data/content_check/tables.h"

#include <algorithm>
#include <map>
#include <set>

namespace veltrano::content::detail {

const std::vector<AttrName>& skill_attributes() {
  static const std::vector<AttrName> v = {
      {"meili", "魅力"},    {"tizhi", "体质"},   {"zhishang", "智商"}, {"qingshang", "情商"},
      {"yongqi", "勇气"},   {"shenmei", "审美"}, {"ganshou", "感受"},  {"pinde", "品德"},
      {"sheji", "设计"},    {"yinyue", "音乐"},  {"jisuanji", "计算机"}, {"guanli", "管理"},
      {"yundong", "运动"},  {"biaoyan", "表演"}, {"xiezuo", "写作"},   {"waiyu", "外语"},
  };
  return v;
}

const std::vector<AttrName>& resources() {
  static const std::vector<AttrName> v = {
      {"money", "金钱"}, {"energy", "行动点"}, {"health", "健康"},
      {"feeling", "心情"}, {"reputation", "声望"}, {"tired", "疲劳"},
  };
  return v;
}

namespace {
// Takes the whole list so that the key and name tests below differ only in the field they compare.
template <typename F>
bool any_of(const std::vector<AttrName>& v, F f) {
  return std::any_of(v.begin(), v.end(), f);
}
// Joins the keys, or the display names when names is true, with ", " in table order: "meili,
// tizhi, ...".
std::string list_of(const std::vector<AttrName>& v, bool names) {
  std::string out;
  for (const auto& a : v) {
    if (!out.empty()) out += ", ";
    out += names ? a.name : a.key;
  }
  return out;
}
}  // namespace

bool is_attribute_key(std::string_view key) {
  return any_of(skill_attributes(), [&](const AttrName& a) { return a.key == key; });
}
bool is_resource_key(std::string_view key) {
  return any_of(resources(), [&](const AttrName& a) { return a.key == key; });
}
bool is_any_key(std::string_view key) { return is_attribute_key(key) || is_resource_key(key); }
bool is_attribute_name(std::string_view name) {
  return any_of(skill_attributes(), [&](const AttrName& a) { return a.name == name; });
}
// Accepts 精力 besides the six display names. It has no row in resources(), so neither
// is_resource_key nor fixed_display_name knows it.
bool is_resource_name(std::string_view name) {
  return name == "精力" || any_of(resources(), [&](const AttrName& a) { return a.name == name; });
}
// Searches the attributes first, then the resources. No key stands in both lists, so the order
// does not affect the result: "tired" gives 疲劳.
std::string_view fixed_display_name(std::string_view key) {
  for (const auto* list : {&skill_attributes(), &resources()})
    for (const auto& a : *list)
      if (a.key == key) return a.name;
  return "";
}
std::string attribute_key_list() { return list_of(skill_attributes(), false); }
std::string attribute_name_list() { return list_of(skill_attributes(), true); }

const std::vector<std::string_view>& special_handlers() {
  static const std::vector<std::string_view> v = {"上课", "复习", "吃饭", "医务室", "学生会", "电脑",
                                                  "读书", "社团活动", "我的社团", "听取评价", "实习", "闲逛"};
  return v;
}
const std::vector<std::string_view>& always_special() {
  static const std::vector<std::string_view> v = {"举办活动", "参加活动", "购物"};
  return v;
}
// 休息 is in neither list and is tested by itself. 闲逛 needs no such test, because special_handlers()
// already holds it.
bool is_special_action(std::string_view action) {
  return contains(special_handlers(), action) || contains(always_special(), action) || action == "休息";
}
// None of these is a special action. Together with the special ones they cover every action at the
// ends of built_in_menu(). 食堂勤工俭学 is the one name here that the menu does not list; there the 食堂
// row says 勤工俭学.
const std::vector<std::string_view>& required_location_events() {
  static const std::vector<std::string_view> v = {
      "勤工俭学", "食堂勤工俭学", "运动", "美容", "按摩", "学习绘画", "学习唱歌",
      "学习计算机", "学习写作", "游玩", "看演出", "当群演", "看比赛", "看演唱会",
      "看艺术展", "兼职", "散步", "公益活动", "外语角"};
  return v;
}
// The three names of always_special() plus 休息. A change to always_special() has to be weighed here
// too, as nothing ties the two lists together.
const std::vector<std::string_view>& useless_generic_events() {
  static const std::vector<std::string_view> v = {"举办活动", "参加活动", "购物", "休息"};
  return v;
}
// The same four actions that the 培训机构 row of built_in_menu() offers; they are also in
// required_location_events().
bool is_training_event(std::string_view name) {
  return name == "学习绘画" || name == "学习唱歌" || name == "学习计算机" || name == "学习写作";
}

const std::vector<std::pair<std::string_view, std::string_view>>& pastime_apps() {
  static const std::vector<std::pair<std::string_view, std::string_view>> v = {
      {"画画", "soft_paint"}, {"写代码", "soft_code"}, {"写作", "soft_write"},
      {"看视频", "soft_video"}, {"玩游戏", "soft_game"}};
  return v;
}
// The laptop plus the second half of each pastime_apps() pair. A new app needs its id added to
// both lists.
const std::vector<std::string_view>& required_shop_ids() {
  static const std::vector<std::string_view> v = {"laptop",     "soft_paint", "soft_code",
                                                  "soft_write", "soft_video", "soft_game"};
  return v;
}

namespace {
// Maps a place or action to the base name of its picture. Several names may share one: 上课, 复习 and
// 学习写作 all give xuexixiezuo. Each name inside the built_in_menu() lists has a row here, so a new
// menu entry needs one as well.
const std::map<std::string_view, std::string_view>& tile_table() {
  static const std::map<std::string_view, std::string_view> m = {
      {"学校", "xueyuan"},         {"图书馆", "tushuguan"},      {"电脑", "xuexijisuanji"},
      {"复习", "xuexixiezuo"},     {"读书", "dushu"},            {"勤工俭学", "dangqunyan"},
      {"学院", "xueyuan"},         {"上课", "xuexixiezuo"},      {"学生会", "xueshenghui"},
      {"食堂", "shitang"},         {"吃饭", "chifan"},           {"宿舍", "sushe"},
      {"休息", "xiuxi"},           {"活动中心", "huodongzhongxin"}, {"外语角", "waiyujiao"},
      {"参加活动", "canjiahuodong"}, {"举办活动", "jubanhuodong"}, {"广场", "guangchang"},
      {"闲逛", "xianguang"},       {"医务室", "yiwushi"},        {"听取评价", "tingqupingjia"},
      {"社团", "shetuan"},         {"我的社团", "wodeshetuan"},  {"社团活动", "canjiahuodong"},
      {"操场", "caochang"},        {"运动", "yundong"},          {"商城", "gouwu"},
      {"购物", "gouwu"},           {"美容", "meirong"},          {"按摩", "anmo"},
      {"培训机构", "peixunjigou"}, {"学习绘画", "xuexihuihua"},  {"学习唱歌", "xuexichangge"},
      {"学习计算机", "xuexijisuanji"}, {"学习写作", "xuexixiezuo"}, {"游乐园", "youleyuan"},
      {"游玩", "youwan"},          {"剧场", "juchang"},          {"看演出", "kanyanchu"},
      {"当群演", "dangqunyan"},    {"体育馆", "tiyuguan"},       {"看比赛", "kanbisai"},
      {"看演唱会", "xuexichangge"}, {"艺术馆", "yishuguan"},     {"看艺术展", "xuexihuihua"},
      {"兼职", "dangqunyan"},      {"公园", "gongyuan"},         {"散步", "xianguang"},
      {"公益活动", "gongyihuodong"}, {"办公楼", "bangonglou"},   {"实习", "bangonglou"},
      {"离开", "likai"},
  };
  return m;
}
}  // namespace

// Gives an empty view for a name without a row and applies no fallback itself.
std::string_view tile_picture(std::string_view entry) {
  auto it = tile_table().find(entry);
  return it == tile_table().end() ? std::string_view() : it->second;
}

// The set drops the pictures that several entries share and leaves the names in sorted order. The
// names carry no folder or extension.
std::vector<std::string> tile_picture_files() {
  std::set<std::string> files;
  for (const auto& [entry, file] : tile_table()) files.insert(std::string(file));
  files.insert("guangchang");  // the fallback of unknown names
  return {files.begin(), files.end()};
}

// Each pair is one group of two options; is_life_view accepts either side, so "realist" and
// "idealist" both pass.
const std::vector<std::pair<std::string_view, std::string_view>>& life_view_groups() {
  static const std::vector<std::pair<std::string_view, std::string_view>> v = {
      {"step_by_step", "follow_heart"},
      {"fame_seeker", "calm_collected"},
      {"realist", "idealist"},
      {"broad_interests", "deep_diver"}};
  return v;
}
bool is_life_view(std::string_view id) {
  for (const auto& [a, b] : life_view_groups())
    if (a == id || b == id) return true;
  return false;
}

const std::vector<std::string_view>& internship_endings() {
  static const std::vector<std::string_view> v = {
      "房产中介", "记者",   "知名主播",   "基金经理", "摄影师",     "产品经理",
      "室内设计", "作曲家", "创意总监",   "游戏制作人", "UI设计师",  "游戏策划",
      "软件工程师", "UP主", "服装设计师", "网店模特", "全栈程序员", "大学教授"};
  return v;
}
// The order carries meaning, so a new category belongs at its rank rather than at the end.
const std::vector<std::string_view>& categories() {
  static const std::vector<std::string_view> v = {"双一流", "普通一本", "二本", "三本", "专科"};
  return v;
}
bool is_category(std::string_view c) { return contains(categories(), c); }

const std::vector<std::string_view>& achievement_kinds() {
  static const std::vector<std::string_view> v = {
      "job",  "part_time_total", "shopping_count", "buy_all",  "stats",    "scholarship",
      "skills", "club",          "campus",         "entertainment", "organize", "position",
      "charity", "friends",      "beauty",         "internship"};
  return v;
}
const std::vector<std::string_view>& job_targets() {
  static const std::vector<std::string_view> v = {"勤工俭学", "兼职", "群演"};
  return v;
}

// A vector of pairs rather than a map, so the entries keep their written order. The first two rows
// list places, eight each; every place then has its own row listing its actions. An action may
// occur under two places, as 电脑 does under 图书馆 and 宿舍, so an action name alone does not tell the
// place.
const std::vector<std::pair<std::string, std::vector<std::string>>>& built_in_menu() {
  static const std::vector<std::pair<std::string, std::vector<std::string>>> v = {
      {"校内", {"图书馆", "学院", "食堂", "宿舍", "活动中心", "广场", "社团", "操场"}},
      {"校外", {"商城", "培训机构", "游乐园", "剧场", "体育馆", "艺术馆", "公园", "办公楼"}},
      {"图书馆", {"电脑", "复习", "读书", "勤工俭学"}},
      {"学院", {"上课", "学生会"}},
      {"食堂", {"吃饭", "勤工俭学"}},
      {"宿舍", {"电脑", "休息"}},
      {"活动中心", {"外语角", "参加活动", "举办活动"}},
      {"广场", {"闲逛", "医务室", "听取评价"}},
      {"社团", {"我的社团", "社团活动"}},
      {"操场", {"运动"}},
      {"商城", {"购物", "美容", "按摩"}},
      {"培训机构", {"学习绘画", "学习唱歌", "学习计算机", "学习写作"}},
      {"游乐园", {"游玩"}},
      {"剧场", {"看演出", "当群演"}},
      {"体育馆", {"看比赛", "看演唱会"}},
      {"艺术馆", {"看艺术展", "兼职"}},
      {"公园", {"散步", "公益活动"}},
      {"办公楼", {"实习"}},
  };
  return v;
}

// A linear scan, cheap for lists of this size; an empty list gives false.
bool contains(const std::vector<std::string_view>& list, std::string_view s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

}  // namespace veltrano::content::detail
