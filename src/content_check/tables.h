#pragma once
// Names the game's code tests by text. Content must use exactly these.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/state/attribute_keys.h"

namespace veltrano::content::detail {

// The 16 basic and skill attributes (ALL_ATTRS) and the 6 resources
// (OTHER_ATTRS) are the game's own tables.
bool is_any_key(std::string_view key);  // one of the 22
// Chinese display name of one of the 16 attributes (as in courses, talents
// and endings); resource names do not count.
bool is_attribute_name(std::string_view name);
// One of the 6 resources, or 精力 for action points.
bool is_resource_name(std::string_view name);
std::string attribute_key_list();
std::string attribute_name_list();

// Location actions.
const std::vector<std::string_view>& special_handlers();  // must not be generic events
bool is_special_action(std::string_view action);         // handler, always-special, 休息, 闲逛
const std::vector<std::string_view>& required_location_events();
const std::vector<std::string_view>& useless_generic_events();

// Computer pastime apps and the shop item that unlocks each.
const std::vector<std::pair<std::string_view, std::string_view>>& pastime_apps();
const std::vector<std::string_view>& required_shop_ids();

// Life-philosophy option ids, two per group.
const std::vector<std::pair<std::string_view, std::string_view>>& life_view_groups();
bool is_life_view(std::string_view id);

// The endings a converted internship leads to, from the job templates.
const std::vector<std::string_view>& internship_endings();
// University categories from best to worst.
const std::vector<std::string_view>& categories();
bool is_category(std::string_view c);

const std::vector<std::string_view>& achievement_kinds();
const std::vector<std::string_view>& job_targets();

bool contains(const std::vector<std::string_view>& list, std::string_view s);

}  // namespace veltrano::content::detail
