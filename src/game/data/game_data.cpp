/*
 * Answers talent, question and portrait requests by forwarding them to the DataManager, whose
 * pointer is read once at construction. Without a catalogue, talents and questions come back
 * empty. A portrait request by sex and part is first turned into a list name, then answered by the
 * catalogue or from paths built out of a fixed count table.
 */
#include "game/data/game_data.h"

#include "game/core/game.h"
#include "game/data/data_manager.h"

#include <fmt/format.h>

namespace veltrano {

namespace {

// How many pictures of each part the game ships with, for a build that has
// no catalogue to ask.
struct BuiltinList {
  std::string_view name;
  int count;
};

// These names also decide which lists exist when the catalogue is present, so a part without a row
// here gives an empty list either way.
constexpr BuiltinList BUILTIN_LISTS[] = {
    {"b_cloth", 19}, {"b_eyebrush", 5}, {"b_eyes", 7}, {"b_hair", 9},  {"b_mouth", 3}, {"b_nose", 4},
    {"g_cloth", 12}, {"g_eyebrush", 5}, {"g_eyes", 8}, {"g_hair", 19}, {"g_mouth", 5}, {"g_nose", 4},
};

bool is_list_name(std::string_view list_name) {
  for (const auto& list : BUILTIN_LISTS)
    if (list.name == list_name) return true;
  return false;
}

// "b_hair" is the male "hair" list, "g_hair" the female one.
bool split_list_name(std::string_view list_name, std::string& gender, std::string& part) {
  if (!is_list_name(list_name)) return false;
  if (list_name[0] == 'b')
    gender = "male";
  else if (list_name[0] == 'g')
    gender = "female";
  else
    return false;
  // The name matched a table row, so it is longer than its two-character prefix: "g_eyes" gives
  // "female" and "eyes".
  part = std::string(list_name.substr(2));
  return true;
}

}  // namespace

// The pointer is not fetched again, so the catalogue must exist before this object for its data to
// be used.
GameData::GameData(Game& game) : game_(game), data_manager_(game.data_manager()) {
  if (!data_manager_) game_.log().error("DataManager未初始化");
}

const Value& GameData::talent_dict() const { return data_manager_ ? data_manager_->get_all_talents() : empty_object(); }

const Value& GameData::question_data() const { return data_manager_ ? data_manager_->questions_data : empty_array(); }

const Value& GameData::get_random_question() {
  return data_manager_ ? data_manager_->get_random_question() : empty_object();
}

const Value& GameData::get_question_by_id(long long id) {
  return data_manager_ ? data_manager_->get_question(id) : empty_object();
}

std::vector<std::string> GameData::picture_list(std::string_view list_name) const {
  if (!data_manager_) return builtin_picture_list(list_name);
  std::string gender;
  std::string part;
  if (!split_list_name(list_name, gender, part)) return {};
  return data_manager_->get_lihui_paths(gender, part);
}

std::vector<std::string> GameData::picture_list(std::string_view gender, std::string_view part) const {
  const std::string name = DataManager::lihui_list_name(gender, part);
  // An unknown part still gets a name here and is turned down by the table lookup in the other
  // overload.
  if (name.empty()) return {};
  return picture_list(name);
}

std::vector<std::string> GameData::builtin_picture_list(std::string_view list_name) {
  for (const auto& list : BUILTIN_LISTS) {
    if (list.name != list_name) continue;
    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(list.count));
    // File numbers start at 1: "b_nose" with count 4 runs from "LIHUI/b_nose/b_nose (1).png" to
    // "(4).png".
    for (int n = 1; n <= list.count; ++n) paths.push_back(fmt::format("LIHUI/{0}/{0} ({1}).png", list_name, n));
    return paths;
  }
  return {};
}

}  // namespace veltrano
