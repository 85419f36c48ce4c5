#pragma once
// Generic location events: an action costs an action point (and sometimes
// money), rolls one of three grades from mood and health, changes attributes
// by amounts drawn around the table's values for that grade, and shows the
// result popup. The table is the catalogue's own, read and never changed.
// The service also keeps the campus event the player is hosting.
#include "engine/signal.h"
#include "engine/value.h"
#include "game/data/catalogue_table.h"
#include "game/events/hosting_tables.h"

#include <optional>
#include <string>

namespace veltrano {

class Game;

class EventManager {
 public:
  explicit EventManager(Game& game);

  // The grade, or nothing when the event was refused (sick, no action point,
  // not enough money). `extra_changes` were already applied by the caller
  // (the 200 a location charged) and are only added to what the popup shows.
  std::optional<std::string> process_generic_event(const std::string& event_name,
                                                   const Value& extra_changes = Value::object());
  std::string calculate_event_result();
  // Applies one grade's changes; returns what was changed, key -> amount.
  Value apply_event_effects(const std::string& event_name, const std::string& result,
                            const Value& extra_changes = Value::object());
  bool has_event(const std::string& event_name) const;
  // One of a grade's "text" and "texts", drawn from the run's random source.
  std::string pick_outcome_text(const Value& grade);
  const Value& events_data() const { return *events_data_; }

  // The hosted campus event; its stage is NONE while nothing is hosted
  // (hosting_rules.cpp).
  Value hosting_event = new_hosting_event();
  static Value new_hosting_event();
  void reset_hosting_event() { hosting_event = new_hosting_event(); }
  HostingStage hosting_stage() const;
  static std::string get_stage_name(int stage);

  // Pays the budget and starts planning; false while an event is under way
  // (silently) or when the money falls short.
  bool start_hosting_event(const std::string& type, const std::string& scale, int budget, int headcount);
  // The week's own progress: a draw of 0.2..0.4.
  void advance_hosting_progress();
  // Progress from elsewhere (the union's weekly push): completes the stage
  // at 1.0. Nothing happens before planning or after the last stage.
  void add_hosting_progress(double amount);
  void complete_current_stage();
  // Invites a student. The caller looks the student up in the roster and
  // passes nothing for an id the roster does not know.
  bool invite_npc(const std::string& npc_id, const std::optional<HostingInvitee>& student);
  void reset_hosting_invite_weekly();
  // The event's score as it would be graded now.
  HostingScore score_hosting_event() const;
  // Holds a finished event: grades it, pays the rewards, records it, shows
  // the result and clears the record. The caller redraws its screen.
  void finish_hosting_event();
  // Told the rank of every event held, before the record is cleared.
  Signal<const std::string&> hosting_event_held;

 private:
  struct Applied {
    Value changes = Value::object();
    std::string text;  // replaces the grade's text in the popup when set
  };
  // The table's record of one grade of an event, null when it has none.
  const Value* grade_record(const std::string& event_name, const std::string& result) const;
  // `record` is the grade's record in the table, null when it has none.
  Applied apply_grade(const std::string& event_name, const std::string& result, const Value* record,
                      const Value& extra_changes);
  Applied apply_table_grade(const std::string& event_name, const std::string& result, const Value* record,
                            const Value& extra_changes);
  // The result popup: the grade's text (or `text_override`), then the change
  // line of the actual changes (`actual_line`, already worked out by the
  // caller), or of the table's when none were made. A grade with variants in
  // "texts" shows one of its texts at random.
  void show_grade_result(const Value& grade, const std::string& result, const Value& actual_attributes,
                         const std::string& actual_line, const std::string& text_override);
  void count_for_achievements(const std::string& event_name);
  Applied ride_amusement_park();
  void change_resource(const std::string& key, long long delta);
  long long resource(const std::string& key) const;
  void refuse_with_float(const std::string& text);
  void show_message(const std::string& text);
  void show_hosting_result(const std::string& type, const HostingScore& score, const std::string& rewards);

  Game& game_;
  // The catalogue's table itself: a test may replace its content later.
  const CatalogueTable* events_data_;
};

}  // namespace veltrano
