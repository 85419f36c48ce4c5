#pragma once
// Names the game's code tests by text. Content must use exactly these.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veltrano::content::detail {

struct AttrName {
  std::string_view key;   // pinyin key of Global.attrs / other_attrs
  std::string_view name;  // display name
};

// The 16 basic and skill attributes, in the game's order.
const std::vector<AttrName>& skill_attributes();
// The 6 resources.
const std::vector<AttrName>& resources();

bool is_attribute_key(std::string_view key);  // one of the 16
bool is_resource_key(std::string_view key);   // one of the 6
bool is_any_key(std::string_view key);        // one of the 22
// Chinese display name of one of the 16 attributes (as in courses, talents
// and endings); resource names do not count.
bool is_attribute_name(std::string_view name);
bool is_resource_name(std::string_view name);
std::string_view fixed_display_name(std::string_view key);  // "" when unknown
std::string attribute_key_list();
std::string attribute_name_list();

// Location actions.
const std::vector<std::string_view>& special_handlers();  // must not be generic events
const std::vector<std::string_view>& always_special();    // special even with a generic event
bool is_special_action(std::string_view action);         // handler, always-special, 休息, 闲逛
const std::vector<std::string_view>& required_location_events();
const std::vector<std::string_view>& useless_generic_events();
bool is_training_event(std::string_view name);

// Computer pastime apps and the shop item that unlocks each.
const std::vector<std::pair<std::string_view, std::string_view>>& pastime_apps();
const std::vector<std::string_view>& required_shop_ids();

// Life-philosophy option ids, two per group.
const std::vector<std::pair<std::string_view, std::string_view>>& life_view_groups();
bool is_life_view(std::string_view id);

const std::vector<std::string_view>& internship_endings();
// University categories from best to worst.
const std::vector<std::string_view>& categories();
bool is_category(std::string_view c);

const std::vector<std::string_view>& achievement_kinds();
const std::vector<std::string_view>& job_targets();

bool contains(const std::vector<std::string_view>& list, std::string_view s);

}  // namespace veltrano::content::detail
