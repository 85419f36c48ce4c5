/*
 * Builds a fixed sequence of remarks from the current game state and shows them one popup at a
 * time. The weekly event sets its counter in turn_date, has the whole list generated at once, then
 * hands it to the popup chain, which walks it by index. Generating remarks only reads state, so
 * the counter is the only thing written here. The job remark comes from the ending predicted by
 * the ending manager, reduced to a broad category.
 */
#include "game/campus/evaluations.h"

#include <fmt/printf.h>

#include "game/campus/campus_context.h"
#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/data/data_manager.h"
#include "game/endings/ending_manager.h"
#include "game/messages/markup.h"
#include "game/messages/tips_manager.h"
#include "game/people/npc_manager.h"
#include "game/state/attribute_keys.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

constexpr const char* STAR_WORDS[] = {"明星", "偶像", "歌手", "演员", "导演", "名模", "主播", "艺人", "DJ", "编舞"};
constexpr long long CLOSE_AFFECTION = 80;

// Each band includes its lower bound: 80 gives 3.0 and 79.9 gives 2.0. Only whole grade points
// come out.
double grade_point(double score) {
  if (score >= 90) return 4.0;
  if (score >= 80) return 3.0;
  if (score >= 70) return 2.0;
  if (score >= 60) return 1.0;
  return 0.0;
}

}  // namespace

void Evaluations::handle_evaluation_event() {
  Global& global = ctx_.global();
  if (get_int(global.turn_date, "evaluation_count") >= 1) return float_tip(ctx_.game, "每周只能听取一次评价");
  // Counted before the first popup opens, so leaving the remarks unread still uses up the week's
  // turn.
  global.turn_date["evaluation_count"] = 1;
  show_evaluation_popup(generate_evaluations(), 0);
}

std::vector<std::string> Evaluations::generate_evaluations() const {
  const Global& global = ctx_.global();
  const std::string player = markup::escape_name(global.player_name);
  std::vector<std::string> remarks;

  // The comparison is strict, so on a tie the skill listed earlier in SKILL_ATTRS wins. The
  // attribute key stands in as the name when the data gives no display name.
  const AttrName* best = &SKILL_ATTRS.front();
  for (const AttrName& skill : SKILL_ATTRS)
    if (get_int(global.attrs, skill.key) > get_int(global.attrs, best->key)) best = &skill;
  std::string skill_name(best->key);
  if (const DataManager* data = ctx_.game.data_manager()) {
    const std::string shown = get_str(get(data->attributes_data, best->key), "display_name");
    if (!shown.empty()) skill_name = shown;
  }
  remarks.push_back(fmt::sprintf("匿名：听说[color=#ff0000]%s[/color]的%s技能挺不错的。", player, skill_name));

  const long long reputation = global.other_int("reputation");
  // Both 200 and 500 belong to the middle remark.
  if (reputation < 200) remarks.push_back("匿名：感觉没什么特别的，不太了解。");
  else if (reputation <= 500) remarks.push_back("匿名：最近有所耳闻。");
  else remarks.push_back(fmt::sprintf("匿名：[color=#ff0000]%s[/color]可是校内大名鼎鼎的人物啊。", player));

  remarks.push_back(partner_remark());

  // The value is a whole grade point, so the middle remark is reached only at exactly 3.0, which
  // means an average from 80 to just under 90.
  const double gpa = calculate_current_gpa();
  if (gpa < 3.0) remarks.push_back("匿名：学习不怎么样。");
  else if (gpa <= 3.5) remarks.push_back("匿名：学习还不错。");
  else remarks.push_back("匿名：是个很厉害的人物。");

  remarks.push_back(fmt::sprintf("感觉[color=#ff0000]%s[/color]应该会做：%s……", player, predict_future_job()));
  return remarks;
}

std::string Evaluations::partner_remark() const {
  if (const NPCManager* roster = ctx_.roster()) {
    const std::string player = markup::escape_name(ctx_.global().player_name);
    if (const NPCData* mate = roster->soul_mate())
      return fmt::sprintf("匿名：听说[color=#ff0000]%s[/color]和[color=#ff0000]%s[/color]现在是公认的一对，真是让人羡慕啊。",
                          player, markup::escape_name(mate->name));
    // Without a soul mate, the first student in roster order at 80 affection or more is named, not
    // the one with the highest.
    for (const NPCData& student : roster->npcs())
      if (student.affection >= CLOSE_AFFECTION)
        return fmt::sprintf("匿名：好像和[color=#ff0000]%s[/color]走的很近。", markup::escape_name(student.name));
  }
  return "匿名：好像是个独行侠。";
}

double Evaluations::calculate_current_gpa() const {
  const Value& scores = ctx_.global().course_estimated_scores;
  if (!scores.is_object() || scores.empty()) return 0.0;
  double sum = 0.0;
  for (const auto& [course, score] : scores.items()) sum += to_real(score);
  // The scores are averaged first and graded once: 89 and 91 average 90 and give 4.0, while
  // grading each course first would give 3.5.
  return grade_point(sum / static_cast<double>(scores.size()));
}

std::string Evaluations::predict_future_job() const {
  const EndingManager* endings = ctx_.game.ending_manager();
  if (!endings) return "普通工作";
  return get_ending_preview_category(endings->get_predicted_ending());
}

// The ending's own category wins, then a star word found anywhere in its name, and only then the
// rank. Rank 159 is still ordinary work, 160 starts the next band, 220 the third and 300 the top
// one.
std::string Evaluations::get_ending_preview_category(const Value& ending) {
  if (!ending.is_object() || ending.empty()) return "普通工作";
  const std::string category = get_str(ending, "ending_category");
  if (!category.empty()) return category;
  const std::string name = get_str(ending, "name");
  for (const char* word : STAR_WORDS)
    if (name.find(word) != std::string::npos) return "明星";
  const long long rank = get_int(ending, "rank");
  if (rank < 160) return "普通工作";
  if (rank < 220) return "热门职业";
  if (rank < 300) return "精英职业";
  return "顶尖职业";
}

void Evaluations::show_evaluation_popup(std::vector<std::string> evaluations, std::size_t index) {
  auto* tips = ctx_.game.tips_manager();
  if (!tips || index >= evaluations.size()) return;
  const bool last = index + 1 == evaluations.size();
  auto popup = tips->show_evaluation(evaluations[index], last ? "确定" : "下一条");
  // The handler captures its own copy of the list and the index, so the next popup needs no state
  // kept in this class. The last remark gets no handler, which ends the chain.
  if (!last)
    popup->pressNext.connect(ctx_.guarded([this, evaluations, index] { show_evaluation_popup(evaluations, index + 1); }));
}

}  // namespace veltrano
