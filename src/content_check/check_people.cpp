// Checks of the files about other students: gift settings, dates and the
// first-visit encounters.
#include <map>
#include <set>

#include "content_check/check_context.h"
#include "content_check/tables.h"

namespace veltrano::content::detail {

// Works in two steps: the loop collects the usable numbers in values, and the pair calls then
// compare minimum with maximum. The comparison has to wait until the loop is done, because the
// keys may stand in any order in the file.
void check_npc_config(Context& ctx) {
  FileCheck f(ctx, "npc_config.json");
  const Json* d = f.top_object("an object of key -> number or {\"value\": number}");
  if (!d) return;
  static const std::vector<std::string_view> known = {
      "gift_cost_min", "gift_cost", "gift_cost_max", "affection_gift_increase_min", "affection_gift_increase",
      "affection_gift_increase_max", "gift_return_min", "gift_return_max"};
  std::map<std::string, double> values;
  for (const auto& [key, rec] : d->items()) {
    if (!contains(known, key)) {
      f.warning(key, "", "not a setting the game reads");
      continue;
    }
    // Both forms are read here: 120 is taken as it stands, {"value": 120} through its member. An
    // object without "value" leaves v null, so the null test must come before is_number.
    const Json* v = rec.is_object() ? member(rec, "value") : &rec;
    if (!v || !v->is_number()) {
      f.error(key, rec.is_object() ? "value" : "", "must be a number or {\"value\": number}; the default is used instead");
      continue;
    }
    // Only a number under a known key gets this far. A rejected entry is absent from values, so
    // the pair check treats it like one the file never gave. A negative number is stored all the
    // same and takes part in the comparison.
    values[key] = v->get<double>();
    if (values[key] < 0) f.warning(key, rec.is_object() ? "value" : "", "a negative amount makes gifts pay or cost the wrong way");
  }
  // The lower bound comes from its own key, else from the legacy key, else from the default; the
  // upper bound has no legacy key. With gift_cost 250 as the only setting, a is 250 and b is the
  // default 200, so the warning is raised. Equal bounds pass.
  auto pair = [&](const std::string& lo, const std::string& legacy, const std::string& hi, double dlo, double dhi) {
    double a = values.count(lo) ? values[lo] : values.count(legacy) ? values[legacy] : dlo;
    double b = values.count(hi) ? values[hi] : dhi;
    if (b < a)
      f.warning(hi, "", "maximum " + std::to_string(static_cast<long long>(b)) + " is below the minimum " + std::to_string(static_cast<long long>(a)) +
                            "; the game swaps them");
  };
  // The two numbers stand in for bounds the file leaves out, so setting one side alone can raise
  // the warning: gift_cost_max 80 by itself is compared with 100.
  pair("gift_cost_min", "gift_cost", "gift_cost_max", 100, 200);
  pair("affection_gift_increase_min", "affection_gift_increase", "affection_gift_increase_max", 3, 8);
  pair("gift_return_min", "", "gift_return_max", 100, 300);
}

// The first loop asks for the three classes by name, which finds a missing one; the second walks
// what the file holds, which finds an unknown one. One event can collect several problems, since
// most slips do not end its check.
void check_dating_events(Context& ctx) {
  FileCheck f(ctx, "dating_events.json");
  const Json* d = f.top_object("an object {\"good\": [...], \"medium\": [...], \"bad\": [...]}");
  if (!d) return;
  for (const char* cls : {"good", "medium", "bad"}) {
    // An absent class, a value that is not a list and an empty list all give the same error.
    const Json* list = member(*d, cls);
    if (!list || !list->is_array() || list->empty())
      f.error(cls, "", "needs a non-empty list of events; a date drawn in this class shows 约会事件暂不可用");
  }
  // Maps each text to the label of the event that used it first. It lives outside the class loop,
  // so a good date and a bad date with the same text are caught too.
  std::map<std::string, std::string> texts;
  for (const auto& [cls, list] : d->items()) {
    if (cls != "good" && cls != "medium" && cls != "bad") {
      f.warning(cls, "", "not a date class: only good, medium and bad are drawn");
      continue;
    }
    // The first loop has already reported this, so it is passed over without a second message.
    if (!list.is_array()) continue;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Json& ev = list[i];
      const std::string label = cls + element_label(i, ev, "");
      if (!f.require_object(ev, label, "", "event must be an object {event_text, attribute_effects}")) continue;
      const Json* t = member(ev, "event_text");
      if (!t || !text(*t)) {
        f.error(label, "event_text", "needs the text of what happens on the date");
      } else {
        const std::string s = t->get<std::string>();
        // A single % or { is enough, so a plain percentage such as "10%" in the text is flagged as
        // well.
        if (s.find('%') != std::string::npos || s.find('{') != std::string::npos)
          f.warning(label, "event_text", "no placeholder is filled in dating texts; write \"TA\" for the other student");
        // emplace leaves an existing entry alone and returns it, so a third copy of a text is also
        // reported against the first one.
        auto [it, fresh] = texts.emplace(s, label);
        if (!fresh) f.warning(label, "event_text", "same text as " + it->second);
      }
      const Json* eff = member(ev, "attribute_effects");
      // Effects are optional: an event without them is complete.
      if (!eff) continue;
      if (!eff->is_object()) {
        f.error(label, "attribute_effects", "must be an object of attribute key -> number, found " + kind(*eff));
        continue;
      }
      bool any_negative = false, any_positive = false;
      for (const auto& [key, value] : eff->items()) {
        // A resource key is a warning and an unknown key an error, but neither ends the step: the
        // value is still checked for its type, and its sign still counts for the verdict on the
        // whole date below.
        const std::string field = "attribute_effects." + key;
        if (is_other_attr_key(key))
          f.warning(label, field, "resources are skipped silently on dates; only the 16 attributes change");
        else if (!is_attr_key(key))
          f.error(label, field, "unknown key; use one of " + attribute_key_list());
        if (!value.is_number()) {
          f.error(label, field, "must be a number, found " + kind(value));
          continue;
        }
        // Zero sets neither flag.
        any_negative = any_negative || value.get<double>() < 0;
        any_positive = any_positive || value.get<double>() > 0;
      }
      // The two classes are judged differently. One negative effect is enough to flag a good date,
      // while a bad date is flagged only if it raises something and lowers nothing: +2 with -3
      // passes, +2 alone does not.
      if (cls == "good" && any_negative) f.warning(label, "attribute_effects", "a good date lowers an attribute");
      if (cls == "bad" && any_positive && !any_negative) f.warning(label, "attribute_effects", "a bad date that only raises attributes");
    }
  }
}

// Both first-visit types must be present, so they are looked up by name before the walk over the
// file. The plaza types may be left out without a message.
void check_npc_triggers(Context& ctx) {
  FileCheck f(ctx, "npc_triggers.json");
  const Json* d = f.top_object("an object of trigger type -> settings");
  if (!d) return;
  for (const char* t : {"first_dorm", "first_academy"})
    if (!member(*d, t))
      f.error(t, "", std::string("missing: the first visit of ") + (std::string(t) == "first_dorm" ? "宿舍" : "学院") +
                         " introduces nobody, and the chance is gone for the run");
  for (const auto& [type, rec] : d->items()) {
    const bool first = type == "first_dorm" || type == "first_academy";
    const bool plaza = type == "plaza_stroll_new" || type == "plaza_stroll_meet";
    if (!first && !plaza) {
      f.warning(type, "", "not a trigger type the game uses (first_dorm, first_academy, plaza_stroll_new, plaza_stroll_meet)");
      continue;
    }
    if (!f.require_object(rec, type, "", "must be an object {popup_text, npc_count, affection_change}")) continue;
    // A popup_text of the wrong type is an error for every trigger type, but a missing or empty
    // one is reported only for the first visits.
    if (const Json* t = member(rec, "popup_text")) {
      if (!t->is_string()) {
        f.error(type, "popup_text", "must be text, found " + kind(*t));
      } else if (first) {
        if (t->get<std::string>().empty()) f.warning(type, "popup_text", "empty: the introduction happens without a message");
        if (t->get<std::string>().find("{npc_name}") != std::string::npos)
          f.warning(type, "popup_text", "{npc_name} is filled in only for the plaza encounters; here it shows as written");
      }
    } else if (first) {
      f.warning(type, "popup_text", "missing: the introduction happens without a message");
    }
    // The order of the tests matters: whole() is dereferenced only after is_number and is_whole
    // have passed. "5" is an error, 2.5 and 0 are warnings, and 3 passes.
    if (const Json* n = member(rec, "npc_count")) {
      if (!n->is_number())
        f.error(type, "npc_count", "must be a whole number, found " + kind(*n));
      else if (!is_whole(*n))
        f.warning(type, "npc_count", "is taken as a whole number; write one");
      else if (*whole(*n) <= 0)
        f.warning(type, "npc_count", "0 or less means the default 5");
      // Stands outside the chain above, so a plaza trigger with npc_count 2.5 gets two warnings.
      if (!first) f.warning(type, "npc_count", "read only by first_dorm and first_academy");
    }
    // Optional, and only the type is checked: a negative number passes.
    if (const Json* a = member(rec, "affection_change"); a && !a->is_number())
      f.error(type, "affection_change", "must be a number, found " + kind(*a));
  }
}

}  // namespace veltrano::content::detail
