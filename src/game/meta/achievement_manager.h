#pragma once
// Achievements: goals read from achievements.json that unlock during a run
// when a condition on the student or on the run's activity counters holds.
// Each unlocked achievement can be claimed once for one elite point. Unlock
// and claim states outlast the run (Global.achievements); the counters
// belong to one run (Global.achievement_counters).
//
// Areas that do the counted actions call the on_* hooks; each hook raises its
// counters and checks every locked achievement. The hooks take what they
// count as arguments, so this service never needs the areas that call it.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/signal.h"
#include "engine/value.h"
#include "game/meta/achievement_conditions.h"
#include "game/meta/achievement_notifications.h"
#include "game/meta/shop_items.h"

namespace veltrano {

class Game;
class Global;

class AchievementManager {
 public:
  static constexpr const char* FILE_PATH = "DATA/json/achievements.json";
  static constexpr int REWARD = 1;  // elite points per claimed achievement

  // How many other students have at least the given affection, for the
  // "friends" goals. The people service provides it; without one the
  // students stored in the save are counted.
  using FriendCount = std::function<long long(long long threshold)>;

  // Reads the table.
  explicit AchievementManager(Game& game);

  void load_achievements();
  // The valid records of the file, in file order, in the table as parsed.
  const std::vector<const Value*>& achievements_data() const { return achievements_data_; }
  // The id of each of those records, as id_of gives it.
  const std::vector<std::string>& ids() const { return ids_; }
  // The indices of those records ordered by id as a number.
  const std::vector<std::size_t>& by_number() const { return by_number_; }
  struct State {
    bool unlocked = false;
    bool claimed = false;
  };
  // The state of each record, read in one pass over the states kept.
  std::vector<State> record_states() const;
  // The record of an id, or null.
  const Value* find(const std::string& id) const;
  // The id of a record as the states are keyed: the whole number as text,
  // "" when the record's id is no whole number.
  static std::string id_of(const Value& record);

  // Unlocks, in file order, every locked achievement whose condition holds.
  void check_achievements();
  bool check_condition(const Value& condition) const;
  // False when the id is unknown or already unlocked.
  bool unlock_achievement(const std::string& id);
  bool is_achievement_unlocked(const std::string& id) const;
  bool is_achievement_claimed(const std::string& id) const;
  // Only an unlocked, unclaimed achievement pays; false otherwise.
  bool claim_reward(const std::string& id);
  // Claims every unlocked, unclaimed state, also of ids no longer in the
  // file; returns how many.
  int claim_all();
  // Unlocked and not yet claimed, among the states kept.
  int claimable_count() const;
  std::string get_achievement_name(const std::string& id) const;
  void show_unlock_notification(const std::string& id);
  void increment_counter(const std::string& key);
  long long counter(const std::string& key) const;

  void set_friend_count(FriendCount count) { friend_count_ = std::move(count); }

  // --- hooks of the counted actions --------------------------------------
  // The three paid jobs: "勤工俭学", "兼职" and "群演".
  void on_job_completed(const std::string& job_name);
  void on_shopping();
  void on_scholarship();
  void on_club_activity();
  void on_campus_activity();
  void on_entertainment();
  void on_organize_activity();
  void on_charity();
  void on_beauty();
  void on_internship();
  // Attributes, the union position or affections changed: nothing is
  // counted, the goals on the run's state are checked again.
  void on_stat_changed();
  void on_position_changed();
  void on_friends_changed();

  Signal<std::string, std::string> achievement_unlocked;  // id, name
  Signal<std::string, int> reward_claimed;                // id ("all" for a claim-all), amount

  const UnlockNotifications& notifications() const { return notifications_; }

 private:
  // The file as parsed, or null (and the reason logged) when it cannot be read.
  std::shared_ptr<const Value> parse_achievements_file() const;
  void count(std::initializer_list<std::string> keys);
  Value* state_of(const std::string& id) const;
  void request_save();
  achievements::RunFacts run_facts(const Global& global) const;
  long long friends_at_least(long long threshold) const;
  bool all_shop_items_owned() const;
  std::string now_text() const;

  Game& game_;
  std::shared_ptr<const Value> table_;  // as parsed, shared with other games
  std::vector<const Value*> achievements_data_;
  std::vector<std::string> ids_;
  std::vector<std::size_t> by_number_;
  std::vector<achievements::Condition> conditions_;  // of each record
  // The goals on the run's counters depend on nothing else: those that
  // failed on the counters of an earlier check fail again while the
  // counters are the same. Most checks follow some other change, and then
  // the counters are compared once instead of each goal being tested.
  Value failed_on_counters_;
  std::vector<bool> failed_;  // of each record, on those counters
  std::unordered_map<std::string, std::size_t> index_;
  // The record of each kept state by its place among them, as found at the
  // last reading; ids_.size() for none.
  mutable std::vector<std::size_t> record_of_state_;
  mutable shop::Catalogue shop_;
  FriendCount friend_count_;
  UnlockNotifications notifications_;
};

}  // namespace veltrano
