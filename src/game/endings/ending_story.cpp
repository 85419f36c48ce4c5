/*
 * Turns a finished run into text: the story lines told one by one, and the transcript card shown
 * after them. Both start from the Global state and the ending record, and share the same helpers
 * for course totals, best skill and soul mate, so they agree on those facts. The attribute values
 * are reduced to a career rank, a specialty and a life evaluation by fixed thresholds. Only the
 * income uses the random source.
 */
#include "game/endings/ending_story.h"

#include <fmt/printf.h>

#include <algorithm>

#include "engine/rng.h"
#include "game/academics/transcript.h"
#include "game/core/game.h"
#include "game/endings/ending_record.h"
#include "game/endings/player_standing.h"
#include "game/state/attribute_keys.h"
#include "game/state/global.h"
#include "game/state/life_philosophy.h"

namespace veltrano::endings {

namespace {

// The comparison is strict: a skill of 500 is still described as practised, 501 as mastered.
constexpr long long MASTER_SKILL_ABOVE = 500;

struct RankBand {
  long long from;  // highest attribute value at least this
  const char* rank;
  long long income_low, income_high;  // ten thousands of yuan a year
};
// Ordered from the highest threshold down, because career_rank takes the first band that fits. A
// highest attribute of 650 misses 900 and 800 and lands in B, whose income lies between 200000 and
// 500000. The last band also serves as the fallback of both lookups, so the lowest one must stay
// at the end.
constexpr RankBand RANK_BANDS[] = {
    {900, "S", 100, 500}, {800, "A", 50, 100}, {600, "B", 20, 50}, {400, "C", 10, 20}, {0, "D", 3, 10}};

const RankBand& band_of(const std::string& rank) {
  for (const RankBand& band : RANK_BANDS)
    if (rank == band.rank) return band;
  return RANK_BANDS[std::size(RANK_BANDS) - 1];
}

std::string university_name(const Global& global, const char* missing) {
  const std::string name = get_str(global.universitiy, "university", "");
  return name.empty() ? missing : name;
}

// Either condition is enough: reaching the credit threshold exactly, or having the follow_heart
// philosophy active whatever the credits.
bool graduated(const Game& game, const Global& global) {
  return global.total_credits >= Global::GRADUATION_CREDITS || LifePhilosophyManager::is_active(game, "follow_heart");
}

// The job name stored for the run is preferred; the current job's position is asked for only when
// that is empty.
std::string internship_line(const Global& global) {
  std::string job = global.internship_job;
  if (job.empty()) job = internship_position(global);
  if (job.empty()) return "在学校中，你没能找到了在社会中的实习工作。";
  return fmt::sprintf("在学校中，你也找到了在社会中的实习工作——%s，这份工作也许奠定了你未来发展的基础", job);
}

Portrait portrait_of(const std::string& body, const Value& outfits) {
  return Portrait{body, outfits.is_object() ? outfits : Value::object()};
}

// The story names the same specialty as the transcript, and says there is
// none only when the transcript shows none.
std::string skill_line(const BestSkill& skill) {
  if (skill.value > MASTER_SKILL_ABOVE) return fmt::sprintf("课程之外，你对%s最感兴趣，已经达到了大神级别", skill.name);
  if (skill.value > 0) return fmt::sprintf("课程之外，你最常练习的是%s，只是还谈不上精通。", skill.name);
  return "课程之外，你好像对什么都不太感兴趣。";
}

}  // namespace

std::vector<std::string> story_lines(const Game& game, const Value& ending) {
  // Handled before Global is looked at, so a dropout gets a line even when there is no Global.
  // Without Global any other ending gives an empty story, which the scene treats as told at its
  // first tick.
  if (get_bool(ending, "is_dropout", false)) {
    const std::string trigger = get_str(ending, "trigger_text", "");
    return {trigger.empty() ? "你中途退学了。" : trigger};
  }
  const Global* global = game.global();
  if (!global) return {};
  const transcript::Totals totals = transcript::totals(global->transcript_history);
  const BestSkill skill = best_skill(global->attrs);
  const auto soul_mate = find_soul_mate(game);

  std::vector<std::string> lines{
      "时间匆匆流逝，希望在未来回忆大学时代时，这些青春时光仍然熠熠生辉……",
      "你踏出校门，将走进真正的社会生活。",
      fmt::sprintf("4年前，你高考获得了%d分，成功进入了%s", global->gaokao_score, university_name(*global, "未知大学")),
  };
  // Each choice from here on adds exactly one line, so three opening lines, four chosen ones and
  // the closing one always make eight. The line break inside the failing text does not start a new
  // entry.
  if (graduated(game, *global))
    lines.push_back(fmt::sprintf("在这大学里，你学习了%d门课，平均绩点%.2f，拿到了%d学分，成功拿到毕业证", totals.courses,
                                 totals.gpa, global->total_credits));
  else
    lines.push_back(fmt::sprintf("大学这段时间，你学习了%d门课，平均绩点%.2f\n你荒废了学业，最终学分未能达标，没能成功拿到毕业证。",
                                 totals.courses, totals.gpa));
  lines.push_back(skill_line(skill));
  lines.push_back(internship_line(*global));
  lines.push_back(soul_mate ? fmt::sprintf("在大学中，你认识了%s，并且成为了亲密好友，你们约定彼此陪伴从校园到社会，携手共进退",
                                           soul_mate->name)
                            : std::string("在大学中，你更享受自己独处的生活，无论未来是否能遇到那个能够陪伴的人，你都不后悔自己的选择。"));
  lines.push_back("你的大学拥有很多精彩而不平凡的瞬间，但在走进社会之后，你是否也仍然不忘初心呢");
  return lines;
}

BestSkill best_skill(const Value& attrs) {
  // Starting at -1 lets the first skill win with a value of 0, so the name is filled even when all
  // skills are 0; the strict comparison below then keeps the earliest of equals.
  BestSkill best{"", -1};
  for (const AttrName& skill : SKILL_ATTRS) {
    const long long value = get_int(attrs, skill.key, 0);
    if (value > best.value) best = {std::string(skill.name), value};
  }
  return best;
}

std::string specialty(const Value& attrs) {
  const BestSkill skill = best_skill(attrs);
  return skill.value > 0 ? skill.name : "无";
}

std::string career_rank(const Value& attrs) {
  long long highest = 0;
  for (const AttrName& attr : ALL_ATTRS) highest = std::max(highest, get_int(attrs, attr.key, 0));
  for (const RankBand& band : RANK_BANDS)
    if (highest >= band.from) return band.rank;
  return RANK_BANDS[std::size(RANK_BANDS) - 1].rank;
}

// Both thresholds are inclusive: sixteen attributes of 200 sum to 3200 and give the middle
// evaluation, while a sum of 5000 gives the top one.
std::string life_evaluation(const Value& attrs) {
  long long sum = 0;
  for (const AttrName& attr : ALL_ATTRS) sum += get_int(attrs, attr.key, 0);
  if (sum >= 5000) return "外挂人生";
  if (sum >= 3000) return "精彩人生";
  return "平凡人生";
}

int failed_courses(const Value& transcript_history) {
  // With 37 courses passed, 40 - 37 = 3 are shown as failed; the floor of 0 covers a run that
  // passed more than 40.
  return std::max(0, TOTAL_EXPECTED_COURSES - transcript::totals(transcript_history).passed);
}

std::string income_shown(const Value& ending, const std::string& rank, engine::Rng& rng) {
  if (const auto band = salary_band(ending)) {
    // Working in whole thousands makes the result a multiple of 1000: "8000-12500" becomes 8 and
    // 12, and a draw of 10 shows 10000. The band keeps the order in which it was written, so a
    // reversed one is swapped before the draw.
    long long low = band->first / 1000, high = band->second / 1000;
    if (low > high) std::swap(low, high);
    return std::to_string(rng.randi_range(low, high) * 1000);
  }
  const std::string text = get_str(ending, "salary_range", "");
  if (!text.empty()) return text;
  const RankBand& band = band_of(rank);
  return std::to_string(rng.randi_range(band.income_low, band.income_high) * 10000);
}

std::vector<std::string> TranscriptCard::field_texts() const {
  std::vector<std::string> texts;
  for (const auto& [label, value] : fields) texts.push_back(label + "  " + value);
  return texts;
}

TranscriptCard make_transcript_card(Game& game, const Value& ending) {
  TranscriptCard card;
  const Global* global = game.global();
  if (!global) return card;
  const transcript::Totals totals = transcript::totals(global->transcript_history);
  const auto soul_mate = find_soul_mate(game);
  // One rank serves both the rank field and the income fallback, so the two cannot disagree on the
  // card.
  const std::string rank = career_rank(global->attrs);
  const std::string job = get_str(ending, "name", "");

  card.fields = {
      {"姓名：", global->player_name},
      {"学校：", university_name(*global, "未知")},
      {"平均绩点：", fmt::sprintf("%.2f", totals.gpa)},
      {"挂科课程：", std::to_string(failed_courses(global->transcript_history))},
      {"亲密伴侣：", soul_mate ? soul_mate->name : "无"},
      {"最终职业：", job.empty() ? "无业" : job},
      {"年收入：", income_shown(ending, rank, game.rng())},
      {"职业等级：", rank},
      {"特长：", specialty(global->attrs)},
      {"评价：", life_evaluation(global->attrs)},
  };
  card.reward_line = fmt::sprintf("本局获得精英点数：%d", get_int(ending, "reward", 0));
  // Any player_sex other than "男" gets the g_body portrait; the partner stays unset without a soul
  // mate.
  card.player = portrait_of(global->player_sex == "男" ? "b_body" : "g_body", global->outfits);
  if (soul_mate) card.partner = portrait_of(soul_mate->gender == "male" ? "b_body" : "g_body", soul_mate->face_data);
  return card;
}

}  // namespace veltrano::endings
