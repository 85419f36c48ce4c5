#pragma once
// A thin companion of the catalogue: the talent table and question list
// under short names, two question helpers and the per-sex portrait lists,
// with built-in lists when the catalogue is absent.
#include "engine/value.h"

#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

class Game;
class DataManager;

class GameData {
 public:
  explicit GameData(Game& game);

  const Value& talent_dict() const;
  const Value& question_data() const;
  const Value& get_random_question();
  const Value& get_question_by_id(long long id);

  // One of the twelve lists "b_cloth" ... "b_nose", "g_cloth" ... "g_nose";
  // an unknown name gives an empty list.
  std::vector<std::string> picture_list(std::string_view list_name) const;
  // The list for a sex ("male"/"female") and a part ("hair").
  std::vector<std::string> picture_list(std::string_view gender, std::string_view part) const;
  // Built-in list used without the catalogue, e.g. 19 paths for "g_hair".
  static std::vector<std::string> builtin_picture_list(std::string_view list_name);

 private:
  Game& game_;
  DataManager* data_manager_ = nullptr;
};

}  // namespace veltrano
