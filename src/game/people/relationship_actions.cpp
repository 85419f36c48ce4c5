/*
 * Runs the actions a player takes with one student, who is looked up by id through the NPC
 * manager. A date or a gift passes its checks, spends energy or money, marks the week as used,
 * then applies the results and reports them in a message. Confession and break-up stretch over
 * dialogs: the caller's `settled` travels with them and is called on refusal, rejection, cancel or
 * completion. Their callbacks hold the game and copied ids instead of this object, so they can
 * outlive it.
 */
#include "game/people/relationship_actions.h"

#include <fmt/printf.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "game/data/data_manager.h"
#include "game/events/event_manager.h"
#include "game/core/game.h"
#include "game/messages/change_line.h"
#include "game/messages/markup.h"
#include "game/messages/tips_manager.h"
#include "game/people/npc_manager.h"
#include "game/people/personality.h"
#include "game/state/dating_draw.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

constexpr std::array<std::string_view, 5> GIFT_RECEIVE_REACTIONS{
    "TA接过礼物，眼神明显柔和了些：“谢谢你。”", "TA有些惊喜地笑了笑：“你还挺有心的。”",
    "TA把礼物小心收好：“下次别这么破费了。”", "TA轻轻点头：“我很喜欢。”", "TA看起来心情不错：“今天运气真好。”"};
constexpr std::array<std::string_view, 5> GIFT_RETURN_REACTIONS{
    "TA笑着把一份回礼塞到你手里：“礼尚往来。”", "TA想了想，递给你一份回礼：“这个给你。”",
    "TA有点害羞地回赠了你：“希望你也会喜欢。”", "TA认真地说：“我也有东西想送你。”",
    "TA眨眨眼：“那我也不能白收呀。”"};

// The chance grows by half a percent per point of affection: 40 gives 0.2, and the cap of 0.5 is
// reached at 100.
constexpr double RETURN_CHANCE_PER_AFFECTION = 0.005;
constexpr double RETURN_CHANCE_MAX = 0.5;

// An entry that is not a number counts as missing and gives `dflt`, so calls can be nested to try
// a second key.
long long npc_setting(const DataManager& data, const char* key, long long dflt) {
  const Value v = data.get_npc_config(key, dflt);
  return is_number(v) ? to_int(v) : dflt;
}

void show_float(Game& game, const std::string& text) {
  if (auto* tips = game.tips_manager()) tips->show_float(text);
  else game.log().info(text);
}

// A free function, because the break-up callback reports through the captured game. Without a tips
// manager the text goes to the log and the action still completes.
void show_message(Game& game, const std::string& text) {
  if (auto* tips = game.tips_manager()) tips->show_message(text);
  else game.log().info(text);
}

void ordered(long long& lo, long long& hi) {
  if (hi < lo) std::swap(lo, hi);
}

}  // namespace

GiftSettings GiftSettings::from_catalogue(const Game& game) {
  GiftSettings s;
  if (const DataManager* data = game.data_manager()) {
    // The older single-value keys still give the lowest price and gain.
    s.cost_min = npc_setting(*data, "gift_cost_min", npc_setting(*data, "gift_cost", s.cost_min));
    s.cost_max = npc_setting(*data, "gift_cost_max", s.cost_max);
    s.gain_min = npc_setting(*data, "affection_gift_increase_min",
                             npc_setting(*data, "affection_gift_increase", s.gain_min));
    s.gain_max = npc_setting(*data, "affection_gift_increase_max", s.gain_max);
    s.return_min = npc_setting(*data, "gift_return_min", s.return_min);
    s.return_max = npc_setting(*data, "gift_return_max", s.return_max);
  }
  // With only "gift_cost" set, to 250, the pair reads 250 and the default 200, and comes out as
  // 200 to 250.
  ordered(s.cost_min, s.cost_max);
  ordered(s.gain_min, s.gain_max);
  ordered(s.return_min, s.return_max);
  return s;
}

const char* affection_colour(long long affection) {
  if (affection >= 80) return "#3a9d4f";
  if (affection >= 50) return "#d2a20f";
  if (affection >= 20) return "#e07a26";
  return "#d63c3c";
}

NPCManager* RelationshipActions::npcs() const { return game_.npc_manager(); }
void RelationshipActions::float_tip(const std::string& text) const { show_float(game_, text); }
void RelationshipActions::message(const std::string& text) const { show_message(game_, text); }
void RelationshipActions::redraw() const { game_.redraw_requested.emit(); }

// --- a date ---------------------------------------------------------------------

long long RelationshipActions::applied_change(double v) {
  engine::Rng& rng = game_.rng();
  // Tested from the top down, so 7.9 lands in 3..5 and 0.5 in 1..2. A negative effect loses 1 to 3
  // whatever its size, -0.5 as much as -10.
  if (v >= 8) return rng.randi_range(6, 8);
  if (v >= 5) return rng.randi_range(3, 5);
  if (v > 0) return rng.randi_range(1, 2);
  if (v < 0) return -rng.randi_range(1, 3);
  return 0;
}

const Value* RelationshipActions::pick_dating_event() {
  DataManager* data = game_.data_manager();
  if (!data) {
    float_tip("约会系统暂不可用");
    return nullptr;
  }
  const Value& event = veltrano::draw_dating_event(game_);
  if (event.empty() || get_str(event, "event_text").empty()) {
    if (!event.empty()) game_.log().error("约会事件缺少文本");
    float_tip("约会事件暂不可用");
    return nullptr;
  }
  return &event;
}

std::string RelationshipActions::apply_date_effects(const Value& effects) {
  Global& global = *game_.global();
  const DataManager* data = game_.data_manager();
  std::string report;
  if (!effects.is_object()) return report;
  for (const auto& [key, nominal] : effects.items()) {
    if (!is_number(nominal)) continue;
    // Drawn before the attribute test, so a skipped key with a nonzero effect still uses up a
    // random number; swapping the two steps would shift the later draws.
    const long long change = applied_change(to_real(nominal));
    // Only the sixteen attributes change; resources named here are skipped.
    if (!has(global.attrs, key)) continue;
    global.attrs[key] = to_int(global.attrs[key]) + change;
    std::string name = data ? get_str(data->get_attribute_config(key), "display_name", key) : key;
    append_change(report, name, change);
  }
  return report;
}

bool RelationshipActions::date(const std::string& npc_id) {
  NPCManager* manager = npcs();
  Global* global = game_.global();
  NPCData* npc = manager ? manager->get_npc(npc_id) : nullptr;
  if (!npc || !global) return false;
  if (manager->has_dated_this_week(npc_id)) return float_tip("本周已经约会过了"), false;
  if (npc->affection <= DATE_MIN_AFFECTION) return float_tip("好感度太低，无法约会"), false;
  if (global->other_int("energy") < 1) return float_tip("行动点不足"), false;
  // The event is drawn before anything is spent: a date that cannot happen
  // costs nothing.
  const Value* event = pick_dating_event();
  if (!event) return false;
  // A copy, since the pointer leads to data this object does not own, and redraw listeners and the
  // affection change run before the event is read.
  const Value drawn = *event;

  global->set_other_attr("energy", global->other_int("energy") - 1);
  manager->mark_dated_this_week(npc_id);
  redraw();
  manager->increase_affection(npc_id, game_.rng().randi_range(6, 10));
  const std::string report = apply_date_effects(get(drawn, "attribute_effects"));
  std::string text = get_str(drawn, "event_text");
  if (!report.empty()) text += "\n" + report;
  message(text);
  redraw();
  return true;
}

// --- a gift ----------------------------------------------------------------------

bool RelationshipActions::give_gift(const std::string& npc_id) {
  NPCManager* manager = npcs();
  Global* global = game_.global();
  NPCData* npc = manager ? manager->get_npc(npc_id) : nullptr;
  if (!npc || !global) return false;
  if (manager->has_gifted_this_week(npc_id)) return float_tip("这周已经送过礼物了"), false;
  const GiftSettings settings = GiftSettings::from_catalogue(game_);
  engine::Rng& rng = game_.rng();
  // Each try draws a new price before the money is checked, and a refusal does not use up the
  // week. With 150 in hand and the default 100..200, a price of 180 is refused and a second try at
  // 120 goes through.
  const long long price = rng.randi_range(settings.cost_min, settings.cost_max);
  if (global->other_int("money") < price) return float_tip("金钱不足"), false;

  global->set_other_attr("money", global->other_int("money") - price);
  manager->mark_gifted_this_week(npc_id);
  redraw();
  const long long gain = rng.randi_range(settings.gain_min, settings.gain_max);
  // The affection before this gift counts, as `gain` is added further down: 60 gives 0.3 even when
  // the gift adds 8. At 0 or below there is no return gift.
  const double return_chance =
      std::min(static_cast<double>(npc->affection) * RETURN_CHANCE_PER_AFFECTION, RETURN_CHANCE_MAX);
  const std::string name = markup::escape_name(npc->name);
  const std::string received = fmt::sprintf("%s收下了你的礼物。%s", name,
                                            std::string(GIFT_RECEIVE_REACTIONS[rng.pick_index(GIFT_RECEIVE_REACTIONS.size())]));
  std::string text;
  if (rng.randf() < return_chance) {
    // The return gift is money, and with the default ranges it can exceed the price: 120 spent and
    // 250 returned leaves the player 130 ahead.
    const long long returned = rng.randi_range(settings.return_min, settings.return_max);
    global->set_other_attr("money", global->other_int("money") + returned);
    text = received + "\n" +
           fmt::sprintf("%s回赠了你一份礼物。%s", name,
                        std::string(GIFT_RETURN_REACTIONS[rng.pick_index(GIFT_RETURN_REACTIONS.size())])) +
           "\n" + fmt::sprintf("金钱-%d 金钱+%d 好感+%d", price, returned, gain);
  } else {
    text = received + "\n" + fmt::sprintf("金钱-%d 好感+%d", price, gain);
  }
  manager->increase_affection(npc_id, gain);
  message(text);
  redraw();
  return true;
}

// --- confession and break-up --------------------------------------------------------

void RelationshipActions::confess_or_break_up(const std::string& npc_id, std::function<void()> settled) {
  // `settled` must hold a callable: every path calls it or passes it on, even for an unknown id,
  // so the caller is not left waiting.
  NPCManager* manager = npcs();
  NPCData* npc = manager ? manager->get_npc(npc_id) : nullptr;
  if (!npc) return settled();
  // The partner has to be recognised first, because the next test turns everyone away while there
  // is a soul mate. Break-up and confession both call mark_confession_used and both stop at
  // has_confessed_this_week, so doing one bars the other for the week.
  if (manager->has_active_soul_mate() && manager->soul_mate_id() == npc_id) {
    if (manager->has_confessed_this_week()) {
      float_tip("请下周再来");
      return settled();
    }
    return ask_break_up(npc_id, std::move(settled));
  }
  if (manager->has_active_soul_mate()) {
    float_tip("你已有亲密伴侣，不能再向其他人表白。");
    return settled();
  }
  if (manager->has_confessed_this_week()) {
    float_tip("请下周再来");
    return settled();
  }
  confess(*npc, std::move(settled));
}

void RelationshipActions::confess(NPCData& npc, std::function<void()> settled) {
  NPCManager& manager = *npcs();
  if (npc.affection < CONFESSION_MIN_AFFECTION) {
    float_tip("你们的关系还不够亲密，再多相处增进好感吧。");
    return settled();
  }
  // Affection is read as a percentage: 70, the least that gets this far, succeeds with a chance of
  // 0.7, and 85 with 0.85.
  const bool success = game_.rng().randf() < static_cast<double>(npc.affection) * 0.01;
  // Marked before the outcome is handled, so a rejection uses up the week just as a success does.
  manager.mark_confession_used();
  const Personality& texts = personality_texts(npc.personality);
  if (!success) {
    manager.increase_affection(npc.id, REJECTION_AFFECTION);
    message(std::string(texts.confess_fail));
    return settled();
  }
  std::string answer(texts.confess_success);
  if (answer.empty()) answer = CONFESSION_SUCCESS_FALLBACK;
  // The soul mate is chosen once both messages are read, through the
  // service: the screen that asked may be gone by then.
  auto become_soul_mates = [&game = game_, id = npc.id, settled = std::move(settled)] {
    if (NPCManager* m = game.npc_manager()) m->set_soul_mate(id);
    settled();
  };
  if (auto* tips = game_.tips_manager()) tips->show_sequence({CONFESSION_OPENING, answer}, "", become_soul_mates);
  else become_soul_mates();
}

void RelationshipActions::ask_break_up(const std::string& npc_id, std::function<void()> settled) {
  auto* tips = game_.tips_manager();
  // No question can be asked without a tips manager, so the relationship stays as it is, unlike a
  // successful confession, which takes effect even without its messages.
  if (!tips) return settled();
  // `settled` is copied, not moved, because it is also handed over below as the cancel action.
  auto confirmed = [&game = game_, npc_id, settled] {
    NPCManager* manager = game.npc_manager();
    // Looked up when the answer comes, not when the question is asked; if the student is not found
    // by then, nothing changes but `settled` still runs.
    NPCData* npc = manager ? manager->get_npc(npc_id) : nullptr;
    if (npc) {
      npc->affection = 0;  // set outright: a break-up is no change of friendship to count
      manager->clear_soul_mate();
      manager->mark_confession_used();
      show_message(game, std::string(personality_texts(npc->personality).breakup));
    }
    settled();
  };
  tips->show_confirm(BREAKUP_QUESTION, confirmed, settled, "", BREAKUP_CONFIRM, BREAKUP_CANCEL);
}

// --- an invitation ----------------------------------------------------------------------

void RelationshipActions::invite(const std::string& npc_id) {
  EventManager* events = game_.event_manager();
  if (!events || events->hosting_stage() == HostingStage::NONE) return message("当前没有正在筹备中的活动");
  const NPCManager* manager = npcs();
  const NPCData* npc = manager ? manager->get_npc(npc_id) : nullptr;
  // Stays empty when the id finds no student; the event manager is called with it all the same.
  std::optional<HostingInvitee> invitee;
  // The name goes into the event's messages, which are rich text.
  if (npc) invitee = HostingInvitee{markup::escape_name(npc->name), static_cast<double>(npc->affection)};
  events->invite_npc(npc_id, invitee);
}

}  // namespace veltrano
