/*
 * Turns talent records into card text, frames, a random deal and attribute bonuses. A record's
 * cost picks its tier, and both the frame and the deal go by that tier. Once the chosen talents
 * are in the global state, apply_talent_bonuses adds the attribute ones to the student's
 * attributes, guarded by a flag in ui_tips_shown.
 */
#include "game/start/talent_rules.h"

#include <algorithm>
#include <vector>

#include "engine/log.h"
#include "engine/rng.h"
#include "game/state/attribute_keys.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

// 7 and up is top, 5 and 6 are middle and the rest common, including a record without a cost,
// which counts as 3.
constexpr long long TOP_TIER = 7, MIDDLE_TIER = 5;

void remove_name(std::vector<std::string>& pool, const std::string& name) {
  pool.erase(std::remove(pool.begin(), pool.end(), name), pool.end());
}

}  // namespace

long long talent_cost(const Value& record) { return get_int(record, "cost", 3); }

const char* talent_frame(long long cost) {
  if (cost >= TOP_TIER) return "UI/new_ui/normal_di_09.png";
  if (cost >= MIDDLE_TIER) return "UI/new_ui/normal_di_10.png";
  return "UI/new_ui/normal_di_11.png";
}

std::string talent_hint(const Value& record) {
  std::string hint = get_str(record, "desc", "");
  if (get_str(record, "type", "") != ATTRIBUTE_TALENT) return hint;
  const long long value = get_int(record, "value", 0);
  // to_string writes the minus itself, so only the plus is added: 10 gives "+10", -5 gives "-5"
  // and 0 gives "+0".
  return hint + " " + get_str(record, "attribute", "") + (value >= 0 ? "+" : "") + std::to_string(value);
}

std::string talent_card_text(const std::string& name, const Value& record) {
  return name + "：" + talent_hint(record);
}

Value deal_talents(const Value& table, engine::Rng& rng) {
  std::vector<std::string> all, common, middle, top;
  if (table.is_object())
    for (const auto& [name, record] : table.items()) {
      all.push_back(name);
      const long long cost = talent_cost(record);
      (cost >= TOP_TIER ? top : cost >= MIDDLE_TIER ? middle : common).push_back(name);
    }
  Value deal = Value::array();
  for (int slot = 0; slot < TALENTS_DEALT; ++slot) {
    // A 45 with no common names left still passes the second test below and takes the middle tier.
    const long long roll = rng.randi() % 100;
    const std::vector<std::string>* pool = &all;
    if (roll < 60 && !common.empty())
      pool = &common;
    else if (roll < 90 && !middle.empty())
      pool = &middle;
    else if (!top.empty())
      pool = &top;
    // The list of all names never shrinks, so this breaks only for an empty table; it keeps the
    // modulo below from dividing by zero.
    if (pool->empty()) break;
    const std::string name = (*pool)[rng.randi() % pool->size()];
    deal.push_back(Value{{"name", name}, {"data", table.at(name)}});
    for (auto* tier : {&common, &middle, &top}) remove_name(*tier, name);
  }
  return deal;
}

void apply_talent_bonuses(Global& global, engine::Log& log) {
  if (get_bool(global.ui_tips_shown, TALENTS_APPLIED_FLAG)) return;
  if (!global.ui_tips_shown.is_object()) global.ui_tips_shown = Value::object();
  // The flag is set before the talents are looked at, so a call made while global.talents is still
  // empty uses up the run's one application.
  global.ui_tips_shown[TALENTS_APPLIED_FLAG] = true;
  if (!global.talents.is_object()) return;
  for (const auto& [name, record] : global.talents.items()) {
    if (get_str(record, "type", "") != ATTRIBUTE_TALENT) continue;
    const std::string attribute = get_str(record, "attribute", "");
    const std::string_view key = attr_key_of_name(attribute);
    if (key.empty()) {
      log.errorf("天赋 %s 的属性未知: %s", name, attribute);
      continue;
    }
    const std::string k(key);
    global.attrs[k] = get_int(global.attrs, k, 0) + get_int(record, "value", 0);
  }
}

}  // namespace veltrano
