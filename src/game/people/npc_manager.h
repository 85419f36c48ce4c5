#pragma once
// The roster of the fifty other students and everything that belongs to the
// player's relationships with them: who is known, the one soul mate, and the
// once-a-week limits on dates, gifts and confessions. The roster grows every
// week as the player does, gets new grade points at every term end, and is
// kept in the save record.
#include "engine/signal.h"
#include "engine/value.h"
#include "game/people/npc_data.h"

#include <array>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace veltrano {

class Game;

class NPCManager {
 public:
  static constexpr int STUDENTS_PER_GENDER = 25;
  static constexpr int ROSTER_SIZE = 2 * STUDENTS_PER_GENDER;
  // Meeting a student for the first time sets the affection to this.
  static constexpr long long MEETING_AFFECTION = 5;

  explicit NPCManager(Game& game);

  // --- the roster ------------------------------------------------------------
  void generate_initial_npcs();
  // One new student of `gender` ("male"/"female"; "" picks either), added to
  // the roster.
  NPCData& generate_npc(const std::string& gender = "");
  // A student's id is its roster key and stays as it was made or stored.
  NPCData* get_npc(const std::string& npc_id);
  const NPCData* get_npc(const std::string& npc_id) const;
  std::size_t size() const { return npcs_.size(); }
  // Roster order (the order in which the students were made or stored).
  // A student stays where it is while others are added.
  const std::deque<NPCData>& npcs() const { return npcs_; }
  // Highest affection first; equal affection in the order of their ids. The
  // pointers hold until the roster changes.
  std::vector<const NPCData*> get_all_npcs_sorted() const;
  std::vector<const NPCData*> get_known_npcs_sorted() const;
  // Up to `count` unmet students of `gender` ("" for any), in random order.
  std::vector<NPCData*> pick_unknown_npcs(int count, const std::string& gender = "");
  void update_all_npcs_gpa();

  // --- affection and the soul mate -----------------------------------------
  void increase_affection(const std::string& npc_id, long long amount);
  // Every student of the roster, known or not, gets `affection`.
  void set_every_affection(long long affection);
  // Makes an unmet student known, with the affection of a first meeting.
  void get_to_know(NPCData& npc);
  void set_soul_mate(const std::string& npc_id);
  void clear_soul_mate();
  // True when soul_mate_id names a student of the roster; a dangling id is
  // emptied.
  bool has_active_soul_mate();
  const std::string& soul_mate_id() const { return soul_mate_id_; }
  // The soul mate, or null.
  const NPCData* soul_mate() const;

  // --- the week's limits -----------------------------------------------------
  bool has_gifted_this_week(const std::string& npc_id) const;
  void mark_gifted_this_week(const std::string& npc_id);
  bool has_dated_this_week(const std::string& npc_id) const;
  void mark_dated_this_week(const std::string& npc_id);
  bool has_confessed_this_week() const { return weekly_confession_used_; }
  void mark_confession_used() { weekly_confession_used_ = true; }
  void reset_weekly_records();

  // --- the week's growth -------------------------------------------------------
  void simulate_weekly_growth();
  void apply_soul_mate_weekly_growth();
  // The three steps of the weekly cycle, in their order.
  void weekly_update();

  // --- encounters --------------------------------------------------------------
  // {success, message, new_npcs (ids)[, reason]}; an empty dictionary without
  // the catalogue or without its entry for the type.
  Value trigger_npc_encounter(const std::string& trigger_type);
  bool should_trigger_plaza_encounter();
  bool should_meet_new_npc();

  // --- the save record ---------------------------------------------------------
  Value get_save_data() const;
  // The compact text of that record, as engine::append_json gives it, with
  // the same return; made from the roster, not from the record. The saves
  // write this text and build no record.
  int append_save_text(std::string& out) const;
  void load_save_data(const Value& data);

  // Any change to a student or the soul mate; screens redraw on it.
  Signal<> roster_changed;

 private:
  // How many pictures each portrait part of a gender has to draw from.
  using FaceChoices = std::array<std::size_t, NPCData::FACE_PARTS.size()>;
  FaceChoices face_choices(const std::string& gender) const;
  // As the public one; `choices` are the face choices of `gender` when the
  // caller looked them up already (null: looked up here).
  NPCData& generate_npc(const std::string& gender, const FaceChoices* choices);
  std::string new_id();
  double draw_gpa();
  void draw_face(NPCData& npc, const FaceChoices& choices);
  long long config(const char* key, long long dflt) const;
  Value meet_new_students(const Value& entry, int count, const std::string& gender);
  Value plaza_new(const Value& entry);
  Value plaza_meet(const Value& entry);
  // The roster and the place of each student in it, changed together.
  NPCData& add_to_roster(NPCData npc);
  void clear_roster();

  Game& game_;
  std::deque<NPCData> npcs_;
  // Every press on a student's screen looks the student up, by an id that
  // differs from the others only in its last digits.
  std::unordered_map<std::string, std::size_t> places_;
  std::string soul_mate_id_;
  Value weekly_gift_records_ = Value::object();
  Value weekly_dating_records_ = Value::object();
  bool weekly_confession_used_ = false;
  // The clock part of the last id made, in microseconds.
  long long last_id_stamp_us_ = 0;
};

}  // namespace veltrano
