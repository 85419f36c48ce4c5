#pragma once
// Life philosophies: four groups of two options. A group opens when the sum
// of the sixteen attributes reaches its score, and the player may then
// choose one of its options for the rest of the run. The choices live in
// the save record's player data under `life_philosophy` (group index as
// text -> option id), so a new run starts without any.
//
// Most options change a rule where that rule lives (the class screen, the
// resource setter, the location events, the ending); this class holds the
// table, the choices and the two options that act here: 潜心钻研 once when
// chosen, 爱好广泛 once when its condition first holds.
#include <array>
#include <string>
#include <string_view>

namespace veltrano {

class Game;

struct PhilosophyOption {
  std::string_view id;
  std::string_view name;
  std::string_view desc;
  std::string_view effect_desc;
  std::string_view player_effect;
};

struct PhilosophyGroup {
  long long unlock_score;
  std::array<PhilosophyOption, 2> options;
};

class LifePhilosophyManager {
 public:
  static constexpr long long DEEP_DIVER_BONUS = 200;
  static constexpr long long BROAD_INTERESTS_LEVEL = 200;
  static constexpr int BROAD_INTERESTS_ATTRIBUTES = 3;
  static constexpr long long BROAD_INTERESTS_BONUS = 50;
  static constexpr const char* CHOICES_KEY = "life_philosophy";
  static constexpr const char* BROAD_INTERESTS_FLAG = "broad_interests_triggered";

  static const std::array<PhilosophyGroup, 4> GROUPS;

  // The option chosen in the group, "" when none (or when the stored choice
  // is not one of the group's options).
  static std::string get_selected_option(const Game& game, int group_index);
  // Stores the choice and applies what the option does when chosen. A group
  // keeps its first choice: false, and nothing changes, for a group already
  // chosen, an option of another group, or no run in memory.
  static bool set_selected_option(Game& game, int group_index, std::string_view option_id);
  static bool is_active(const Game& game, std::string_view option_id);
  static long long get_total_attributes(const Game& game);
  static bool is_group_open(const Game& game, int group_index);
  static void check_broad_interests_trigger(Game& game);
  // Chinese name of an attribute key; an unknown key comes back unchanged.
  static std::string get_attr_name_cn(std::string_view attr_id);
  // The option of that id and its group, or null.
  static const PhilosophyOption* find_option(std::string_view option_id, int* group_index = nullptr);
  // Removes stored choices the game does not know (an old or damaged save),
  // logging each, so the group can be chosen again.
  static void forget_unknown_choices(Game& game);

 private:
  static void raise_highest_attribute(Game& game);
};

}  // namespace veltrano
