/*
 * Holds the roster of students and what depends on it: their making, affection, the soul mate, the
 * week's limits and growth, and the save record. npcs_ keeps the students in the order they were
 * added and places_ maps an id to its index there, so add_to_roster and clear_roster change the
 * two together. Changes to affection, attributes or grade points emit roster_changed. Random
 * choices draw from the game's one generator, so the order of the draws is part of what a seeded
 * run repeats. Two writers, get_save_data and append_save_text, produce the same five fields, and
 * load_save_data rebuilds the state from them.
 */
#include "game/people/npc_manager.h"

#include <fmt/printf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/json_text.h"
#include "game/data/data_manager.h"
#include "game/data/game_data.h"
#include "game/core/game.h"
#include "game/meta/achievement_manager.h"
#include "game/people/personality.h"
#include "game/people/record_fields.h"
#include "game/state/attribute_keys.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

// Both the drawn grade point and the one worked out from attributes are held to this range.
constexpr double GPA_MIN = 2.4;
constexpr double GPA_MAX = 3.9;
// ln(0) has no value: the smallest first draw of the normal draw.
constexpr double SMALLEST_DRAW = 0.0001;
// Ends a student's growth when the attributes are at or near the ceiling and the week's target
// cannot be reached.
constexpr int GROWTH_TRIES = 200;

// Halves away from zero.
double one_decimal(double x) { return std::round(x * 10.0) / 10.0; }

// Higher affection first, then the smaller id as text. Ids differ within the roster, so no two
// students tie and the order is the same on every sort.
bool sorted_before(const NPCData* a, const NPCData* b) {
  if (a->affection != b->affection) return a->affection > b->affection;
  return a->id < b->id;
}

// The fields of the save record, in their order.
constexpr std::array<std::string_view, 5> SAVE_FIELDS{"npcs", "soul_mate_id", "weekly_gift_records",
                                                      "weekly_dating_records", "weekly_confession_used"};

Value record_flags(const Value& stored) {
  Value out = Value::object();
  if (!stored.is_object()) return out;
  for (const auto& [id, flag] : stored.items())
    if (flag.is_boolean() && flag.get<bool>()) out[id] = true;
  return out;
}

}  // namespace

NPCManager::NPCManager(Game& game) : game_(game) {}

// --- the roster ---------------------------------------------------------------

void NPCManager::generate_initial_npcs() {
  // Starts from nothing: the soul mate and the week's records name ids of the old roster and go
  // with it.
  clear_roster();
  soul_mate_id_.clear();
  reset_weekly_records();
  // The picture lists are looked up once for the whole roster.
  const FaceChoices male = face_choices(NPCData::MALE);
  const FaceChoices female = face_choices(NPCData::FEMALE);
  for (int i = 0; i < STUDENTS_PER_GENDER; ++i) generate_npc(NPCData::MALE, &male);
  for (int i = 0; i < STUDENTS_PER_GENDER; ++i) generate_npc(NPCData::FEMALE, &female);
  game_.log().infof("已生成%d名同学", static_cast<int>(npcs_.size()));
  // Sent once for the whole roster; generate_npc itself sends nothing.
  roster_changed.emit();
}

std::string NPCManager::new_id() {
  // The clock and a draw make a repeat unlikely; a repeat draws again. The
  // clock part moves on by at least a microsecond from one id to the next:
  // students of equal affection are listed by id, so they keep the order
  // they were made in, on a machine fast enough to make two in one tick of
  // the clock too, and a seeded run plays the same whatever the clock says.
  const long long now_us = std::llround(game_.platform().unix_time() * 1e6);
  // If the clock gives the same microsecond twice, the second id gets the next one.
  last_id_stamp_us_ = std::max(now_us, last_id_stamp_us_ + 1);
  constexpr long long US_PER_SECOND = 1'000'000;
  std::string id;
  do {
    // The padding to six digits keeps text order equal to time order within a second: 5
    // microseconds is written 000005 and sorts before 000010.
    id = fmt::sprintf("npc_%lld.%06lld_%d", last_id_stamp_us_ / US_PER_SECOND, last_id_stamp_us_ % US_PER_SECOND,
                      game_.rng().randi_range(0, 9999));
  } while (get_npc(id));
  return id;
}

double NPCManager::draw_gpa() {
  const double u1 = std::max(game_.rng().randf(), SMALLEST_DRAW);
  const double u2 = game_.rng().randf();
  // The Box-Muller transform turns two even draws into one normal draw. With 0.5 and 0, z is about
  // 1.18, which gives 3.59 and a grade point of 3.6.
  const double z = std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
  // The mean is 3.0 and the spread 0.5. Draws beyond the range pile up on its ends.
  return one_decimal(std::clamp(3.0 + 0.5 * z, GPA_MIN, GPA_MAX));
}

long long NPCManager::config(const char* key, long long dflt) const {
  const DataManager* data = game_.data_manager();
  return data ? to_int(data->get_config(key, dflt), dflt) : dflt;
}

NPCManager::FaceChoices NPCManager::face_choices(const std::string& gender) const {
  DataManager* data = game_.data_manager();
  // The catalogue decides when it has entries, then the loaded lists, and without those the
  // built-in ones.
  const bool from_catalogue = data && entry_count(data->get_all_lihui()) > 0;
  const GameData* lists = game_.game_data();
  FaceChoices choices{};
  for (std::size_t i = 0; i < NPCData::FACE_PARTS.size(); ++i) {
    const std::string_view part = NPCData::FACE_PARTS[i];
    std::size_t count = 0;
    if (from_catalogue) count = data->get_lihui_count(gender, std::string(part));
    else if (lists) count = lists->picture_list(gender, part).size();
    else count = GameData::builtin_picture_list(DataManager::lihui_list_name(gender, part)).size();
    // At least one choice per part, so the draw in draw_face never gets an upper end below 0.
    choices[i] = std::max<std::size_t>(count, 1);
  }
  return choices;
}

void NPCManager::draw_face(NPCData& npc, const FaceChoices& choices) {
  for (std::size_t i = 0; i < NPCData::FACE_PARTS.size(); ++i)
    npc.set_face_part(i, game_.rng().randi_range(0, static_cast<long long>(choices[i]) - 1));
}

NPCData& NPCManager::generate_npc(const std::string& gender) { return generate_npc(gender, nullptr); }

NPCData& NPCManager::generate_npc(const std::string& gender, const FaceChoices* choices) {
  NPCData npc;
  // From here on the draws follow a fixed order: id, grade point, gender if none was given, name,
  // attributes, personality, face. Moving one of them changes the students a seed produces.
  npc.id = new_id();
  npc.gpa = draw_gpa();
  npc.gender = gender;
  if (npc.gender.empty()) npc.gender = game_.rng().randi_range(0, 1) == 0 ? NPCData::MALE : NPCData::FEMALE;
  if (DataManager* data = game_.data_manager()) npc.name = data->generate_random_name(npc.gender);
  else npc.name = fmt::sprintf("NPC%d", game_.rng().randi_range(0, 999));

  const long long lo = config("npc_attr_min", 5);
  const long long hi = config("npc_attr_max", 95);
  for (std::size_t i = 0; i < NPCData::ATTR_COUNT; ++i) npc.set_attribute_at(i, game_.rng().randi_range(lo, hi));
  npc.personality = std::string(PERSONALITIES[game_.rng().pick_index(PERSONALITIES.size())].name);
  // Choices passed in must belong to this student's gender; without them they are looked up here,
  // after the gender is settled.
  draw_face(npc, choices ? *choices : face_choices(npc.gender));

  // Equal highest skills keep the first; the specialty never changes later.
  long long best = 0;
  for (std::size_t i = BASIC_ATTRS.size(); i < NPCData::ATTR_COUNT; ++i) {
    const long long value = npc.attribute_at(i);
    // The empty check takes the first skill whatever its value, even 0 or less. With skills 70,
    // 85, 85 the second one wins and the third does not replace it.
    if (npc.specialty.empty() || value > best) {
      npc.specialty = std::string(ALL_ATTRS[i].key);
      best = value;
    }
  }
  return add_to_roster(std::move(npc));
}

NPCData& NPCManager::add_to_roster(NPCData npc) {
  // The index is the size before the push, and the id is read before the student is moved from.
  places_.emplace(npc.id, npcs_.size());
  npcs_.push_back(std::move(npc));
  return npcs_.back();
}

void NPCManager::clear_roster() {
  npcs_.clear();
  places_.clear();
}

NPCData* NPCManager::get_npc(const std::string& npc_id) {
  const auto place = places_.find(npc_id);
  return place == places_.end() ? nullptr : &npcs_[place->second];
}

const NPCData* NPCManager::get_npc(const std::string& npc_id) const {
  // Shares the lookup of the other overload, which changes nothing.
  return const_cast<NPCManager*>(this)->get_npc(npc_id);
}

std::vector<const NPCData*> NPCManager::get_all_npcs_sorted() const {
  std::vector<const NPCData*> out;
  for (const NPCData& npc : npcs_) out.push_back(&npc);
  std::sort(out.begin(), out.end(), sorted_before);
  return out;
}

std::vector<const NPCData*> NPCManager::get_known_npcs_sorted() const {
  std::vector<const NPCData*> out;
  for (const NPCData& npc : npcs_)
    if (npc.counts_as_known()) out.push_back(&npc);
  std::sort(out.begin(), out.end(), sorted_before);
  return out;
}

std::vector<NPCData*> NPCManager::pick_unknown_npcs(int count, const std::string& gender) {
  std::vector<NPCData*> pool;
  for (NPCData& npc : npcs_)
    if (!npc.is_known && (gender.empty() || npc.gender == gender)) pool.push_back(&npc);
  game_.rng().shuffle(pool);
  // After the shuffle the first `count` are a random choice. A smaller pool is returned whole, and
  // a negative count gives nobody.
  if (static_cast<int>(pool.size()) > count) pool.resize(static_cast<std::size_t>(std::max(count, 0)));
  return pool;
}

void NPCManager::update_all_npcs_gpa() {
  if (npcs_.empty()) return;
  long long lo = npcs_.front().attribute_total();
  long long hi = lo;
  for (const NPCData& npc : npcs_) {
    lo = std::min(lo, npc.attribute_total());
    hi = std::max(hi, npc.attribute_total());
  }
  // At least 1, so equal totals do not divide by zero; everyone then gets the lowest grade point.
  const double span = static_cast<double>(std::max(1LL, hi - lo));
  for (NPCData& npc : npcs_) {
    const double share = static_cast<double>(npc.attribute_total() - lo) / span;
    // Graded by place between the weakest and the strongest total: with totals from 600 to 1000, a
    // student at 680 has a share of 0.2 and gets 2.7, and the strongest gets 3.9.
    npc.gpa = one_decimal(std::clamp(GPA_MIN + share * 1.5, GPA_MIN, GPA_MAX));
  }
  roster_changed.emit();
}

// --- affection and the soul mate -------------------------------------------------

void NPCManager::increase_affection(const std::string& npc_id, long long amount) {
  NPCData* npc = get_npc(npc_id);
  // An unknown id changes nothing and sends no signal.
  if (!npc) return;
  npc->affection += amount;
  roster_changed.emit();
  if (AchievementManager* achievements = game_.achievement_manager()) achievements->on_friends_changed();
}

void NPCManager::set_every_affection(long long affection) {
  for (NPCData& npc : npcs_) npc.affection = affection;
  roster_changed.emit();
}

void NPCManager::get_to_know(NPCData& npc) {
  npc.is_known = true;
  // Set, not added: affection gained before the meeting is replaced.
  npc.affection = MEETING_AFFECTION;
  roster_changed.emit();
}

void NPCManager::set_soul_mate(const std::string& npc_id) {
  // The old flag is cleared before the new one is set, so choosing the same student again leaves
  // it standing.
  if (NPCData* previous = get_npc(soul_mate_id_)) previous->is_soul_mate = false;
  soul_mate_id_ = npc_id;
  if (NPCData* npc = get_npc(npc_id)) npc->is_soul_mate = true;
  roster_changed.emit();
}

void NPCManager::clear_soul_mate() {
  if (NPCData* previous = get_npc(soul_mate_id_)) previous->is_soul_mate = false;
  soul_mate_id_.clear();
  roster_changed.emit();
}

bool NPCManager::has_active_soul_mate() {
  if (soul_mate_id_.empty()) return false;
  if (get_npc(soul_mate_id_)) return true;
  // An id that names nobody in the roster is forgotten here, which is why asking is not const.
  soul_mate_id_.clear();
  return false;
}

const NPCData* NPCManager::soul_mate() const { return soul_mate_id_.empty() ? nullptr : get_npc(soul_mate_id_); }

// --- the week's limits --------------------------------------------------------------

bool NPCManager::has_gifted_this_week(const std::string& npc_id) const { return has(weekly_gift_records_, npc_id); }
void NPCManager::mark_gifted_this_week(const std::string& npc_id) { weekly_gift_records_[npc_id] = true; }
bool NPCManager::has_dated_this_week(const std::string& npc_id) const { return has(weekly_dating_records_, npc_id); }
void NPCManager::mark_dated_this_week(const std::string& npc_id) { weekly_dating_records_[npc_id] = true; }

// Besides the weekly update, a new roster and a load start from here, so no limit carries over.
void NPCManager::reset_weekly_records() {
  weekly_gift_records_ = Value::object();
  weekly_dating_records_ = Value::object();
  weekly_confession_used_ = false;
}

// --- the week's growth ----------------------------------------------------------------

void NPCManager::simulate_weekly_growth() {
  const long long ceiling = config("max_attributes", 999);
  engine::Rng& rng = game_.rng();
  for (NPCData& npc : npcs_) {
    const long long target = rng.randi_range(30, 40);
    long long accumulated = 0;
    // The last gain may overshoot: at 29 of 30, a gain of 3 ends at 32.
    for (int tries = 0; accumulated < target && tries < GROWTH_TRIES; ++tries) {
      const std::size_t index = rng.pick_index(NPCData::ATTR_COUNT);
      const long long gain = rng.randi_range(1, 3);
      const long long value = npc.attribute_at(index);
      // A full attribute costs a try and adds nothing.
      if (value >= ceiling) continue;
      const long long grown = std::min(ceiling, value + gain);
      npc.set_attribute_at(index, grown);
      // Counts what was really gained: with a ceiling of 999, a gain of 3 on 998 adds 1.
      accumulated += grown - value;
    }
  }
  roster_changed.emit();
}

void NPCManager::apply_soul_mate_weekly_growth() {
  const NPCData* mate = soul_mate();
  Global* global = game_.global();
  // No bonus without a soul mate in the roster, or when the player has no attribute named like the
  // mate's specialty.
  if (!mate || mate->specialty.empty() || !global || !has(global->attrs, mate->specialty)) return;
  global->attrs[mate->specialty] = to_int(global->attrs[mate->specialty]) + game_.rng().randi_range(5, 10);
}

void NPCManager::weekly_update() {
  simulate_weekly_growth();
  apply_soul_mate_weekly_growth();
  // Comes last and opens the new week: gifts, dates and the confession are possible again.
  reset_weekly_records();
}

// --- the save record -----------------------------------------------------------------------

Value NPCManager::get_save_data() const {
  Value roster = Value::object();
  roster.get_ref<Value::object_t&>().reserve(npcs_.size());
  // The roster's ids differ from one another, so each student is appended
  // without a lookup.
  for (const NPCData& npc : npcs_) append_member(roster, npc.id, npc.to_value());
  // Must follow the order of SAVE_FIELDS, since values and names are paired by index below.
  std::array<Value, SAVE_FIELDS.size()> fields{std::move(roster), soul_mate_id_, weekly_gift_records_,
                                                weekly_dating_records_, weekly_confession_used_};
  Value data = Value::object();
  data.get_ref<Value::object_t&>().reserve(fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i) append_member(data, std::string(SAVE_FIELDS[i]), std::move(fields[i]));
  return data;
}

// Writes directly the record that get_save_data builds, so a field added to one belongs in the
// other. Going through append_roster_member lets unchanged students reuse their kept text.
int NPCManager::append_save_text(std::string& out) const {
  static const std::vector<std::string> FIELDS = record_fields::member_openings(SAVE_FIELDS);
  out += FIELDS[0];
  int roster = 0;
  out += '{';
  for (const NPCData& npc : npcs_) {
    if (&npc != &npcs_.front()) out += ',';
    roster = std::max(roster, npc.append_roster_member(out));
  }
  out += '}';
  out += FIELDS[1];
  out += '"';
  engine::append_escaped(out, soul_mate_id_);
  out += '"';
  out += FIELDS[2];
  const int gifts = engine::append_json(out, weekly_gift_records_);
  out += FIELDS[3];
  const int dates = engine::append_json(out, weekly_dating_records_);
  out += FIELDS[4];
  out += weekly_confession_used_ ? "true" : "false";
  out += '}';
  // One level for the roster's braces and one for the record's own: a student in the game's own
  // layout nests 2 deep, which makes 4 in all.
  return std::max({roster + 1, gifts, dates}) + 1;
}

void NPCManager::load_save_data(const Value& data) {
  clear_roster();
  soul_mate_id_.clear();
  reset_weekly_records();
  const Value& roster = get(data, "npcs");
  // A missing roster passes quietly and stays empty; meet_new_students makes one when it is first
  // needed.
  if (!roster.is_null() && !roster.is_object()) game_.log().error("存档中的同学名单不是字典，已忽略");
  if (roster.is_object()) {
    for (const auto& [key, stored] : roster.items()) {
      if (!stored.is_object()) {
        game_.log().errorf("存档中的同学记录无效: %s", key);
        // One bad entry is logged and left out; the remaining students still load.
        continue;
      }
      std::vector<std::string> problems;
      NPCData npc = NPCData::from_value(stored, key, problems);
      for (const std::string& field : problems) game_.log().errorf("同学记录字段无效，已使用默认值: %s.%s", key, field);
      add_to_roster(std::move(npc));
    }
  }
  soul_mate_id_ = get_str(data, "soul_mate_id", "");
  weekly_gift_records_ = record_flags(get(data, "weekly_gift_records"));
  weekly_dating_records_ = record_flags(get(data, "weekly_dating_records"));
  weekly_confession_used_ = get_bool(data, "weekly_confession_used", false);
  // Only the student named by soul_mate_id is the soul mate, whatever the
  // stored flags say.
  for (NPCData& npc : npcs_) npc.is_soul_mate = !soul_mate_id_.empty() && npc.id == soul_mate_id_;
  // Needs the roster loaded first: it drops a soul mate id that matches none of the students.
  has_active_soul_mate();
  roster_changed.emit();
}

}  // namespace veltrano
