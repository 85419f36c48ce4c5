#pragma once
// One of the other students: name, face, the sixteen attributes, specialty,
// personality, grade point and the student's affection for the player.
#include "engine/value.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace veltrano {

struct NPCData {
  static constexpr const char* MALE = "male";
  static constexpr const char* FEMALE = "female";
  // The six portrait parts a face holds an index for.
  static constexpr std::array<std::string_view, 6> FACE_PARTS{"cloth", "hair", "eyes", "eyebrush", "mouth", "nose"};

  std::string id;
  std::string name;
  std::string gender;
  Value face_data = Value::object();
  Value basic_attrs = Value::object();
  Value skill_attrs = Value::object();
  std::string specialty;
  long long affection = 0;
  bool is_soul_mate = false;
  std::string personality = "温柔治愈型";
  bool is_known = false;
  double gpa = 3.0;

  // Met, or liked without having been met.
  bool counts_as_known() const { return is_known || affection > 0; }
  bool is_female() const { return gender == FEMALE; }
  // A basic or skill attribute; a missing key counts 0.
  long long attribute(std::string_view key) const;
  void set_attribute(std::string_view key, long long value);
  long long attribute_total() const;
  // The face with all six indices; a missing or negative index is 0.
  Value face() const;

  // Every field under its own name, as the save stores it.
  Value to_value() const;
  // A stored student kept under roster key `key`. A field of the wrong type
  // takes its default and is named in `problems`.
  static NPCData from_value(const Value& stored, const std::string& key, std::vector<std::string>& problems);
};

}  // namespace veltrano
