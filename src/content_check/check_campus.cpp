// Checks of the campus menu and the generic location events, which must
// agree with each other and with the action names the code handles itself.
#include <algorithm>
#include <map>
#include <set>

#include "content_check/check_context.h"
#include "content_check/tables.h"
#include "game/campus/action_dispatcher.h"
#include "game/campus/location_tiles.h"
#include "game/events/generic_event_groups.h"

namespace veltrano::content::detail {

namespace {

// The entries of these two menus are names of places, while the entries of other menus are
// actions. Both checks below branch on this.
bool is_top_menu(std::string_view key) { return key == "校内" || key == "校外"; }

// Generic event an action runs: the canteen job has its own entry.
std::string event_of(std::string_view place, std::string_view action) { return ActionDispatcher::event_name(action, place); }

}  // namespace

// Goes through the menus twice. The first pass checks the entries and gathers in listed_places
// what 校内 and 校外 offer; the second looks for menus that no place leads to. It has to wait, because
// a place's own menu can be visited before the list that names it.
void check_locations(Context& ctx) {
  FileCheck f(ctx, "locations.json");
  const Json* d = f.top_object("an object {\"location_events\": {...}, \"locations\": {}}");
  if (!d) return;
  for (const auto& [key, value] : d->items())
    if (key != "location_events" && key != "locations") f.warning(key, "", "not read by the game");
  if (const Json* info = member(*d, "locations"); info && !info->is_object())
    f.warning("locations", "", "should be an object of location id -> info (or {}), found " + kind(*info));
  const Json* events = member(*d, "location_events");
  // An empty object is treated like a missing one. There are no menus left to compare, so the
  // check ends with this one warning.
  if (!events || !events->is_object() || events->empty()) {
    f.warning("location_events", "", "missing or empty: the game silently uses its built-in menu");
    return;
  }
  const Json* generic = ctx.doc("generic_events.json");
  // Without a usable generic_events.json the lookup of events is skipped; otherwise every ordinary
  // action would be reported for the lack of one file.
  const bool have_generic = generic && generic->is_object();
  std::set<std::string> listed_places;
  for (const auto& [key, list] : events->items()) {
    // A reserved key is reported, but its list still goes through the entry checks below.
    if (key == "学校" || key == "root")
      f.error(key, "", "reserved menu key: \"学校\" is made from \"校内\" after loading and \"root\" is the top of the menu stack");
    if (!list.is_array()) {
      f.error(key, "", "must be a list of entry names, found " + kind(list) + " (counts as an empty menu)");
      continue;
    }
    // Made anew for each menu, so the same action may stand in several menus without a warning.
    std::set<std::string> seen;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Json& e = list[i];
      const std::string field = "[" + std::to_string(i) + "]";
      if (!e.is_string() || e.get<std::string>().empty()) {
        f.error(key, field, "entry must be a non-empty text, found " + kind(e));
        continue;
      }
      const std::string entry = e.get<std::string>();
      // A repeated entry is still checked further, so one that also lacks an event gets both
      // messages at each position.
      if (!seen.insert(entry).second) f.warning(key, field, in_quotes(entry) + " is listed twice in this menu");
      if (entry == "离开") {
        f.error(key, field, "\"离开\" is added by the game to every menu; do not list it");
        continue;
      }
      if (!has_own_tile_picture(entry))
        f.warning(key, field, in_quotes(entry) + " has no tile picture of its own and shows " + tile_picture(entry));
      // An entry here is a place and needs a menu key of the same name. For example, 图书馆 in 校内
      // requires a key 图书馆. The action checks below do not apply to it.
      if (is_top_menu(key)) {
        listed_places.insert(entry);
        if (!member(*events, entry)) f.error(key, field, "place " + in_quotes(entry) + " has no menu of its own; add a key " + in_quotes(entry));
        continue;
      }
      // Tested before the special actions, so an action name that doubles as a menu key is
      // reported even when the game has its own handler for it.
      if (member(*events, entry)) {
        f.error(key, field, in_quotes(entry) + " is also a menu key, so choosing it opens that menu instead of running the action");
        continue;
      }
      // Actions the game handles itself need no generic event, so they must leave before the
      // lookup.
      if (is_special_action(entry)) continue;
      // The event can differ from the entry, depending on the place: the canteen's 勤工俭学 runs
      // 食堂勤工俭学. Comparing ev with entry below picks the message that names the event really
      // missing.
      const std::string ev = event_of(key, entry);
      if (have_generic && !member(*generic, ev)) {
        if (ev != entry)
          f.error(key, field, "\"勤工俭学\" in the canteen runs the generic event \"食堂勤工俭学\", which generic_events.json lacks");
        else
          f.error(key, field, in_quotes(entry) + " is neither an action the game handles itself nor a key of generic_events.json; choosing it does nothing");
      }
    }
  }
  for (const char* top : {"校内", "校外"})
    if (!member(*events, top)) f.error(top, "", "missing: the top menu lists \"学校\" (a copy of 校内) and the places of 校外");
  // Reserved keys are left out because the first pass has already reported them, and the two top
  // menus because they are not reached through a place.
  for (const auto& [key, list] : events->items())
    if (!is_top_menu(key) && key != "学校" && key != "root" && !listed_places.count(key))
      f.warning(key, "", "not listed in 校内 or 校外, so no one can open this menu");
  static const std::vector<std::pair<const char*, const char*>> needed = {
      {"宿舍", "the roommate introduction and the dorm computer"},
      {"学院", "the classmate introduction and attending class"},
      {"食堂", "meals and the canteen job"},
      {"图书馆", "the library computer, review and books"}};
  for (const auto& [place, what] : needed)
    if (!member(*events, place)) f.warning(place, "", std::string("missing: ") + what + " are tied to this place name");
}

// Collects the names that something runs, reports needed events that are absent, then checks the
// events that are present. The order matters: the warning about events nothing runs needs the
// complete set of names.
void check_generic_events(Context& ctx) {
  FileCheck f(ctx, "generic_events.json");
  const Json* d = f.top_object("an object of event name -> {\"好\", \"中\", \"坏\"}");
  if (!d) return;
  // Names that something runs: menu actions, computer pastimes, union work.
  std::set<std::string> referenced = {"student_union_work"};
  for (const auto& [app, item] : pastime_apps()) referenced.insert(std::string(app));
  // Uses the menu the game would show, so events run by the built-in menu count as referenced even
  // when locations.json is missing or has no menus.
  const Menu menu = effective_menu(ctx);
  // Top menus are skipped because their entries are places and run no event. The place is passed
  // on with the action, so the canteen job is recorded under its own event name.
  for (const auto& [key, list] : menu.lists)
    if (!is_top_menu(key))
      for (const auto& a : list) referenced.insert(event_of(key, a));

  for (auto name : required_location_events())
    if (!member(*d, name))
      f.error(std::string(name), "", "missing: the action spends its action point and shows nothing");
  for (const auto& [app, item] : pastime_apps())
    if (!member(*d, app))
      f.error(std::string(app), "", "missing: the computer pastime spends its action point and shows nothing");
  if (!member(*d, "student_union_work"))
    f.warning("student_union_work", "", "missing: student-union work still counts but shows no outcome popup");

  // Outcome text to the "event:grade" that used it first, shared by all events so that copies
  // between different events are found too.
  std::map<std::string, std::string> texts;
  for (const auto& [name, grades] : d->items()) {
    // Leaves the event at once: its grades and texts are not worth checking while the name itself
    // has to go.
    if (contains(special_handlers(), name)) {
      f.error(name, "", "must not be a generic event: it would replace the game's own handler for " + in_quotes(name));
      continue;
    }
    // Tested before the set of referenced names, so an event gets at most one of these two
    // warnings. Its grades are checked in either case.
    if (contains(useless_generic_events(), name))
      f.warning(name, "", "never run: the game always handles " + in_quotes(name) + " itself");
    else if (!referenced.count(name))
      f.warning(name, "", "no menu action, computer pastime or union work runs this event");
    if (!f.require_object(grades, name, "", "must be an object of grade (好, 中, 坏) -> {text, attributes}")) continue;
    const bool ride = name == "游玩";  // always graded 好; the ride replaces its numbers and text
    // For 游玩 only a missing 好 is reported, since 中 and 坏 are not rolled for it. Every other event
    // needs all three grades.
    for (const char* grade : {"好", "中", "坏"})
      if (!member(grades, grade) && (!ride || std::string(grade) == "好"))
        f.error(name, grade, "missing grade: that outcome spends the action point and shows nothing");
    const bool pastime = std::any_of(pastime_apps().begin(), pastime_apps().end(),
                                     [&event = name](const auto& app) { return app.first == event; });
    for (const auto& [grade, rec] : grades.items()) {
      if (grade != "好" && grade != "中" && grade != "坏") {
        f.warning(name, grade, "unknown grade: only 好, 中 and 坏 are rolled");
        continue;
      }
      if (!f.require_object(rec, name, grade, "must be an object {text, attributes}")) continue;
      // emplace keeps the first owner of a text, so a third copy is reported against the first one
      // and not against the second.
      auto note_text = [&](const Json& t, const std::string& field) {
        auto [it, fresh] = texts.emplace(t.get<std::string>(), name + ":" + grade);
        if (!fresh) f.warning(name, field, "same text as " + it->second + "; outcomes read better when each is its own");
      };
      const Json* t = member(rec, "text");
      const Json* variants = member(rec, "texts");
      // Either "text" or "texts" is enough. A record with only "texts" passes this chain silently,
      // one with neither fails, and an empty or non-text "text" beside "texts" is an error of its
      // own.
      if (t && text(*t)) note_text(*t, grade + ".text");
      else if (!variants) f.error(name, grade + ".text", "needs the outcome text of the result popup");
      else if (t) f.error(name, grade + ".text", "must be a non-empty outcome text; leave it out to use only \"texts\"");
      if (variants) {
        if (!variants->is_array() || variants->empty()) {
          f.error(name, grade + ".texts", "must be a non-empty list of outcome texts, one of which the popup shows at random");
        } else {
          for (std::size_t i = 0; i < variants->size(); ++i) {
            const std::string field = grade + ".texts[" + std::to_string(i) + "]";
            if (text((*variants)[i])) note_text((*variants)[i], field);
            else f.error(name, field, "must be a non-empty outcome text");
          }
        }
      }
      // Attributes are optional. Without them the money and mood hints at the end of the loop are
      // skipped as well.
      const Json* attrs = member(rec, "attributes");
      if (!attrs) continue;
      if (!attrs->is_object()) {
        f.error(name, grade + ".attributes", "must be an object of attribute key -> whole change, found " + kind(*attrs));
        continue;
      }
      // Set from whole values only and read after the loop. For example, {"money": -200,
      // "feeling": 3} sets both flags, while {"money": 0} sets neither.
      bool negative_money = false, positive_feeling = false;
      for (const auto& [key, value] : attrs->items()) {
        const std::string field = grade + ".attributes." + key;
        if (!is_any_key(key))
          f.error(name, field, "unknown key: logged as 未知属性 and changes nothing; use one of the 16 attributes (" + attribute_key_list() +
                                   ") or money, energy, health, feeling, reputation, tired");
        // An unknown key still reaches this test, so one entry can be reported for its key and for
        // its value.
        if (!is_whole(value)) {
          f.error(name, field, "must be a whole number, found " + kind(value));
          continue;
        }
        const long long v = *whole(value);
        if (key == "money" && v < 0) negative_money = true;
        if (key == "feeling" && v > 0) positive_feeling = true;
        if (key == "feeling" && generic_events::in(generic_events::TRAINING, name))
          f.warning(name, field, "mood is skipped for training events; this value has no effect");
        if (v == 0) f.warning(name, field, "a change of 0 does nothing and is still listed as 0");
      }
      // Judged for each grade by itself: a cost listed under 好 does not cover 中.
      if ((name == "美容" || name == "按摩") && !negative_money)
        f.warning(name, grade + ".attributes", "lists no negative money, so its tile shows no money icon although it costs 200");
      // The grade 坏 is exempt, so a pastime that goes badly may leave out the mood gain without a
      // warning.
      if (pastime && grade != "坏" && !positive_feeling)
        f.warning(name, grade + ".attributes", "a pastime without a positive feeling lowers mood by 2-5 after its gain");
    }
  }
}

}  // namespace veltrano::content::detail
