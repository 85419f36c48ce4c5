/*
 * Runs the contest popup from the choice of a skill to the payout. Pressing a skill key goes
 * through start_competition, which gathers the contestants, sorts them and hands the ranking to
 * show_results; that pays the rewards, writes result_text_ and calls finish_participation. A
 * non-empty result_text_ is what marks the contest as held: controls, press, describe and
 * start_competition read it through showing_result, so one popup runs at most one contest.
 */
#include "game/organisations/campus_star.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cmath>

#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/organisations/school_activity_manager.h"
#include "game/people/npc_manager.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

struct Prize {
  long long money, skill;
};
// Indexed by rank - 1, so show_results must compare the rank with the size before it looks here.
constexpr std::array<Prize, 3> PRIZES{{{1000, 20}, {500, 10}, {200, 5}}};
constexpr long long MAX_REPUTATION_REWARD = 200, MIN_REPUTATION_REWARD = 30;

// A student's value in a contest skill; a student whose skill is 0 but who
// keeps the key among the basic attributes competes with that value.
long long contest_score(const NPCData& npc, std::string_view skill) {
  // A missing skill and a stored 0 count alike: both fall back to the basic attribute, and to 0 if
  // that is missing too.
  const long long value = npc.record_entry(NPCData::Group::Skill, skill).value_or(0);
  const std::optional<long long> basic = npc.record_entry(NPCData::Group::Basic, skill);
  return value == 0 && basic ? *basic : value;
}

}  // namespace

std::vector<CampusStar::Contestant> CampusStar::rank_contestants(std::vector<Contestant> contestants) {
  // Two students of equal score compare false both ways, so the stable sort keeps their roster
  // order. A player with 50 against students with 50 and 70 comes second.
  std::stable_sort(contestants.begin(), contestants.end(), [](const Contestant& a, const Contestant& b) {
    if (a.score != b.score) return a.score > b.score;
    return a.is_player && !b.is_player;
  });
  return contestants;
}

long long CampusStar::calc_reputation_reward(std::size_t participants, std::size_t rank) {
  // This also keeps the divisor below from being zero.
  if (participants <= 1) return MAX_REPUTATION_REWARD;
  // rank counts from 1 and must not exceed participants, as the subtraction is unsigned. Of 11
  // contestants, the first has share 1.0 and gets 200, the sixth 0.5 and 115, the last 0.0 and 30.
  const double share = static_cast<double>(participants - rank) / static_cast<double>(participants - 1);
  const auto reward = static_cast<long long>(std::round(MIN_REPUTATION_REWARD + 170.0 * share));
  return std::clamp(reward, MIN_REPUTATION_REWARD, MAX_REPUTATION_REWARD);
}

std::vector<CampusStar::Contestant> CampusStar::contestants(std::string_view skill) const {
  const Global& global = *game_.global();
  // The player is entered even without a roster, and then wins as the sole contestant.
  std::vector<Contestant> all{{global.player_name + " (我)", get_int(global.attrs, skill, 0), true}};
  // Every student competes, known to the player or not.
  if (const NPCManager* roster = game_.npc_manager())
    for (const NPCData& npc : roster->npcs()) all.push_back({npc.name, contest_score(npc, skill), false});
  return all;
}

std::vector<std::string> CampusStar::controls() const {
  if (showing_result()) return {"close"};
  std::vector<std::string> names;
  for (const ContestSkill& contest : SKILL_MAP) names.emplace_back(contest.key);
  names.emplace_back("close");
  return names;
}

bool CampusStar::press(const std::string& control) {
  if (is_closed()) return false;
  if (control == "close") {
    close();
    return true;
  }
  if (showing_result()) return false;
  for (const ContestSkill& contest : SKILL_MAP) {
    if (contest.key != control) continue;
    start_competition(control);
    return true;
  }
  return false;
}

void CampusStar::start_competition(const std::string& skill_key) {
  // A second run in the same popup would pay the rewards again.
  if (!game_.global() || showing_result()) return;
  for (const ContestSkill& contest : SKILL_MAP)
    if (contest.key == skill_key) return show_results(contest, rank_contestants(contestants(contest.skill)));
}

void CampusStar::show_results(const ContestSkill& contest, const std::vector<Contestant>& ranking) {
  Global& global = *game_.global();
  // contestants() enters exactly one player, so the search finds an entry and rank starts at 1.
  const auto player = std::find_if(ranking.begin(), ranking.end(), [](const Contestant& c) { return c.is_player; });
  const std::size_t rank = static_cast<std::size_t>(player - ranking.begin()) + 1;
  top_three_.clear();
  for (std::size_t place = 0; place < std::min<std::size_t>(3, ranking.size()); ++place)
    top_three_.push_back(fmt::sprintf("第%d名：%s", place + 1, ranking[place].name));

  const long long reputation = SchoolActivityManager::apply_reputation_reward(
      game_, calc_reputation_reward(ranking.size(), rank));
  if (rank <= PRIZES.size()) {
    const Prize& prize = PRIZES[rank - 1];
    result_text_ = fmt::sprintf("恭喜你获得第 %d 名！\n获得对应奖励与属性提升！\n声望+%d", rank, reputation);
    global.set_other_attr("money", global.other_int("money") + prize.money);
    const std::string skill(contest.skill);
    // A skill not yet among the attributes starts from 0.
    global.attrs[skill] = get_int(global.attrs, skill, 0) + prize.skill;
    float_tip(game_, fmt::sprintf("获得奖金 %d，%s+%d，声望+%d", prize.money, contest.contest_name, prize.skill,
                                  reputation));
  } else {
    // The place comes with the number of contestants it is counted among.
    result_text_ = fmt::sprintf("很遗憾，你没能赢得奖品。\n你的排名是第%d名 / 共%d人。\n声望+%d", rank,
                                static_cast<int>(ranking.size()), reputation);
    float_tip(game_, fmt::sprintf("声望+%d", reputation));
  }
  // Reached by winners and losers alike, after result_text_ is set, so listeners of changed
  // already see the result panel.
  SchoolActivityManager::finish_participation(game_);
  changed.emit();
}

Value CampusStar::describe() const {
  Value out{{"kind", NAME}, {"panel", showing_result() ? "result" : "main"}};
  if (showing_result()) {
    out["text"] = result_text_;
    out["top_three"] = top_three_;
  }
  return out;
}

}  // namespace veltrano
