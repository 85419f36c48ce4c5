#pragma once
// Random two-option events that can take the place of an action. Each event
// happens at most once per run; the list of those that happened lives in the
// save record, so saving and loading keep it and a new run starts afresh.
#include "engine/value.h"

#include <map>
#include <string>
#include <vector>

namespace veltrano {

class Game;

class RandomEventManager {
 public:
  explicit RandomEventManager(Game& game);

  // May raise an event for the action; true when one was raised, and the
  // caller then skips the action.
  bool try_trigger_event(const std::string& action_name);
  // Marks the event and shows its two-option popup.
  void trigger_event(const std::string& event_id);
  // Resolves the chosen option (0 = A, 1 = B) and shows the outcome.
  void process_option(const std::string& event_id, int option_index);

  bool check_attributes(const Value& checks) const;
  // Applies an outcome's effects; returns the change line ("心情-5，感受+15").
  std::string apply_effects(const Value& effects);
  static std::string get_attribute_name(const std::string& key);
  static long long get_option_required_money(const Value& option);
  static long long get_required_money_from_effects(const Value& effects);

  // The ids that happened in this run, bound to the save record.
  Value& sync_triggered_events();

 private:
  // What every action asks of an event it may raise, read from the table
  // once.
  struct Entry {
    std::string id;
    const Value* event;
    bool once_only;
    const Value* trigger_check;
    std::vector<long long> option_money;  // the money each option needs
  };
  static Entry entry_of(const std::string& id, const Value& event);
  // Whether the event, raised by the action at hand, may happen now.
  bool is_candidate(const Entry& entry, const Value& happened) const;
  bool affordable(const Value& option) const;
  long long player_value(const std::string& key) const;

  Game& game_;
  const Value& events_config_;
  // The events by the action that raises them, in the table's order: every
  // action asks, so the table is sorted once.
  std::map<std::string, std::vector<Entry>, std::less<>> by_action_;
};

}  // namespace veltrano
