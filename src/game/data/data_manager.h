#pragma once
// The content catalogue: every data file under DATA/json/ read once at
// start-up and served through plain accessors. It holds no player state and
// writes nothing. The accessors hand out the catalogue's own containers,
// read-only.
#include "engine/signal.h"
#include "engine/value.h"
#include "game/data/catalogue_table.h"
#include "game/data/name_table.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

class Game;

class DataManager {
 public:
  static constexpr const char* DATA_PATH = "DATA/json/";

  explicit DataManager(Game& game);

  // Loading and maintenance.
  void load_all_data();
  bool load_json_file(const std::string& filename, const std::string& target_var);
  void reload_data() { load_all_data(); }
  bool validate_data();
  Value get_data_stats() const;

  // Accessors; a missing record gives an empty result.
  const Value& get_talent(const std::string& talent_name);
  const Value& get_all_talents() const { return talents_data; }
  const Value& get_question(long long question_id);
  const Value& get_random_question(const std::string& category = "");
  static std::string format_question_option_display(const Value& value);
  const Value& get_family(const std::string& family_name);
  const Value& get_all_families() const { return families_data; }
  const Value& get_location_events(const std::string& location_name) const;
  const Value& get_location_info(const std::string& location_id) const;
  const Value& get_event(const std::string& event_id) const;
  const Value& get_all_events() const { return events_data; }
  const Value& get_all_generic_events() const { return generic_events_data; }
  const Value& get_attribute_config(const std::string& attr_id) const;
  const Value& get_outfit_data(const std::string& outfit_type, const std::string& gender) const;
  Value get_config(const std::string& key, const Value& default_value = Value()) const;
  Value get_npc_config(const std::string& key, const Value& default_value = Value()) const;
  Value get_dating_events(const std::string& event_type = "") const;
  const Value& get_npc_trigger_config(const std::string& trigger_type) const;
  const Value& get_all_courses() const { return courses_data_; }
  const Value& get_all_endings() const { return endings_data_; }
  // Replaces the course table; the lookup by name follows it.
  void set_courses_data(Value courses);
  Value get_courses_by_semester(int semester) const;
  const Value& get_course_by_name(const std::string& course_name) const;

  // Names.
  // Replaces the name lists; the draws follow them.
  void set_names_data(Value names);
  const Value& get_surnames() const;
  const Value& get_given_names() const;
  Value get_given_names_by_gender(const std::string& gender) const;
  Value get_names_count() const;
  std::string get_random_surname();
  std::string get_random_given_name_character(const std::string& gender = "both");
  std::string generate_random_name(const std::string& gender = "both");

  // Portrait parts ("male"/"female", "cloth" ... "nose"); the lists are
  // copies the caller may change.
  std::vector<std::string> get_lihui_paths(const std::string& gender, const std::string& part);
  std::size_t get_lihui_count(const std::string& gender, const std::string& part);
  const Value& get_all_lihui() const { return lihui_data_; }
  // Index in a picture file name: "b_hair (12).png" 12, "g_eyes7.png" 7.
  static long long extract_lihui_index(const std::string& file_name);
  // The folder and file prefix of a part: "b_hair" for the male hair, "g_hair"
  // for the female one; "" for any other gender.
  static std::string lihui_list_name(std::string_view gender, std::string_view part);

  // The fields, in loading order; read-only for every other part of the
  // game. A test writes its own content through edit().
  CatalogueTable talents_data{Value::object()};
  CatalogueTable questions_data{Value::array()};
  CatalogueTable families_data{Value::object()};
  CatalogueTable locations_data{Value::object()};
  CatalogueTable events_data{Value::object()};
  CatalogueTable generic_events_data{Value::object()};
  CatalogueTable attributes_data{Value::object()};
  CatalogueTable outfits_data{Value::object()};
  CatalogueTable game_config{Value::object()};
  CatalogueTable universities_data{Value::array()};
  CatalogueTable npc_config{Value::object()};
  CatalogueTable dating_events{Value::object()};
  CatalogueTable npc_triggers{Value::object()};

  bool is_loaded = false;
  Signal<> data_loaded;
  Signal<const std::string&> data_load_error;

 private:
  // The catalogue's files in loading order, each with the field it fills.
  struct CatalogueFile {
    const char* file;
    const char* field;
    CatalogueTable DataManager::*table;
  };
  static const CatalogueFile FILES[];

  static const CatalogueFile* catalogue_file(const std::string& field);
  // The file's text, or nothing with the reason logged.
  std::optional<std::string> read_catalogue_text(const std::string& path) const;
  // Parses the text at the table's first use; a text that cannot be parsed
  // leaves the table as it was before.
  CatalogueTable::Reader parse_later(std::string path, std::string text, std::shared_ptr<const Value> before) const;
  const std::map<std::string, std::size_t, std::less<>>& course_index() const;
  NameTable& name_table();
  const std::vector<std::string>& lihui_paths(const std::string& gender, const std::string& part);
  const std::vector<std::string>& scanned_lihui_paths(const std::string& gender, const std::string& part);
  std::vector<std::string> scan_lihui_dir(const std::string& gender, const std::string& part) const;
  static Value default_talents();
  static Value default_families();

  Game& game_;
  // The names and courses change only through their setters, which keep
  // the name table and the course index in step.
  CatalogueTable lihui_data_{Value::array()};
  CatalogueTable names_data_{Value::object()};
  CatalogueTable courses_data_{Value::array()};
  CatalogueTable endings_data_{Value::object()};
  // Both are made from their table when first asked for after it changed.
  std::optional<NameTable> name_table_;
  // The first course of each name, by its position in the table.
  mutable std::optional<std::map<std::string, std::size_t, std::less<>>> course_index_;
  std::map<std::string, std::vector<std::string>> lihui_result_cache_;
  std::map<std::string, std::vector<std::string>> lihui_scan_cache_;
};

}  // namespace veltrano
