/*
 * Plays a week of relationships through the controls a player would press: the portrait, the
 * relation button, a student, then the actions on that student's detail. play_week opens and
 * closes the panels around visit, which makes the choices and returns how many dates, gifts and
 * confessions it pressed. top_popup finds the model a press has opened, and read_messages clears
 * what an action showed before the next one. Each step relies on the popup opened before it, so a
 * missing one ends the walk early.
 */
#include "game/autoplay/people_autoplay.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/campus/main_screen.h"
#include "game/campus/role_attr.h"
#include "game/core/game.h"
#include "game/events/event_manager.h"
#include "game/messages/tips_manager.h"
#include "game/people/npc_manager.h"
#include "game/people/npc_screens.h"
#include "game/people/relationship_actions.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

// The search runs from the back of the host's list, so the last listed popup of the type wins. The
// shared pointer keeps the model alive even if a press closes it.
template <typename Model>
std::shared_ptr<Model> top_popup(Game& game) {
  engine::PopupHost* host = game.popup_host();
  if (!host) return nullptr;
  const auto open = host->open_popups();
  for (auto it = open.rbegin(); it != open.rend(); ++it)
    if (auto typed = std::dynamic_pointer_cast<Model>(*it)) return typed;
  return nullptr;
}

}  // namespace

int PeopleAutoplay::play_week() {
  engine::ScreenHost* screens = game_.screen_host();
  engine::UiModel* main = screens ? screens->current_model() : nullptr;
  if (!main || main->name() != MainScreen::NAME || !game_.npc_manager() || !game_.global()) return 0;
  main->press("portrait");
  auto panel = top_popup<RoleAttr>(game_);
  if (!panel) return 0;
  panel->press("relation");
  int actions = 0;
  if (auto list = top_popup<NpcRelationship>(game_)) {
    actions = visit(*list);
    list->press("back");
  }
  panel->press("close");
  return actions;
}

int PeopleAutoplay::visit(NpcRelationship& list) {
  NPCManager& npcs = *game_.npc_manager();
  const Global& global = *game_.global();
  int actions = 0;
  int dates = 0;
  // The list is rebuilt whenever a detail closes: take the ids of the
  // students visited first.
  constexpr std::size_t VISITED = DATES_PER_WEEK + 1;
  std::vector<std::string> ids;
  for (const NpcCard& card : list.students()) {
    // With two dates a week this stops at three ids, so one student who cannot be dated still
    // leaves two candidates.
    if (ids.size() == VISITED) break;
    ids.push_back(card.id);
  }
  for (std::size_t rank = 0; rank < ids.size(); ++rank) {
    list.press(NpcRelationship::STUDENT_PREFIX + ids[rank]);
    auto detail = top_popup<NpcDetail>(game_);
    if (!detail) break;
    const NPCData* npc = npcs.get_npc(ids[rank]);
    if (npc && wants_guest(npc->id)) {
      detail->press("invite");
      read_messages();
    }
    if (npc && style_ != PlayStyle::Organiser && !npcs.has_active_soul_mate() && !npcs.has_confessed_this_week() &&
        npc->affection >= RelationshipActions::CONFESSION_MIN_AFFECTION) {
      detail->press("confess");
      read_messages();
      ++tally_.confessions;
      ++actions;
    }
    // Energy is read afresh for each student and must be above 3, so 4 is the least that allows a
    // date.
    if (npc && dates < DATES_PER_WEEK && global.other_int("energy") > ENERGY_KEPT &&
        npc->affection > RelationshipActions::DATE_MIN_AFFECTION && !npcs.has_dated_this_week(npc->id)) {
      detail->press("date");
      read_messages();
      ++dates;
      ++tally_.dates;
      ++actions;
    }
    // Only the first student in the list can get the gift, and exactly 600 is enough money.
    if (npc && rank == 0 && global.other_int("money") >= GIFT_RESERVE && !npcs.has_gifted_this_week(npc->id)) {
      detail->press("gift");
      read_messages();
      ++tally_.gifts;
      ++actions;
    }
    detail->press("back");
  }
  return actions;
}

// A place is free at the event being prepared, and the student has neither
// accepted nor refused this week.
bool PeopleAutoplay::wants_guest(const std::string& npc_id) const {
  const EventManager* events = game_.event_manager();
  if (!events || events->hosting_stage() == HostingStage::NONE) return false;
  const Value& event = events->hosting_event;
  const Value& invited = get(event, "invited_npcs");
  auto listed = [&](const Value& list) {
    return list.is_array() && std::any_of(list.begin(), list.end(), [&](const Value& id) {
             return id.is_string() && id.get<std::string>() == npc_id;
           });
  };
  const long long taken = invited.is_array() ? static_cast<long long>(invited.size()) : 0;
  // With a headcount of 3, two invited students leave a place and three do not; a missing
  // headcount counts as 1.
  return get_int(event, "headcount", 1) > taken && !listed(invited) && !listed(get(event, "refused_npcs"));
}

// Taps through the messages the actions showed, as a player reads them.
void PeopleAutoplay::read_messages() {
  // The count ends the loop even if each tap brings up another message.
  for (int guard = 0; guard < 8; ++guard) {
    auto box = top_popup<SimpleMessage>(game_);
    if (!box) return;
    box->tap();
  }
}

}  // namespace veltrano
