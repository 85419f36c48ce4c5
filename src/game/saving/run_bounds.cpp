/*
 * Pulls the numbers of a run back into range in place, in an order that matters: the week fixes
 * the term, and the total credits, held to what the catalogue can give, cap those of the last
 * term. Resources go through their own setter, and counters are raised to at least 0.
 */
#include "game/saving/run_bounds.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/academics/transcript.h"
#include "game/calendar/time_manager.h"
#include "game/core/game.h"
#include "game/data/data_manager.h"
#include "game/state/global.h"

namespace veltrano::run_bounds {

namespace {

// Counters only ever count up from 0.
void never_negative(Value& counts) {
  if (!counts.is_object()) return;
  for (auto& [name, count] : counts.items())
    if (count.is_number() && to_int(count) < 0) count = 0;
}

}  // namespace

long long most_credits(const Game& game) {
  const DataManager* data = game.data_manager();
  if (!data || !data->get_all_courses().is_array()) return 0;
  long long total = 0;
  for (const Value& course : data->get_all_courses()) {
    const std::string name = get_str(course, "course_name", "");
    if (!name.empty()) total += std::max<long long>(0, transcript::course_credit(game, name));
  }
  return total;
}

void apply(Game& game, Global& g) {
  g.current_week = std::clamp(g.current_week, 1, TimeManager::TOTAL_WEEKS);
  // The week decides the term: the last week of a term still belongs to it.
  if (!g.course_selection.is_object()) g.course_selection = Value::object();
  // With terms of 8 weeks, week 8 gives 7 / 8 + 1 = 1 and week 9 gives 2; without the - 1, week 8
  // would count as the next term.
  g.course_selection["current_semester"] =
      std::min((g.current_week - 1) / TimeManager::WEEKS_PER_TERM + 1, TimeManager::TOTAL_TERMS);

  // This is 0 without a course catalogue, so the data has to be loaded before, or the credits drop
  // to 0.
  const long long credits = most_credits(game);
  g.total_credits = std::clamp<long long>(g.total_credits, 0, credits);
  g.last_term_total_credits = std::clamp<long long>(g.last_term_total_credits, 0, g.total_credits);
  if (const Value& copy = get(g.course_selection, "total_credits"); copy.is_number())
    g.course_selection["total_credits"] = std::clamp<long long>(to_int(copy), 0, credits);

  // Through the setter, whose clamps every change of a resource passes.
  std::vector<std::pair<std::string, long long>> resources;
  // Collected first, because the setter may write to the very container being looped over.
  for (auto& [name, value] : g.other_attrs.items())
    if (value.is_number()) resources.emplace_back(name, to_int(value));
  for (const auto& [name, value] : resources) g.set_other_attr(name, value);

  g.jingyingdian = std::max<long long>(g.jingyingdian, 0);
  g.gaokao_score = std::max<long long>(g.gaokao_score, 0);
  g.failed_courses_count = std::max(g.failed_courses_count, 0);
  g.consecutive_sickness_weeks = std::clamp(g.consecutive_sickness_weeks, 0, TimeManager::TOTAL_WEEKS);
  never_negative(g.attribute_purchase_counts.edit());
  never_negative(g.achievement_counters.edit());
}

}  // namespace veltrano::run_bounds
