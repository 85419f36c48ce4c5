// The campus event the player hosts: starting it, its weekly progress
// through the stages, the invitations and holding it.
#include <fmt/printf.h>

#include <algorithm>

#include "game/events/event_manager.h"
#include "game/core/game.h"
#include "game/messages/markup.h"
#include "game/messages/tips_manager.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

constexpr double WEEKLY_PROGRESS_MIN = 0.2, WEEKLY_PROGRESS_MAX = 0.4;
constexpr double FULL_BUDGET_SCORE = 50, FULL_SKILL_SCORE = 30;
constexpr double BASE_INVITEE_SCORE = 20, MAX_INVITEE_BONUS = 40, MISSING_INVITEE_PENALTY = 6;

// A value that is not an array counts as an empty list.
bool in_list(const Value& list, const std::string& id) {
  return list.is_array() && std::find(list.begin(), list.end(), Value(id)) != list.end();
}

// Does not look for duplicates: invite_npc has already checked both lists by the time it adds an
// id.
void add_to_list(Value& event, const char* key, const std::string& id) {
  if (!event[key].is_array()) event[key] = Value::array();
  event[key].push_back(id);
}

// The row's index in HOSTING_SCALES, which also picks the column of the reward arrays in
// HOSTING_GRADES. The subtraction works only because hosting_scale returns a reference into that
// table. "学校" gives 1, and an unknown name gives 0.
std::size_t scale_column(const std::string& scale) {
  const HostingScale& row = hosting_scale(scale);
  return static_cast<std::size_t>(&row - HOSTING_SCALES.data());
}

}  // namespace

Value EventManager::new_hosting_event() {
  // Built once: every new event starts from a copy.
  static const Value fresh{{"type", ""},
                           {"scale", ""},
                           {"budget", HOSTING_MIN_BUDGET},
                           {"headcount", HOSTING_MIN_HEADCOUNT},
                           {"stage", static_cast<int>(HostingStage::NONE)},
                           {"progress", 0.0},
                           {"invited_npcs", Value::array()},
                           {"refused_npcs", Value::array()},
                           {"start_week", 0}};
  return fresh;
}

HostingStage EventManager::hosting_stage() const {
  const long long stage = get_int(hosting_event, "stage", 0);
  // A stored number outside the enum, such as -1 or 7, reads as nothing hosted, so the cast below
  // always yields a named stage.
  if (stage < 0 || stage > static_cast<long long>(HostingStage::FINISHED)) return HostingStage::NONE;
  return static_cast<HostingStage>(stage);
}

std::string EventManager::get_stage_name(int stage) {
  if (stage < 0 || stage >= static_cast<int>(HOSTING_STAGE_NAMES.size())) return "";
  return std::string(HOSTING_STAGE_NAMES[static_cast<std::size_t>(stage)]);
}

bool EventManager::start_hosting_event(const std::string& type, const std::string& scale, int budget,
                                       int headcount) {
  Global* global = game_.global();
  if (!global || hosting_stage() != HostingStage::NONE) return false;
  // Money equal to the budget is enough and leaves 0. Both checks come before the first change, so
  // a refusal alters neither the money nor the record.
  if (global->other_int("money") < budget) {
    refuse_with_float("金钱不足！");
    return false;
  }
  global->set_other_attr("money", global->other_int("money") - budget);
  // Starting from a fresh record drops any progress and any invited or refused students left from
  // before.
  hosting_event = new_hosting_event();
  hosting_event["type"] = type;
  hosting_event["scale"] = scale;
  hosting_event["budget"] = budget;
  hosting_event["headcount"] = headcount;
  hosting_event["stage"] = static_cast<int>(HostingStage::PLANNING);
  hosting_event["start_week"] = global->current_week;
  return true;
}

// With draws of 0.2 to 0.4 and no progress from elsewhere, a stage takes three to five calls. The
// stage is checked before the draw, so no random number is used up while nothing can advance.
void EventManager::advance_hosting_progress() {
  const HostingStage stage = hosting_stage();
  if (stage == HostingStage::NONE || stage == HostingStage::FINISHED) return;
  add_hosting_progress(game_.rng().randf_range(WEEKLY_PROGRESS_MIN, WEEKLY_PROGRESS_MAX));
}

void EventManager::add_hosting_progress(double amount) {
  const HostingStage stage = hosting_stage();
  if (stage == HostingStage::NONE || stage == HostingStage::FINISHED) return;
  const double progress = get_real(hosting_event, "progress", 0.0) + amount;
  hosting_event["progress"] = progress;
  // One call completes at most one stage, however large the amount: 0.9 + 0.3 moves on by one
  // stage and starts it at 0.0.
  if (progress >= 1.0) complete_current_stage();
}

void EventManager::complete_current_stage() {
  // What lies beyond 1.0 does not carry over into the next stage.
  hosting_event["progress"] = 0.0;
  const HostingStage stage = hosting_stage();
  if (stage == HostingStage::NONE || stage == HostingStage::FINISHED) return;
  const int next = static_cast<int>(stage) + 1;
  hosting_event["stage"] = next;
  // The last stage has nothing left to fill, so it shows as full. From PLANNING it takes five
  // completions to get here.
  if (next == static_cast<int>(HostingStage::FINISHED)) hosting_event["progress"] = 1.0;
}

// Runs through the refusals first and draws a random number only when the student could really be
// added, so a blocked invitation costs no draw. Invitations are open in every stage except NONE,
// even after the last one is reached.
bool EventManager::invite_npc(const std::string& npc_id, const std::optional<HostingInvitee>& student) {
  if (hosting_stage() == HostingStage::NONE) {
    refuse_with_float("当前没有正在筹备中的活动");
    return false;
  }
  Value& invited = hosting_event["invited_npcs"];
  if (in_list(invited, npc_id)) {
    show_message("该NPC已被邀请");
    return false;
  }
  if (in_list(get(hosting_event, "refused_npcs"), npc_id)) {
    show_message("他/她已经拒绝过你了，还是去找别人吧。");
    return false;
  }
  const long long headcount = get_int(hosting_event, "headcount", HOSTING_MIN_HEADCOUNT);
  if (static_cast<long long>(entry_count(invited)) >= headcount) {
    show_message("邀请人数已达上限");
    return false;
  }
  if (!student) return false;
  // Affection is read as a percentage: 70 gives a chance of 0.7.
  const double chance = student->affection / 100.0;
  if (game_.rng().randf() < chance) {
    add_to_list(hosting_event, "invited_npcs", npc_id);
    show_message(fmt::sprintf("%s 接受了你的邀请！", student->name));
    return true;
  }
  // Remembering the refusal blocks another try at this student until reset_hosting_invite_weekly
  // empties the list.
  add_to_list(hosting_event, "refused_npcs", npc_id);
  show_message(fmt::sprintf("%s 委婉地拒绝了你的邀请。", student->name));
  return false;
}

// Accepted invitations stay; only those who refused can be asked again.
void EventManager::reset_hosting_invite_weekly() { hosting_event["refused_npcs"] = Value::array(); }

// Adds three parts, none below zero. For scale "学校", budget 800 gives 800 / 1000 * 50 = 40 and
// skill 120 gives 120 / 150 * 30 = 24. With 3 of 4 places filled, the best is 38 and the part is
// 0.75 * 38 - 6 = 22.5. The total of 86.5 earns grade A.
HostingScore EventManager::score_hosting_event() const {
  HostingScore score;
  const HostingScale& scale = hosting_scale(get_str(hosting_event, "scale"));
  const double budget = static_cast<double>(get_int(hosting_event, "budget", HOSTING_MIN_BUDGET));
  score.budget_score = std::clamp(budget / scale.full_budget * FULL_BUDGET_SCORE, 0.0, FULL_BUDGET_SCORE);

  // An event of a type outside the table tests no skill.
  const Global* global = game_.global();
  if (const HostingType* type = hosting_type(get_str(hosting_event, "type")); type && global) {
    const double skill = static_cast<double>(get_int(global->attrs, type->skill, 0));
    score.attr_score = std::clamp(skill / scale.req_attr * FULL_SKILL_SCORE, 0.0, FULL_SKILL_SCORE);
  }

  const double invited = static_cast<double>(entry_count(get(hosting_event, "invited_npcs")));
  const double headcount = static_cast<double>(get_int(hosting_event, "headcount", HOSTING_MIN_HEADCOUNT));
  // More places raise the reachable score: 20 for one, 44 for five. The bonus cap first takes
  // effect at eight places.
  const double best = BASE_INVITEE_SCORE + std::min(MAX_INVITEE_BONUS, std::max(0.0, (headcount - 1) * 6));
  // A full house takes this branch, and so does a headcount of zero or less, which keeps the
  // division below from dividing by zero. Otherwise empty places cost twice, by the lower share
  // and by 6 points each: 1 of 5 gives 8.8 - 24, raised to 0.
  if (invited >= headcount)
    score.npc_score = best;
  else
    score.npc_score = std::max(0.0, invited / headcount * best - (headcount - invited) * MISSING_INVITEE_PENALTY);

  score.total = score.budget_score + score.attr_score + score.npc_score;
  // The bands run from the highest minimum down, so the first match is the best grade. D starts at
  // 0 and therefore catches every remaining total.
  for (const HostingGrade& grade : HOSTING_GRADES) {
    if (score.total >= grade.min_total) {
      score.grade = &grade;
      break;
    }
  }
  return score;
}

// Leaving early keeps the record, so the event can still be held later. Otherwise the record is
// cleared last, after the history, rewards, diary and popup have used its values.
void EventManager::finish_hosting_event() {
  Global* global = game_.global();
  if (!global) return;
  if (hosting_stage() != HostingStage::FINISHED) {
    refuse_with_float("活动筹备尚未完成！");
    return;
  }
  // Score, type and scale are taken before the signal goes out, so a handler that changes the
  // record cannot alter the rewards. The grade points into the constant table and outlives the
  // reset.
  const HostingScore score = score_hosting_event();
  const HostingGrade& grade = *score.grade;
  const std::string type = get_str(hosting_event, "type");
  const std::string scale = get_str(hosting_event, "scale");
  hosting_event_held.emit(grade.rank);

  if (!global->hosted_activities_history.is_array()) global->hosted_activities_history = Value::array();
  global->hosted_activities_history.push_back(Value{
      {"type", type}, {"scale", scale}, {"rank", grade.rank}, {"week", global->current_week}, {"score", score.total}});

  engine::Rng& rng = game_.rng();
  const std::size_t column = scale_column(scale);
  // Each reward is its low end plus a draw over the distance to the grade's upper end: grade B at
  // "学校" pays 200 + (0 to 2000), so up to 2200. The draws share the game's generator, so changing
  // their order changes the results that follow from a given random state.
  const long long money = HOSTING_MIN_MONEY + rng.randi_range(0, grade.money[column] - HOSTING_MIN_MONEY);
  const long long management = HOSTING_MIN_SKILL + rng.randi_range(0, grade.skill[column] - HOSTING_MIN_SKILL);
  const HostingType* skill = hosting_type(type);
  const long long skill_gain = skill ? HOSTING_MIN_SKILL + rng.randi_range(0, grade.skill[column] - HOSTING_MIN_SKILL) : 0;
  const long long reputation =
      HOSTING_MIN_REPUTATION + rng.randi_range(0, grade.reputation[column] - HOSTING_MIN_REPUTATION);

  global->set_other_attr("money", global->other_int("money") + money);
  global->set_other_attr("reputation", global->other_int("reputation") + reputation);
  global->attrs["guanli"] = get_int(global->attrs, "guanli", 0) + management;
  std::string rewards = fmt::sprintf("金钱+%d 管理+%d", money, management);
  // The skill reward is added and listed only when the player's attributes already hold that key,
  // whereas management starts from 0 if absent.
  if (skill && has(global->attrs, skill->skill)) {
    const std::string key(skill->skill);
    global->attrs[key] = get_int(global->attrs, key, 0) + skill_gain;
    rewards += fmt::sprintf(" %s+%d", skill->skill_name, skill_gain);
  }
  rewards += fmt::sprintf(" 声望+%d", reputation);
  note_in_diary(game_, DiaryKind::Event, markup::escape_name(type) + "活动",
                fmt::sprintf("评级%s，%s", score.grade->rank, rewards));
  show_hosting_result(type, score, rewards);
  // Puts the stage back to NONE, without which start_hosting_event would refuse the next event.
  reset_hosting_event();
}

void EventManager::show_hosting_result(const std::string& type, const HostingScore& score,
                                       const std::string& rewards) {
  TipsManager* tips = game_.tips_manager();
  // The full result needs both the tips manager and a popup host. Without either, a short float
  // shows just the grade's comment, and the rewards can still be read in the diary.
  if (tips && game_.popup_host()) {
    tips->show_evaluation(fmt::sprintf("[center]%s活动结束了\n评级：%s\n%s[/center]", markup::escape_name(type),
                                       score.grade->rank, rewards),
                          "确定");
    return;
  }
  refuse_with_float(fmt::sprintf("活动结束：%s", score.grade->comment));
}

}  // namespace veltrano
