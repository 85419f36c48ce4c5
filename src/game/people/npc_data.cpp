#include "game/people/npc_data.h"

#include <algorithm>

#include "game/people/personality.h"
#include "game/state/attribute_keys.h"

namespace veltrano {

namespace {

bool is_basic(std::string_view key) {
  return std::any_of(BASIC_ATTRS.begin(), BASIC_ATTRS.end(), [&](const AttrName& a) { return a.key == key; });
}

// Whole numbers of a stored attribute or face record; anything else is
// dropped and reported.
Value whole_numbers(const Value& stored, const char* field, std::vector<std::string>& problems) {
  Value out = Value::object();
  if (!stored.is_object()) {
    if (!stored.is_null()) problems.push_back(field);
    return out;
  }
  for (const auto& [key, v] : stored.items()) {
    if (is_number(v)) out[key] = to_int(v);
    else problems.push_back(std::string(field) + "." + key);
  }
  return out;
}

}  // namespace

long long NPCData::attribute(std::string_view key) const {
  return get_int(is_basic(key) ? basic_attrs : skill_attrs, key, 0);
}

void NPCData::set_attribute(std::string_view key, long long value) {
  (is_basic(key) ? basic_attrs : skill_attrs)[std::string(key)] = value;
}

long long NPCData::attribute_total() const {
  long long total = 0;
  for (const AttrName& a : ALL_ATTRS) total += attribute(a.key);
  return total;
}

Value NPCData::face() const {
  Value out = Value::object();
  out.get_ref<Value::object_t&>().reserve(FACE_PARTS.size());
  for (std::string_view part : FACE_PARTS) append_member(out, std::string(part), std::max(0LL, get_int(face_data, part, 0)));
  return out;
}

Value NPCData::to_value() const {
  Value out = Value::object();
  out.get_ref<Value::object_t&>().reserve(12);
  append_member(out, "id", id);
  append_member(out, "name", name);
  append_member(out, "gender", gender);
  append_member(out, "face_data", face_data);
  append_member(out, "basic_attrs", basic_attrs);
  append_member(out, "skill_attrs", skill_attrs);
  append_member(out, "specialty", specialty);
  append_member(out, "affection", affection);
  append_member(out, "is_soul_mate", is_soul_mate);
  append_member(out, "personality", personality);
  append_member(out, "is_known", is_known);
  append_member(out, "gpa", gpa);
  return out;
}

NPCData NPCData::from_value(const Value& stored, const std::string& key, std::vector<std::string>& problems) {
  NPCData npc;
  auto text = [&](const char* field, std::string& out, std::string dflt) {
    const Value* v = member(stored, field);
    if (v && v->is_string()) out = v->get<std::string>();
    else {
      if (v) problems.push_back(field);
      out = std::move(dflt);
    }
  };
  auto flag = [&](const char* field, bool& out) {
    const Value* v = member(stored, field);
    if (v && v->is_boolean()) out = v->get<bool>();
    else if (v) problems.push_back(field);
  };
  // The roster key is the student's id: a stored id that is empty or says
  // otherwise would let lookups and the soul mate disagree.
  text("id", npc.id, key);
  if (!npc.id.empty() && npc.id != key) problems.push_back("id");
  npc.id = key;
  text("name", npc.name, "");
  text("gender", npc.gender, MALE);
  if (npc.gender != MALE && npc.gender != FEMALE) {
    problems.push_back("gender");
    npc.gender = MALE;
  }
  npc.face_data = whole_numbers(get(stored, "face_data"), "face_data", problems);
  for (auto& [part, index] : npc.face_data.items())
    if (index.get<long long>() < 0) index = 0;
  npc.basic_attrs = whole_numbers(get(stored, "basic_attrs"), "basic_attrs", problems);
  npc.skill_attrs = whole_numbers(get(stored, "skill_attrs"), "skill_attrs", problems);
  text("specialty", npc.specialty, "");
  if (const Value* v = member(stored, "affection")) {
    if (is_number(*v)) npc.affection = to_int(*v);
    else problems.push_back("affection");
  }
  flag("is_soul_mate", npc.is_soul_mate);
  text("personality", npc.personality, std::string(PERSONALITY_GENTLE));
  if (!is_personality(npc.personality)) {
    problems.push_back("personality");
    npc.personality = std::string(PERSONALITY_GENTLE);
  }
  flag("is_known", npc.is_known);
  if (const Value* v = member(stored, "gpa")) {
    if (is_number(*v)) npc.gpa = to_real(*v);
    else problems.push_back("gpa");
  }
  return npc;
}

}  // namespace veltrano
