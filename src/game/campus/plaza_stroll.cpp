#include "game/campus/plaza_stroll.h"

#include <fmt/printf.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/campus/campus_context.h"
#include "game/campus/main_screen.h"
#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/state/global.h"

namespace veltrano {

const std::array<std::string_view, 10> PlazaStroll::GREETINGS{
    "你遇到了%s，你们随意聊了聊天，好感+%d",        "遇到了%s，你们一起去逛了逛小吃街，好感+%d",
    "你在摊位前碰见了%s，你们边走边聊了会儿，好感+%d", "你和%s在广场偶遇，顺路一起散了会儿步，好感+%d",
    "你看见%s也在闲逛，你们交换了近况，好感+%d",      "你和%s聊起了最近的课程与生活，好感+%d",
    "你遇见了%s，你们一起拍了几张照片留念，好感+%d",  "你和%s坐在长椅上聊了几句，气氛很轻松，好感+%d",
    "你碰到了%s，你们分享了各自的趣事，好感+%d",      "你在路口遇到%s，你们约好下次再一起出来玩，好感+%d",
};

void PlazaStroll::handle_plaza_stroll() {
  if (!ctx_.roster) return;
  if (ctx_.resource("energy") < 1) return message_box(ctx_.game, "行动点不足", MainScreen::NAME);
  ctx_.change_resource("energy", -1);
  ctx_.redraw();
  if (ctx_.game.rng().randf() < 0.5 && meet_student()) return;
  plain_stroll();
}

void PlazaStroll::plain_stroll() {
  engine::Rng& rng = ctx_.game.rng();
  const long long mood = rng.randi_range(3, 7);
  const long long rest = rng.randi_range(5, 8);
  ctx_.change_resource("feeling", mood);
  ctx_.global().set_other_attr("tired", std::max(0LL, ctx_.resource("tired") - rest));
  ctx_.result_popup("你随意逛了逛，没有发生什么特别的事情，回复了少量状态。", "中",
                    Value{{"feeling", mood}, {"tired", -rest}});
  ctx_.redraw();
}

bool PlazaStroll::meet_student() {
  std::vector<RosterStudent> known, unknown;
  for (RosterStudent& student : ctx_.roster->students())
    (student.known || student.affection > 0 ? known : unknown).push_back(std::move(student));

  engine::Rng& rng = ctx_.game.rng();
  bool meet_known = unknown.empty();
  if (!known.empty() && !unknown.empty()) meet_known = rng.randf() < 0.5;
  const std::vector<RosterStudent>& group = meet_known ? known : unknown;
  if (group.empty()) return false;

  const RosterStudent& student = group[rng.pick_index(group.size())];
  if (meet_known) ctx_.roster->increase_affection(student.id, MEETING_AFFECTION);
  else ctx_.roster->get_to_know(student.id, MEETING_AFFECTION);
  const std::string_view greeting = GREETINGS[rng.pick_index(GREETINGS.size())];
  message_box(ctx_.game, fmt::sprintf(std::string(greeting), student.name, MEETING_AFFECTION), MainScreen::NAME);
  return true;
}

}  // namespace veltrano
