/*
 * Supplies the lists and membership tests that the content checks compare names, keys and ids
 * with. Most lists are derived from the game's own tables, so a change there reaches the checks by
 * itself; the few written out by hand have to be kept in step with the game. The derived lists are
 * built on the first call, kept in function-local statics and returned by reference. They hold
 * string views, so the text behind them has to live as long as the program uses the lists.
 */
#include "content_check/tables.h"

#include <algorithm>

#include "game/campus/action_dispatcher.h"
#include "game/career/computer_desk.h"
#include "game/career/job_templates.h"
#include "game/events/generic_event_groups.h"
#include "game/meta/achievement_conditions.h"
#include "game/start/university_table.h"
#include "game/state/life_philosophy.h"

namespace veltrano::content::detail {

namespace {
// Joins the entries in table order, with the separator written only once out has content, so there
// is no comma at either end.
std::string list_of(bool names) {
  std::string out;
  for (const auto& a : ALL_ATTRS) {
    if (!out.empty()) out += ", ";
    out += names ? a.name : a.key;
  }
  return out;
}
}  // namespace

bool is_any_key(std::string_view key) { return is_attr_key(key) || is_other_attr_key(key); }
bool is_attribute_name(std::string_view name) { return !attr_key_of_name(name).empty(); }
// Compares display names, not keys, and accepts 精力 in addition to the names in OTHER_ATTRS.
bool is_resource_name(std::string_view name) {
  return name == "精力" || std::any_of(OTHER_ATTRS.begin(), OTHER_ATTRS.end(), [&](const AttrName& a) { return a.name == name; });
}
std::string attribute_key_list() { return list_of(false); }
std::string attribute_name_list() { return list_of(true); }

// The dispatcher's own actions without those in ALWAYS_SPECIAL; useless_generic_events returns
// that other group.
const std::vector<std::string_view>& special_handlers() {
  // The lambda is called at once and only for the first caller; later calls return the finished
  // list.
  static const auto v = [] {
    std::vector<std::string_view> out;
    for (std::string_view action : ActionDispatcher::own_action_names())
      if (!generic_events::in(generic_events::ALWAYS_SPECIAL, action)) out.push_back(action);
    return out;
  }();
  return v;
}
// Wider than special_handlers: it takes all of the dispatcher's own actions, including those in
// ALWAYS_SPECIAL, and REST as well.
bool is_special_action(std::string_view action) {
  return contains(ActionDispatcher::own_action_names(), action) || action == ActionDispatcher::REST;
}
// Written by hand, and names are compared exactly, so a renamed event must be changed here too.
const std::vector<std::string_view>& required_location_events() {
  static const std::vector<std::string_view> v = {
      "勤工俭学", "食堂勤工俭学", "运动", "美容", "按摩", "学习绘画", "学习唱歌",
      "学习计算机", "学习写作", "游玩", "看演出", "当群演", "看比赛", "看演唱会",
      "看艺术展", "兼职", "散步", "公益活动", "外语角"};
  return v;
}
const std::vector<std::string_view>& useless_generic_events() {
  static const auto v = [] {
    std::vector<std::string_view> out(generic_events::ALWAYS_SPECIAL.begin(), generic_events::ALWAYS_SPECIAL.end());
    // REST is not taken from ALWAYS_SPECIAL but added separately.
    out.push_back(ActionDispatcher::REST);
    return out;
  }();
  return v;
}

// Pairs of app name and the shop item tied to it. Apps without an item are left out, so they place
// no demand on the shop.
const std::vector<std::pair<std::string_view, std::string_view>>& pastime_apps() {
  static const auto v = [] {
    std::vector<std::pair<std::string_view, std::string_view>> out;
    for (const DeskApp& app : desk_apps())
      if (!app.item.empty()) out.emplace_back(app.name, app.item);
    return out;
  }();
  return v;
}
const std::vector<std::string_view>& required_shop_ids() {
  static const auto v = [] {
    // Starts with the laptop, then takes the item of each pastime app, so a new app with an item
    // makes that item required. Two apps sharing an item would list it twice.
    std::vector<std::string_view> out{"laptop"};
    for (const auto& [app, item] : pastime_apps()) out.push_back(item);
    return out;
  }();
  return v;
}

const std::vector<std::pair<std::string_view, std::string_view>>& life_view_groups() {
  static const std::vector<std::pair<std::string_view, std::string_view>> v = [] {
    std::vector<std::pair<std::string_view, std::string_view>> groups;
    // Takes the first two options of each group, so every group must have at least two; a further
    // option would not be known to is_life_view or to the icon check.
    for (const PhilosophyGroup& group : LifePhilosophyManager::GROUPS)
      groups.emplace_back(group.options[0].id, group.options[1].id);
    return groups;
  }();
  return v;
}
bool is_life_view(std::string_view id) {
  for (const auto& [a, b] : life_view_groups())
    if (a == id || b == id) return true;
  return false;
}

const std::vector<std::string_view>& internship_endings() {
  static const auto v = [] {
    std::vector<std::string_view> out;
    // One entry for each template, so an ending shared by two jobs appears twice. That does no
    // harm to a membership test but would distort a count.
    for (const JobTemplate& job : JOB_TEMPLATES) out.push_back(job.ending);
    return out;
  }();
  return v;
}
const std::vector<std::string_view>& categories() {
  static const std::vector<std::string_view> v(std::begin(UniversityTable::CATEGORIES),
                                                std::end(UniversityTable::CATEGORIES));
  return v;
}
bool is_category(std::string_view c) { return contains(categories(), c); }

const std::vector<std::string_view>& achievement_kinds() { return achievements::condition_kinds(); }
const std::vector<std::string_view>& job_targets() {
  static const std::vector<std::string_view> v = {"勤工俭学", "兼职", "群演"};
  return v;
}

// A linear search by exact text, case included; an empty list gives false.
bool contains(const std::vector<std::string_view>& list, std::string_view s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

}  // namespace veltrano::content::detail
