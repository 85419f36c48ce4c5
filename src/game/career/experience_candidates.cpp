/*
 * Turns what a run has recorded into resume entries, each a text with a score. The sources are
 * read in a fixed order (activity history, student union, counters, transcript), which is the
 * order of the result, and nothing in the game state is changed. The text also serves as the
 * identity of an entry: the last step drops those whose exact text is already on the resume.
 * Changing a wording here therefore makes entries stored under the old wording available again.
 */
#include "game/career/experience_candidates.h"

#include <fmt/printf.h>

#include <algorithm>

#include "game/state/global.h"

namespace veltrano {

namespace {

constexpr const char* UNION_TITLES[] = {"学生会成员", "学生会副部长", "学生会部长", "学生会副主席", "学生会主席"};
constexpr double HIGH_GPA = 3.5;
constexpr long long HIGH_GPA_SCORE = 25;

long long rank_bonus(const std::string& rank) {
  if (rank == "S") return 20;
  if (rank == "A") return 15;
  if (rank == "B") return 10;
  if (rank == "C") return 5;
  return 0;
}

long long scale_bonus(const std::string& scale) {
  if (scale == "学校") return 15;
  if (scale == "社会") return 30;
  return 0;
}

// A counter experience: the text with the count, the score per count up to a cap.
struct CounterExperience {
  const char* counter;
  const char* text;
  long long per_count;
  long long cap;
};
constexpr CounterExperience COUNTERS[] = {
    {"part_time_job_count", "完成兼职工作 %d 次", 2, 30},
    {"scholarship_count", "获得校级奖学金 %d 次", 20, 60},
    {"campus_activity_count", "积极参与校园活动 %d 次", 2, 30},
    {"charity_count", "热心公益，参与志愿服务 %d 次", 2, 30},
};

}  // namespace

std::vector<Experience> experience_candidates(const Global& global) {
  std::vector<Experience> out;
  const Value& history = global.hosted_activities_history;
  for (const Value& entry : history) {
    const std::string scale = get_str(entry, "scale"), rank = get_str(entry, "rank");
    // Every activity is worth 10 before bonuses, so rank S at scale 社会 gives 10 + 20 + 30 = 60,
    // and an unknown rank and scale leave 10.
    out.push_back({fmt::sprintf("策划举办%s级%s活动(评级%s)", scale, get_str(entry, "type"), rank),
                   10 + rank_bonus(rank) + scale_bonus(scale)});
  }

  const Value& union_data = global.student_union_data;
  if (get_bool(union_data, "joined") || get_bool(union_data, "kicked_out")) {
    // A position beyond the union's ranks from a damaged save counts as the nearest rank.
    const long long position = std::clamp<long long>(get_int(union_data, "position", 0), 0, 4);
    out.push_back({std::string("曾任: ") + UNION_TITLES[position], 10 * (position + 1)});
    const long long hosted = get_int(union_data, "hosted_activities_count", 0);
    // The bare count is used only when the history is empty, so activities already listed one by
    // one are not scored twice. It reaches its cap of 50 at ten activities.
    if (entry_count(history) == 0 && hosted > 0)
      out.push_back({fmt::sprintf("组织策划校园活动 %d 次", hosted), std::min<long long>(50, 5 * hosted)});
  }

  for (const CounterExperience& c : COUNTERS) {
    const long long n = get_int(global.achievement_counters, c.counter, 0);
    // The cap limits the score but not the number in the text: 4 scholarships read as 4 and score
    // min(60, 80) = 60.
    if (n > 0) out.push_back({fmt::sprintf(c.text, n), std::min(c.cap, c.per_count * n)});
  }

  for (const Value& term : global.transcript_history)
    if (get_real(term, "gpa", 0.0) >= HIGH_GPA)
      out.push_back({fmt::sprintf("学期绩点优异 (%s)", to_text(get(term, "semester"))), HIGH_GPA_SCORE});

  // When the resume holds no such list, the array test below fails and no candidate is removed.
  const Value& listed = get(get(global.internship_data, "resume"), "activities");
  std::erase_if(out, [&](const Experience& e) {
    return listed.is_array() && std::find(listed.begin(), listed.end(), Value(e.text)) != listed.end();
  });
  return out;
}

}  // namespace veltrano
