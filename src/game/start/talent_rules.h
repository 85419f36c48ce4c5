#pragma once
// Talents: dealing three by rarity, what a card says and which frame it
// wears, and adding the attribute talents to the student once per run.
#include <string>

#include "engine/value.h"

namespace veltrano {

class Global;
namespace engine {
class Log;
class Rng;
}  // namespace engine

inline constexpr const char* ATTRIBUTE_TALENT = "加属性";
inline constexpr int TALENTS_DEALT = 3;

// The cost of a talent sets its rarity only; missing it counts as 3.
long long talent_cost(const Value& record);
// The frame of a card by rarity: red, purple or blue.
const char* talent_frame(long long cost);
// The description, and for an attribute talent " 魅力+10" after it.
std::string talent_hint(const Value& record);
// "name：hint".
std::string talent_card_text(const std::string& name, const Value& record);

// Three slots, each drawing a tier (60 % common, 30 % middle, 10 % top, a
// better stocked tier standing in for an empty one) and a name of it; a
// dealt name leaves the tiers. A slot whose tiers are all spent draws from
// every name. Returns an array of {"name", "data"}.
Value deal_talents(const Value& table, engine::Rng& rng);

// Adds the confirmed attribute talents to the attributes, once per run: the
// run remembers it in ui_tips_shown["talents_applied"]. Unknown attribute
// names are logged and skipped.
inline constexpr const char* TALENTS_APPLIED_FLAG = "talents_applied";
void apply_talent_bonuses(Global& global, engine::Log& log);

}  // namespace veltrano
