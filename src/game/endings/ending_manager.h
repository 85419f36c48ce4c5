#pragma once
// The endings table (endings.json) and the choice of a run's ending; the
// lists of endings ever reached and of endings whose conditions an ad
// revealed, which live in Global and outlast every run; and the gallery's
// order of the endings.
#include <memory>
#include <string>

#include "engine/value.h"

namespace veltrano {

class Game;
class Global;

class EndingManager {
 public:
  // Whether the current internship job's ending passes every requirement.
  // A player who declined the job's conversion is judged without it.
  enum class InternshipOverride { Applies, Declined };

  static constexpr const char* ENDINGS_PATH = "DATA/json/endings.json";
  static constexpr const char* ENDING_IMAGE = "UI/chengjiu.png";

  // Loads the table at once.
  explicit EndingManager(Game& game);

  void load_endings_data();

  // The run's ending among those whose requirements hold: the highest
  // salary midpoint, then the highest rank, then the earliest in the file;
  // unlocked. The default ending (not unlocked) when none qualifies; an
  // empty record when the table is empty.
  Value judge_ending(InternshipOverride internship = InternshipOverride::Applies);
  // The same choice, unlocking nothing.
  Value get_predicted_ending(InternshipOverride internship = InternshipOverride::Applies) const;
  bool check_ending_requirement(const Value& ending,
                                InternshipOverride internship = InternshipOverride::Applies) const;
  long long get_player_attribute_value(const std::string& attr_name_cn, const Value& player_attrs) const;

  // Midpoint of the salary band, or the estimate from the rank.
  static long long get_salary_average(const Value& ending);
  static long long estimate_salary_average(const Value& ending);

  // The first record with an explicit rank of 0, else a built-in record.
  Value get_default_ending() const;
  // A record of rank 1 or less, drawn uniformly; a built-in one without any.
  Value get_random_bad_ending();

  // Adds the name once and writes the save at once; "" does nothing. True
  // when the name was added (and the save written).
  bool unlock_ending(const std::string& ending_name);
  bool is_ending_unlocked(const std::string& ending_name) const;
  void watch_ending_ad(const std::string& ending_name);
  bool is_ending_ad_watched(const std::string& ending_name) const;

  // Reached endings first, then by rank from highest; ties keep file order.
  Value get_all_endings_sorted() const;
  // Every ending whose requirements hold now, highest rank first; ties keep
  // file order.
  Value get_all_possible_endings() const;
  // Writes the ending's name, rank, reward and description to the log; the
  // ending screen itself is opened by the end of the run.
  void show_ending_scene(const Value& ending) const;
  static std::string get_ending_image_path(const std::string& ending_name) { return ENDING_IMAGE; }

  // The table in file order; read-only after loading.
  Value endings_data = Value::array();

 private:
  // The file as parsed, or null (and the reason logged) when it cannot be read.
  std::shared_ptr<const Value> parse_endings_file() const;
  // What the requirements ask of the player, read once for all endings.
  struct Standing {
    std::string internship_ending;  // the job's ending while it applies, else ""
    long long reputation = 0;
    long long union_position = 0;
    std::string category;
    long long school_level = 0;
    // Short of the credits to graduate, and not excused from them.
    bool credits_short = false;
    bool has_partner = false;
  };
  Standing standing(const Global& global, InternshipOverride internship) const;
  bool meets(const Value& ending, const Global& global, const Standing& player) const;
  // The best qualified ending, or null when none qualifies.
  const Value* best_qualified_ending(InternshipOverride internship) const;
  void add_to_persistent_list(Value& list, const std::string& name);

  Game& game_;
};

}  // namespace veltrano
