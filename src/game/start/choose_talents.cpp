/*
 * Deals talent cards into Global's pending_talent_choices and copies them to talents on
 * confirmation. Because the cards live in Global and not in this object, they survive leaving the
 * screen, and cards() rebuilds the visible texts from them on every call. A redeal is paid on the
 * spot, unlike the family cost, which is only noted as pending.
 */
#include "game/start/choose_talents.h"

#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/data/data_manager.h"
#include "game/messages/tips_manager.h"
#include "game/meta/elite_points.h"
#include "game/start/appearance_editor.h"
#include "game/start/choose_family.h"
#include "game/start/talent_rules.h"
#include "game/state/global.h"

namespace veltrano {

ChooseTalents::ChooseTalents(Game& game) : game_(game) {
  Global* global = game_.global();
  if (!global) return;
  // Confirmed talents come first, then an earlier deal; new cards are dealt only when neither
  // holds exactly TALENTS_DEALT entries. The confirmed ones are stored by name, so they are turned
  // back into the list of name and data that the rest of the screen reads.
  if (global->talents.is_object() && global->talents.size() == TALENTS_DEALT) {
    Value shown = Value::array();
    for (const auto& [name, record] : global->talents.items()) shown.push_back(Value{{"name", name}, {"data", record}});
    global->pending_talent_choices = shown;
  } else if (!global->pending_talent_choices.is_array() || global->pending_talent_choices.size() != TALENTS_DEALT) {
    deal();
  }
  // Clears any talent charge left in the run, which would otherwise count against the family
  // budget on the next screen.
  global->current_jyd["talent"] = 0;
}

void ChooseTalents::deal() {
  static const Value no_talents = Value::object();
  const DataManager* data = game_.data_manager();
  // Replaces the whole list, so no card of the previous deal remains. Without a data manager the
  // source is an empty object.
  game_.global()->pending_talent_choices = deal_talents(data ? data->get_all_talents() : no_talents, game_.rng());
  if (game_.global()->pending_talent_choices.empty()) game_.log().error("天赋数据为空，无法发放天赋");
}

std::vector<std::string> ChooseTalents::controls() const {
  return {REDEAL, CONFIRM, BACK, EliteCounter::CONTROL};
}

bool ChooseTalents::press(const std::string& control) {
  if (control == REDEAL)
    on_redeal_pressed();
  else if (control == CONFIRM)
    on_confirm_pressed();
  else if (control == BACK)
    on_back_pressed();
  else if (control == EliteCounter::CONTROL)
    EliteCounter::open_popup(game_);
  else
    return false;
  return true;
}

std::vector<TalentCard> ChooseTalents::cards() const {
  std::vector<TalentCard> out;
  const Global* global = game_.global();
  if (!global || !global->pending_talent_choices.is_array()) return out;
  for (const Value& dealt : global->pending_talent_choices) {
    // Extra entries in the pending list are ignored, so the view never gets more cards than were
    // meant to be dealt.
    if (out.size() == TALENTS_DEALT) break;
    const std::string name = get_str(dealt, "name", "");
    // A card without data still appears, with its text, hint and frame worked out from an empty
    // record.
    const Value record = dealt.contains("data") ? dealt.at("data") : Value::object();
    out.push_back({name, talent_card_text(name, record), talent_hint(record), talent_frame(talent_cost(record))});
  }
  return out;
}

std::string ChooseTalents::counter_text() const {
  const Global* global = game_.global();
  return global ? EliteCounter::text(*global) : "";
}

Value ChooseTalents::describe() const {
  Value cards_list = Value::array();
  for (const TalentCard& card : cards()) cards_list.push_back(Value{{"name", card.name}, {"text", card.text}, {"frame", card.frame}});
  return Value{{"screen", NAME}, {"cards", cards_list}, {"counter", counter_text()}};
}

void ChooseTalents::on_redeal_pressed() {
  Global* global = game_.global();
  if (!global) return;
  // With exactly 1 point the redeal goes through and leaves 0; with none, the cards stay and a tip
  // appears.
  if (global->jingyingdian < 1) {
    if (TipsManager* tips = game_.tips_manager()) tips->show_float(SHORT_TEXT);
    return;
  }
  global->jingyingdian -= 1;
  deal();
  // Saved after both the payment and the new deal, so the two enter the record together. A run
  // that has no record yet is not given one here.
  if (global->has_save_record()) global->save_game();
  changed.emit();
}

void ChooseTalents::on_confirm_pressed() {
  Global* global = game_.global();
  if (!global) return;
  global->current_jyd["talent"] = 0;
  Value confirmed = Value::object();
  // Stored under the talent's name, so two cards of the same name would become one entry, and the
  // size test in the constructor would then fall back to the pending list.
  for (const Value& dealt : global->pending_talent_choices)
    confirmed[get_str(dealt, "name", "")] = dealt.contains("data") ? dealt.at("data") : Value::object();
  global->talents = confirmed;
  change_screen_now(game_, ChooseFamily::NAME);
}

void ChooseTalents::on_back_pressed() {
  change_screen_now(game_, AppearanceEditor::NAME);
}

}  // namespace veltrano
