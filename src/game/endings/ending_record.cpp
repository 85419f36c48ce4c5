#include "game/endings/ending_record.h"

#include <charconv>
#include <string_view>

#include "game/state/save_fields.h"

namespace veltrano::endings {

namespace {

constexpr const char* FALLBACK_DESCRIPTION = "结局系统暂时不可用，已使用兜底结局。";

// The whole number a piece of text starts with, after blanks; 0 when it
// starts with none.
long long leading_whole_number(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() ? value : 0;
}

}  // namespace

Value builtin_ending(const std::string& name, const std::string& description) {
  return Value{{"name", name}, {"rank", 0}, {"reward", 0}, {"description", description}};
}

Value fallback_ending() { return builtin_ending(UNKNOWN_ENDING, FALLBACK_DESCRIPTION); }

Value validated(const Value& ending) {
  // The same normalisation a loaded save applies to its stored ending.
  Value checked = save_fields::sanitize_final_ending(ending);
  return checked.empty() ? fallback_ending() : checked;
}

bool requires_graduation(const Value& ending) {
  if (has(ending, "require_graduation")) return get_bool(ending, "require_graduation", true);
  return get_bool(ending, "require_credits", true);
}

std::optional<std::pair<long long, long long>> salary_band(const Value& ending) {
  const std::string text = get_str(ending, "salary_range", "");
  if (text.empty()) return std::nullopt;
  const std::size_t hyphen = text.find('-');
  if (hyphen == std::string::npos || text.find('-', hyphen + 1) != std::string::npos) return std::nullopt;
  const std::string_view whole(text);
  return std::make_pair(leading_whole_number(whole.substr(0, hyphen)), leading_whole_number(whole.substr(hyphen + 1)));
}

std::string medal_picture(const Value& ending) {
  if (get_bool(ending, "is_dropout", false)) return MEDAL_PICTURES[0];
  // The bands of the campus's preview of an ending: the bad-ending pool,
  // ordinary work, sought-after work, the elite and the top.
  constexpr long long BELOW[] = {BAD_ENDING_MAX_RANK + 1, 160, 220};
  const long long rank = get_int(ending, "rank", 0);
  for (std::size_t i = 0; i < std::size(BELOW); ++i)
    if (rank < BELOW[i]) return MEDAL_PICTURES[i];
  return MEDAL_PICTURES[3];
}

}  // namespace veltrano::endings
