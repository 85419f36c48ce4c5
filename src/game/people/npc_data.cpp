/*
 * Moves a student between the fields in memory and the saved record, and keeps the written text so
 * that a later save rewrites just what changed. from_value reads a record and sets its layout
 * aside when the keys or their order differ from the game's own; to_value and append_records then
 * write from that layout instead of the plain arrays. The setters update the arrays, the layout if
 * there is one, and the marks in kept_ that tell which digits are stale. append_roster_member
 * tries to patch the kept text first and falls back on write_text, which notes the places the next
 * patch relies on.
 */
#include "game/people/npc_data.h"

#include <algorithm>
#include <bit>
#include <span>

#include "game/people/personality.h"
#include "game/people/record_fields.h"

namespace veltrano {

namespace {

// The sixteen attributes are the basic ones followed by the skills, so an
// index below the basic count is a basic attribute.
constexpr bool basic_then_skills() {
  for (std::size_t i = 0; i < ALL_ATTRS.size(); ++i) {
    const AttrName& in_group = i < BASIC_ATTRS.size() ? BASIC_ATTRS[i] : SKILL_ATTRS[i - BASIC_ATTRS.size()];
    if (ALL_ATTRS[i].key != in_group.key) return false;
  }
  // An ALL_ATTRS that is too short passes the loop, so the lengths are compared as well.
  return ALL_ATTRS.size() == BASIC_ATTRS.size() + SKILL_ATTRS.size();
}
// to_value and append_records cut attrs_ in two at the basic count, so a reordered list has to
// stop the build rather than put values under the wrong keys.
static_assert(basic_then_skills());

bool is_basic_index(std::size_t index) { return index < BASIC_ATTRS.size(); }

std::optional<std::size_t> attr_index(std::string_view key) {
  for (std::size_t i = 0; i < ALL_ATTRS.size(); ++i)
    if (ALL_ATTRS[i].key == key) return i;
  return std::nullopt;
}

// Whole numbers of a stored attribute or face record; anything else is
// dropped and reported.
Value whole_numbers(const Value& stored, const char* field, std::vector<std::string>& problems) {
  Value out = Value::object();
  if (!stored.is_object()) {
    // A null record gives an empty one without a report; any other value that is not an object is
    // named in `problems`.
    if (!stored.is_null()) problems.push_back(field);
    return out;
  }
  for (const auto& [key, v] : stored.items()) {
    // Keys the game does not read are kept here as long as they hold a number, because a stored
    // layout is written back with them.
    if (is_number(v)) out[key] = to_int(v);
    else problems.push_back(std::string(field) + "." + key);
  }
  return out;
}

template <std::size_t N>
constexpr std::array<std::string_view, N> keys_of(const std::array<AttrName, N>& attrs) {
  std::array<std::string_view, N> keys;
  for (std::size_t i = 0; i < N; ++i) keys[i] = attrs[i].key;
  return keys;
}
constexpr auto BASIC_KEYS = keys_of(BASIC_ATTRS);
constexpr auto SKILL_KEYS = keys_of(SKILL_ATTRS);

// A student's record, field by field in the order the save keeps them.
enum Field : std::size_t {
  ID,
  NAME,
  GENDER,
  FACE,
  BASIC,
  SKILL,
  SPECIALTY,
  AFFECTION,
  SOUL_MATE,
  PERSONALITY,
  KNOWN,
  GPA,
  FIELD_COUNT
};
// Indexed by Field, so both lists must change together. One key too many fails to compile, but one
// too few would leave the last name empty.
constexpr std::array<std::string_view, FIELD_COUNT> FIELD_KEYS{"id",           "name",        "gender",    "face_data",
                                                               "basic_attrs",  "skill_attrs", "specialty", "affection",
                                                               "is_soul_mate", "personality", "is_known",  "gpa"};

// Built once, on the first call. The first opening has to bring the record's opening brace, since
// write_text adds only the closing one.
const std::vector<std::string>& field_openings() {
  static const std::vector<std::string> OPENINGS = record_fields::member_openings(FIELD_KEYS);
  return OPENINGS;
}

}  // namespace

void NPCData::set_attribute_at(std::size_t index, long long value) {
  attrs_[index] = value;
  // The face's bits come first: with six parts, attribute 2 sets bit 8. `index` is not checked
  // here; set_attribute looks it up first.
  kept_.numbers_set |= NumberMask{1} << (FACE_PARTS.size() + index);
  // A kept record takes the value too; a key it lacked is added at its end.
  if (stored_layout_) {
    (is_basic_index(index) ? stored_layout_->basic : stored_layout_->skill)[std::string(ALL_ATTRS[index].key)] = value;
    // No digit places are noted for a stored layout, so its text cannot be patched and is emptied
    // to force a full write.
    kept_.text.clear();
  }
}

long long NPCData::attribute(std::string_view key) const {
  const auto index = attr_index(key);
  return index ? attrs_[*index] : 0;
}

void NPCData::set_attribute(std::string_view key, long long value) {
  if (const auto index = attr_index(key)) set_attribute_at(*index, value);
}

long long NPCData::attribute_total() const {
  long long total = 0;
  for (long long value : attrs_) total += value;
  return total;
}

std::optional<long long> NPCData::record_entry(Group group, std::string_view key) const {
  if (stored_layout_) {
    const Value* entry = member(group == Group::Basic ? stored_layout_->basic : stored_layout_->skill, key);
    // The read as a whole number holds because whole_numbers let nothing else into the layout.
    return entry ? std::optional<long long>(entry->get<long long>()) : std::nullopt;
  }
  const auto index = attr_index(key);
  // A skill asked for in the basic group is absent, just as it is from the record that to_value
  // writes from the arrays.
  if (!index || is_basic_index(*index) != (group == Group::Basic)) return std::nullopt;
  return attrs_[*index];
}

void NPCData::set_face_part(std::size_t part, long long index) {
  // A negative index is stored as 0, and the layout below takes the clamped value, so the two
  // agree.
  face_[part] = std::max(0LL, index);
  kept_.numbers_set |= NumberMask{1} << part;
  if (stored_layout_) {
    stored_layout_->face[std::string(FACE_PARTS[part])] = face_[part];
    kept_.text.clear();
  }
}

Value NPCData::face_record(const Face& face) { return record_fields::numbers(FACE_PARTS, face); }

Value NPCData::to_value() const {
  Value record = Value::object();
  record.get_ref<Value::object_t&>().reserve(FIELD_COUNT);
  // Called in the order of the fields.
  const auto field = [&record](Field field, Value value) {
    append_member(record, std::string(FIELD_KEYS[field]), std::move(value));
  };
  field(ID, id);
  field(NAME, name);
  field(GENDER, gender);
  // The setters keep the layout's values current, so it can go out as it stands, with its extra
  // keys and its own order.
  if (stored_layout_) {
    field(FACE, stored_layout_->face);
    field(BASIC, stored_layout_->basic);
    field(SKILL, stored_layout_->skill);
  } else {
    const std::span<const long long> attrs(attrs_);
    field(FACE, face_record(face_));
    field(BASIC, record_fields::numbers(BASIC_KEYS, attrs.first(BASIC_KEYS.size())));
    field(SKILL, record_fields::numbers(SKILL_KEYS, attrs.subspan(BASIC_KEYS.size())));
  }
  field(SPECIALTY, specialty);
  field(AFFECTION, affection);
  field(SOUL_MATE, is_soul_mate);
  field(PERSONALITY, personality);
  field(KNOWN, is_known);
  field(GPA, gpa);
  return record;
}

int NPCData::append_roster_member(std::string& out) const {
  // Patching either brings the whole text up to date or returns false, and then everything is
  // written anew.
  if (!update_kept_text()) write_text();
  out += kept_.text;
  return kept_.nesting;
}

long long NPCData::number(std::size_t index) const {
  // Counts through the face and then the attributes, the order that numbers_set and kept_.digits
  // share: with six face parts, index 7 is attrs_[1].
  return index < face_.size() ? face_[index] : attrs_[index - face_.size()];
}

bool NPCData::update_kept_text() const {
  KeptText& k = kept_;
  // These fields have no noted place in the text, so a change to one of them calls for a full
  // write. Empty text means there is nothing to patch.
  if (k.text.empty() || k.is_soul_mate != is_soul_mate || k.is_known != is_known || k.id != id || k.name != name ||
      k.gender != gender || k.specialty != specialty || k.personality != personality)
    return false;
  // A stored layout's text is emptied by any change to its records, so no
  // number of them is set here.
  for (NumberMask set = k.numbers_set; set != 0; set &= set - 1) {
    // Takes the lowest set bit, which the loop then drops: with bits 2 and 7 set, the third face
    // part comes first, then attrs_[1].
    const auto i = static_cast<std::size_t>(std::countr_zero(set));
    // The places from i onward are handed over, since going from 99 to 100 lengthens the text and
    // shifts the numbers behind it.
    record_fields::rewrite_number(k.text, std::span(k.digits).subspan(i), number(i));
  }
  k.numbers_set = 0;
  if (k.affection != affection) {
    k.affection = affection;
    record_fields::rewrite_number(k.text, std::span(k.digits).subspan(AFFECTION_NUMBER), affection);
  }
  if (k.gpa_bits != std::bit_cast<std::uint64_t>(gpa)) {
    const std::string& gpa_text = texts_.gpa.of(gpa);
    // Counted from the end, so it holds even after the numbers before it changed length: in a text
    // of 200 characters with a grade point of 3, the digits start at 196 and the brace stands at
    // 199.
    k.text.replace(k.text.size() - 1 - k.gpa_size, k.gpa_size, gpa_text);
    k.gpa_bits = std::bit_cast<std::uint64_t>(gpa);
    k.gpa_size = gpa_text.size();
  }
  return true;
}

void NPCData::write_text() const {
  const std::vector<std::string>& fields = field_openings();
  std::string& out = kept_.text;
  // Assigning drops the old text. The id is written twice: here as the roster's key, and below as
  // the record's first field.
  out = texts_.id.of(id);
  out += ':';
  out += fields[ID];
  out += texts_.id.of(id);
  out += fields[NAME];
  out += texts_.name.of(name);
  out += fields[GENDER];
  out += texts_.gender.of(gender);
  // The added level is the student's own braces around the three records.
  kept_.nesting = append_records(out) + 1;
  out += fields[SPECIALTY];
  out += texts_.specialty.of(specialty);
  out += fields[AFFECTION];
  record_fields::append_number(out, affection, kept_.digits.back());
  out += fields[SOUL_MATE];
  out += is_soul_mate ? "true" : "false";
  out += fields[PERSONALITY];
  out += texts_.personality.of(personality);
  out += fields[KNOWN];
  out += is_known ? "true" : "false";
  out += fields[GPA];
  const std::string& gpa_text = texts_.gpa.of(gpa);
  kept_.gpa_size = gpa_text.size();
  out += gpa_text;
  out += '}';
  // What the text was written from, for update_kept_text to compare. A field added to the text
  // must be remembered here and compared there, or its changes would never reach a save.
  kept_.id = id;
  kept_.name = name;
  kept_.gender = gender;
  kept_.specialty = specialty;
  kept_.personality = personality;
  kept_.is_soul_mate = is_soul_mate;
  kept_.is_known = is_known;
  kept_.gpa_bits = std::bit_cast<std::uint64_t>(gpa);
  kept_.affection = affection;
  kept_.numbers_set = 0;
}

int NPCData::append_records(std::string& out) const {
  using namespace record_fields;
  static const std::vector<std::string> FACE_NUMBERS = member_openings(FACE_PARTS);
  static const std::vector<std::string> BASIC_NUMBERS = member_openings(BASIC_KEYS);
  static const std::vector<std::string> SKILL_NUMBERS = member_openings(SKILL_KEYS);
  const std::vector<std::string>& fields = field_openings();
  if (stored_layout_) {
    int nesting = 1;
    const auto stored = [&](Field field, const Value& record) {
      out += fields[field];
      // Keeps the deepest of the three records. No digit places are noted on this path.
      nesting = std::max(nesting, engine::append_json(out, record));
    };
    stored(FACE, stored_layout_->face);
    stored(BASIC, stored_layout_->basic);
    stored(SKILL, stored_layout_->skill);
    return nesting;
  }
  const std::span<const long long> attrs(attrs_);
  const std::span<DigitsAt> face_digits = std::span(kept_.digits).first(FACE_PARTS.size());
  const std::span<DigitsAt> attr_digits = std::span(kept_.digits).subspan(FACE_PARTS.size());
  out += fields[FACE];
  append_numbers(out, FACE_NUMBERS, face_, face_digits);
  out += fields[BASIC];
  append_numbers(out, BASIC_NUMBERS, attrs.first(BASIC_KEYS.size()), attr_digits.first(BASIC_KEYS.size()));
  out += fields[SKILL];
  // Nine places are left for eight skills: the last one is the affection's, which write_text fills
  // afterwards.
  append_numbers(out, SKILL_NUMBERS, attrs.subspan(BASIC_KEYS.size()), attr_digits.subspan(BASIC_KEYS.size()));
  return 1;
}

NPCData NPCData::from_value(const Value& stored, const std::string& key, std::vector<std::string>& problems) {
  NPCData npc;
  auto text = [&](const char* field, std::string& out, std::string dflt) {
    const Value* v = member(stored, field);
    if (v && v->is_string()) out = v->get<std::string>();
    else {
      // A missing field takes the default quietly; one that is present with the wrong type is
      // reported too.
      if (v) problems.push_back(field);
      out = std::move(dflt);
    }
  };
  auto flag = [&](const char* field, bool& out) {
    const Value* v = member(stored, field);
    // A missing or mistyped flag leaves the member's own default in place.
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
  StoredLayout layout{whole_numbers(get(stored, "face_data"), "face_data", problems),
                      whole_numbers(get(stored, "basic_attrs"), "basic_attrs", problems),
                      whole_numbers(get(stored, "skill_attrs"), "skill_attrs", problems)};
  // Clamped in the layout before face_ is read from it, so both hold the same index.
  for (auto& [part, index] : layout.face.items())
    if (index.get<long long>() < 0) index = 0;
  for (std::size_t i = 0; i < FACE_PARTS.size(); ++i) npc.face_[i] = get_int(layout.face, FACE_PARTS[i], 0);
  // An attribute is read from its own group alone: a skill that a save put among the basic ones
  // reads 0 here, though record_entry still finds it.
  for (std::size_t i = 0; i < ATTR_COUNT; ++i)
    npc.attrs_[i] = get_int(is_basic_index(i) ? layout.basic : layout.skill, ALL_ATTRS[i].key, 0);
  // One missing part, one extra key or another order in any of the three records is enough to keep
  // the stored layout of all three.
  const bool own_layout = record_fields::holds_exactly(layout.face, FACE_PARTS) &&
                          record_fields::holds_exactly(layout.basic, BASIC_KEYS) &&
                          record_fields::holds_exactly(layout.skill, SKILL_KEYS);
  // Moved only now, after the arrays have been filled from it.
  if (!own_layout) npc.stored_layout_ = std::move(layout);
  text("specialty", npc.specialty, "");
  if (const Value* v = member(stored, "affection")) {
    if (is_number(*v)) npc.affection = to_int(*v);
    else problems.push_back("affection");
  }
  flag("is_soul_mate", npc.is_soul_mate);
  text("personality", npc.personality, std::string(PERSONALITY_GENTLE));
  // A string that names no known personality is reported and replaced, like a value of the wrong
  // type.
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
