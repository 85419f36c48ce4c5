#pragma once
// The save record: what the files game_save and game_save_backup hold. The
// student's data and every subsystem's record sit in player_basic_attrs, the
// portrait slots, the week and the hosted activity in game_attrs, and the
// other students in npc_attrs.
#include "engine/json_text.h"
#include "engine/value.h"
#include "game/state/tracked_value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace veltrano {

struct GameSave {
  static constexpr const char* VERSION = "1.0.0";

  // The keys of a fresh record with their defaults.
  static Value default_player_basic_attrs();
  static Value default_game_attrs();
  // A fresh record stamped with the time it was created.
  static GameSave fresh(double unix_time);

  // version, timestamp, player_name and current_week of the record.
  Value get_save_info() const;
  // The run reached the main screen and is not finished: Continue restores it.
  bool holds_active_run() const;

  // Copies a field of the live state into player_basic_attrs or game_attrs,
  // unless the record already holds an identical one. A field copied in
  // this way keeps its text from one write of the record to the next until
  // it changes, so it must change only this way.
  void put_player_field(std::string_view key, const Value& value) { player_texts_.put(player_basic_attrs, key, value); }
  void put_progress_field(std::string_view key, const Value& value) { progress_texts_.put(game_attrs, key, value); }
  // The same for a record that tells when it changed: unchanged since the
  // last copy, it is not even compared.
  void put_player_field(std::string_view key, const TrackedValue& field) {
    player_texts_.put(player_basic_attrs, key, field.get(), field.revision());
  }
  void put_progress_field(std::string_view key, const TrackedValue& field) {
    progress_texts_.put(game_attrs, key, field.get(), field.revision());
  }
  // A field given with its text in JSON and its revision, both kept by its
  // owner (see engine::MemberTexts): a long text, or a value of any kind.
  void put_player_text(std::string_view key, std::string_view text, std::string_view json, std::uint64_t revision) {
    player_texts_.put(player_basic_attrs, key, text, json, revision);
  }
  void put_player_field(std::string_view key, const Value& value, std::string_view json, std::uint64_t revision) {
    player_texts_.put_with_json(player_basic_attrs, key, value, json, revision);
  }
  // The compact text of player_basic_attrs or game_attrs, as
  // engine::append_json writes it, with the same return.
  int append_player_text(std::string& out) const { return player_texts_.append(out, player_basic_attrs); }
  int append_progress_text(std::string& out) const { return progress_texts_.append(out, game_attrs); }

  // The students' record. The roster writes it as text at every save
  // (keep_npc_text), and the saves need nothing but that text: the record is
  // made from it only when something reads it here.
  const Value& npc_attrs() const;
  // Another record of the students; a kept text is dropped.
  void set_npc_attrs(Value record) {
    npc_attrs_ = std::move(record);
    npc_text_.clear();
  }
  // The text of the students' record, written by the roster: `write`
  // appends it to the string it is given and returns its nesting, as
  // engine::append_json does.
  template <typename Writer>
  void keep_npc_text(Writer write) {
    npc_text_.clear();
    npc_nesting_ = write(npc_text_);
    npc_attrs_ = Value();  // made from the text when read
  }
  // The compact text of the students' record: the kept one, or the record's.
  int append_npc_text(std::string& out) const {
    if (npc_text_.empty()) return engine::append_json(out, npc_attrs_);
    out += npc_text_;
    return npc_nesting_;
  }

  Value player_basic_attrs = default_player_basic_attrs();
  Value game_attrs = default_game_attrs();
  std::string save_version = VERSION;  // written, never checked
  double save_timestamp = 0.0;         // when the run's record was created; later writes keep it

 private:
  // What the last write wrote for each field copied in; part of no record.
  mutable engine::MemberTexts player_texts_;
  mutable engine::MemberTexts progress_texts_;
  // Null while a kept text stands for it and nothing has read it yet.
  mutable Value npc_attrs_ = Value::object();
  std::string npc_text_;  // empty when none is kept
  int npc_nesting_ = 0;
};

}  // namespace veltrano
