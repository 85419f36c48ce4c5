/*
 * Plays out one stroll on the plaza. The energy is checked and paid before chance decides
 * anything, so both outcomes cost the same. A coin toss may then lead to a meeting, which changes
 * the roster and notifies the achievements; otherwise a short rest changes mood and fatigue.
 */
#include "game/campus/plaza_stroll.h"

#include <fmt/printf.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/campus/campus_context.h"
#include "game/campus/main_screen.h"
#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/messages/markup.h"
#include "game/meta/achievement_manager.h"
#include "game/people/npc_manager.h"
#include "game/state/global.h"

namespace veltrano {

// Each text goes to sprintf with the name first and the number second, so %s must stay ahead of
// %d.
const std::array<std::string_view, 10> PlazaStroll::GREETINGS{
    "你遇到了%s，你们随意聊了聊天，好感+%d",        "遇到了%s，你们一起去逛了逛小吃街，好感+%d",
    "你在摊位前碰见了%s，你们边走边聊了会儿，好感+%d", "你和%s在广场偶遇，顺路一起散了会儿步，好感+%d",
    "你看见%s也在闲逛，你们交换了近况，好感+%d",      "你和%s聊起了最近的课程与生活，好感+%d",
    "你遇见了%s，你们一起拍了几张照片留念，好感+%d",  "你和%s坐在长椅上聊了几句，气氛很轻松，好感+%d",
    "你碰到了%s，你们分享了各自的趣事，好感+%d",      "你在路口遇到%s，你们约好下次再一起出来玩，好感+%d",
};

void PlazaStroll::handle_plaza_stroll() {
  if (!ctx_.roster()) return;
  if (!ctx_.has_energy_for("闲逛")) return message_box(ctx_.game, "行动点不足", MainScreen::NAME);
  ctx_.spend_energy_for("闲逛");
  ctx_.redraw();
  // A meeting that finds nobody returns false and falls through to the plain stroll, so the energy
  // spent still brings a result.
  if (ctx_.game.rng().randf() < 0.5 && meet_student()) return;
  plain_stroll();
}

void PlazaStroll::plain_stroll() {
  engine::Rng& rng = ctx_.game.rng();
  const long long mood = rng.randi_range(3, 7);
  const long long rest = rng.randi_range(5, 8);
  ctx_.change_resource("feeling", mood);
  // Fatigue stops at zero: 4 with a rest of 6 gives 0, not -2.
  ctx_.global().set_other_attr("tired", std::max(0LL, ctx_.resource("tired") - rest));
  ctx_.result_popup("闲逛", "你随意逛了逛，没有发生什么特别的事情，回复了少量状态。", "中",
                    changes_of({{"feeling", mood}, {"tired", -rest}}));
  ctx_.redraw();
}

bool PlazaStroll::meet_student() {
  NPCManager& roster = *ctx_.roster();
  std::vector<const NPCData*> known, unknown;
  for (const NPCData& student : roster.npcs()) (student.counts_as_known() ? known : unknown).push_back(&student);

  engine::Rng& rng = ctx_.game.rng();
  // The second toss happens only when both groups have someone. If one is empty the other is used;
  // if both are, the empty known group is chosen and the method returns false.
  bool meet_known = unknown.empty();
  if (!known.empty() && !unknown.empty()) meet_known = rng.randf() < 0.5;
  const std::vector<const NPCData*>& group = meet_known ? known : unknown;
  if (group.empty()) return false;

  const std::string id = group[rng.pick_index(group.size())]->id;
  if (meet_known) roster.increase_affection(id, MEETING_AFFECTION);
  else roster.get_to_know(*roster.get_npc(id));
  if (AchievementManager* achievements = ctx_.game.achievement_manager()) achievements->on_friends_changed();
  const std::string_view greeting = GREETINGS[rng.pick_index(GREETINGS.size())];
  message_box(ctx_.game,
              fmt::sprintf(std::string(greeting), markup::escape_name(roster.get_npc(id)->name), MEETING_AFFECTION),
              MainScreen::NAME);
  return true;
}

}  // namespace veltrano
