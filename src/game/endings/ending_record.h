#pragma once
// Ending records as the rest of the game handles them: the built-in records
// used when the table cannot help, the checked copy a finished run keeps,
// and the salary band most endings carry.
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "engine/value.h"

namespace veltrano::endings {

inline constexpr const char* UNKNOWN_ENDING = "未知结局";
// Endings of this rank or lower are the pool a dropout draws from.
inline constexpr long long BAD_ENDING_MAX_RANK = 1;

// A record of the game's own: the name and description given, rank 0 and
// reward 0.
Value builtin_ending(const std::string& name, const std::string& description);

// The ending a run takes when no valid ending can be had.
Value fallback_ending();

// A copy fit to be a run's final ending: name and description texts, rank
// and reward whole numbers, other keys kept; an empty record or one without
// a name gives the fallback ending.
Value validated(const Value& ending);

// Whether the ending needs the graduation credits: `require_graduation`,
// else `require_credits`, else yes.
bool requires_graduation(const Value& ending);

// The two whole numbers of a `salary_range` such as "8000-12000", in the
// order written; nothing when the text is empty or does not split at "-"
// into exactly two pieces. A piece that is not a number counts as 0.
std::optional<std::pair<long long, long long>> salary_band(const Value& ending);

// The medals of the ending panel, lowest rank first: a plain one for a
// dropout and the bad-ending pool, then bronze, silver and gold.
inline constexpr std::array<const char*, 4> MEDAL_PICTURES{"UI/new_ui/medal_plain.png", "UI/new_ui/medal_bronze.png",
                                                           "UI/new_ui/medal_silver.png", "UI/new_ui/medal_gold.png"};
// The medal matching the ending's rank.
std::string medal_picture(const Value& ending);

}  // namespace veltrano::endings
