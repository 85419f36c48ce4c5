#pragma once
// One of the other students: name, face, the sixteen attributes, specialty,
// personality, grade point and the student's affection for the player.
#include "engine/json_text.h"
#include "engine/value.h"
#include "game/people/record_fields.h"
#include "game/state/attribute_keys.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

struct NPCData {
  static constexpr const char* MALE = "male";
  static constexpr const char* FEMALE = "female";
  // The six portrait parts a face holds an index for.
  static constexpr std::array<std::string_view, 6> FACE_PARTS{"cloth", "hair", "eyes", "eyebrush", "mouth", "nose"};
  static constexpr std::size_t ATTR_COUNT = ALL_ATTRS.size();

  std::string id;
  std::string name;
  std::string gender;
  std::string specialty;
  long long affection = 0;
  bool is_soul_mate = false;
  std::string personality = "温柔治愈型";
  bool is_known = false;
  double gpa = 3.0;

  // Met, or liked without having been met.
  bool counts_as_known() const { return is_known || affection > 0; }
  bool is_female() const { return gender == FEMALE; }

  // The attribute at `index` of ALL_ATTRS.
  long long attribute_at(std::size_t index) const { return attrs_[index]; }
  void set_attribute_at(std::size_t index, long long value);
  // The same by key; a key that is none of the sixteen reads 0 and is not
  // kept.
  long long attribute(std::string_view key) const;
  void set_attribute(std::string_view key, long long value);
  long long attribute_total() const;
  // What the record of the basic or the skill attributes holds under `key`,
  // which may be a key a save put into the other group.
  enum class Group { Basic, Skill };
  std::optional<long long> record_entry(Group group, std::string_view key) const;

  // The index of each portrait part, in FACE_PARTS order; 0 until drawn,
  // and never below 0.
  using Face = std::array<long long, FACE_PARTS.size()>;
  const Face& face_parts() const { return face_; }
  long long face_part(std::size_t part) const { return face_[part]; }
  void set_face_part(std::size_t part, long long index);
  // The face with all six indices, as a portrait reads it.
  Value face() const { return face_record(face_); }
  static Value face_record(const Face& face);

  // Every field under its own name, as the save stores it.
  Value to_value() const;
  // The student's member of the roster's text: the id quoted, a colon and
  // the compact text of that record, as engine::append_json gives it, whose
  // nesting it returns. The text is kept from one call to the next: a
  // week's growth changes some attributes of every student between two
  // saves, and only their digits are written again, as are the affection's
  // and the grade point's. A change to any other field writes the whole
  // text again.
  int append_roster_member(std::string& out) const;
  // A stored student kept under roster key `key`. A field of the wrong type
  // takes its default and is named in `problems`.
  static NPCData from_value(const Value& stored, const std::string& key, std::vector<std::string>& problems);

 private:
  // The face and the attribute records as a save laid them out when that
  // layout is not the game's own (all six parts, then the eight basic and
  // the eight skill attributes, each in list order): keys missing, keys the
  // game does not read, another order. They are written back as they came,
  // with the values the student has now.
  struct StoredLayout {
    Value face;
    Value basic;
    Value skill;
  };

  // Each made again when its value changes.
  struct FieldTexts {
    engine::QuotedText id, name, gender, specialty, personality;
    record_fields::RealText gpa;
  };

  // The face's six numbers, the attributes' and the affection, in the
  // order the text has them.
  static constexpr std::size_t NUMBER_COUNT = FACE_PARTS.size() + ATTR_COUNT + 1;
  static constexpr std::size_t AFFECTION_NUMBER = NUMBER_COUNT - 1;
  // One bit for each number of the face and the attributes, by its place
  // in the text.
  using NumberMask = std::uint32_t;
  static_assert(AFFECTION_NUMBER <= std::numeric_limits<NumberMask>::digits);

  // The student's roster member as it was last written, with what it was
  // written from.
  struct KeptText {
    std::string text;  // empty until written, and after a change in a stored layout
    int nesting = 1;
    std::string id, name, gender, specialty, personality;
    bool is_soul_mate = false;
    bool is_known = false;
    // The grade point ends the text, before the closing brace.
    std::uint64_t gpa_bits = 0;  // bit for bit: 0.0 and -0.0 are written differently
    std::size_t gpa_size = 0;
    long long affection = 0;
    // The face's and the attributes' numbers set since the text was written
    // (the game's own layout only): a week's growth sets some of them, and
    // only those are written again.
    NumberMask numbers_set = 0;
    // Where the digits of each number stand in the text; the face's and the
    // attributes' in the game's own layout only.
    std::array<record_fields::DigitsAt, NUMBER_COUNT> digits{};
  };
  // True when the kept text shows every field as it is now, once the
  // numbers that changed are written again in it.
  bool update_kept_text() const;
  long long number(std::size_t index) const;
  void write_text() const;
  // The face's and the attribute records' members of the text, with their
  // nesting.
  int append_records(std::string& out) const;

  Face face_{};
  std::array<long long, ATTR_COUNT> attrs_{};
  std::optional<StoredLayout> stored_layout_;
  mutable FieldTexts texts_;
  mutable KeptText kept_;
};

}  // namespace veltrano
