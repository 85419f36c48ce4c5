// Checks of achievements and the shop, which refer to each other through
// "buy_all" and "shopping_count".
#include <map>
#include <set>

#include "content_check/check_context.h"
#include "content_check/tables.h"

namespace veltrano::content::detail {

namespace {

// Largest count a counter can reach in one run, where the rules bound it.
struct Limit {
  // Compared with the condition type, so the spelling must match the kind exactly.
  std::string_view kind;
  // Inclusive: a count equal to this value is still reachable.
  long long most;
  // Inserted in the middle of the warning text, so it must read as a clause without a closing full
  // stop.
  std::string_view why;
};
// A kind without an entry gets no upper bound from this table. The bound for shopping_count is
// separate because it depends on the size of the shop list.
const Limit LIMITS[] = {
    {"scholarship", 7, "a scholarship goes to the top 3 of terms 1 to 7"},
    {"campus", 8, "there is one school-wide activity a term"},
    {"club", 64, "there is one club competition a week"},
    {"organize", 5, "a hosted event takes 10 to 25 weeks"},
};

}  // namespace

// Checks the fields shared by all achievements first, then branches on the condition kind.
// Branches with their own parameters end in continue; the remaining kinds reach the common count
// check at the bottom of the loop. A new kind that takes no "count" therefore needs its own branch
// with a continue.
void check_achievements(Context& ctx) {
  FileCheck f(ctx, "achievements.json");
  const Json* d = f.top_list("a list of achievements");
  if (!d) return;
  const Json* shop = ctx.doc("shop_items.json");
  // Here -1 means the size is unknown and 0 means a shop that is really empty. The two must stay
  // apart, because only a known size may be used to judge a count.
  const long long shop_items = shop && shop->is_array() ? static_cast<long long>(shop->size()) : -1;
  std::set<long long> ids;
  for (std::size_t i = 0; i < d->size(); ++i) {
    const Json& a = (*d)[i];
    std::string label = element_label(i, a, "id");
    if (!f.require_object(a, label, "", "achievement must be an object")) continue;
    const Json* id = member(a, "id");
    // Both spellings end up as one number, so 12 and "12" collide as duplicates. Text such as
    // "12.5" is refused: the cast gives 12, which differs from 12.5, and the number stays empty.
    std::optional<long long> number;
    if (id && is_whole(*id)) {
      number = whole(*id);
    } else if (id && id->is_string()) {
      if (auto v = numeric_text(id->get<std::string>()); v && *v == static_cast<long long>(*v)) number = static_cast<long long>(*v);
    }
    // The reserved word is tested first, since it would otherwise get the general message about
    // whole numbers. The insert comes last, so only usable ids enter the set.
    if (id && id->is_string() && id->get<std::string>() == "all")
      f.error(label, "id", "\"all\" is the id of the claim-all signal");
    else if (!number)
      f.error(label, "id", "needs a whole-number id (or text holding one); it keys the saved state and orders the menu");
    else if (!ids.insert(*number).second)
      f.error(label, "id", "id " + std::to_string(*number) + " is used by another achievement; they would share one saved state");
    for (const char* field : {"name", "description"})
      if (const Json* t = member(a, field); !t || !text(*t)) f.error(label, field, "needs a non-empty text");
    // The icon is optional. The path test comes before the lookup, so only a path that passes it
    // is searched for among the assets.
    if (const Json* icon = member(a, "icon_path")) {
      if (!icon->is_string() || !is_safe_resource_path(icon->get<std::string>()))
        f.warning(label, "icon_path", "must be a relative picture path inside the resources; the notification shows UI/chengjiu.png instead");
      else if (!ctx.asset_exists(icon->get<std::string>()))
        f.warning(label, "icon_path", "picture " + in_quotes(icon->get<std::string>()) + " is missing; the notification shows UI/chengjiu.png");
    }
    const Json* cond = member(a, "condition");
    if (!cond || !cond->is_object()) {
      f.error(label, "condition", "needs an object {\"type\": ..., parameters}");
      continue;
    }
    const Json* type = member(*cond, "type");
    // Without a known kind there is no telling which parameters to expect, so the rest of this
    // achievement is skipped.
    if (!type || !type->is_string() || !contains(achievement_kinds(), type->get<std::string>())) {
      f.error(label, "condition.type", (type ? type->dump() : std::string("missing")) + " is not a condition kind; it never holds. Kinds: job, part_time_total, shopping_count, buy_all, stats, scholarship, skills, club, campus, entertainment, organize, position, charity, friends, beauty, internship");
      continue;
    }
    const std::string k = type->get<std::string>();
    // Reads one whole parameter of the current condition. It reports a missing or malformed value
    // itself and returns nothing, so callers only need to guard their range checks and must not
    // report the same problem again.
    auto need_whole = [&](const char* field) -> std::optional<long long> {
      const Json* v = member(*cond, field);
      if (!v || !is_whole(*v)) {
        f.error(label, std::string("condition.") + field, std::string("condition ") + in_quotes(k) + " needs a whole " + field);
        return std::nullopt;
      }
      return whole(*v);
    };
    if (k == "buy_all") {
      if (!shop)
        f.error(label, "condition", "\"buy_all\" never holds without a readable shop_items.json");
      else if (shop_items == 0)
        f.warning(label, "condition", "the shop is empty, so \"buy_all\" holds at the first check");
      continue;
    }
    if (k == "stats") {
      const Json* attrs = member(*cond, "attrs");
      if (!attrs || !attrs->is_object()) {
        f.error(label, "condition.attrs", "\"stats\" needs an object of attribute key -> minimum");
      } else {
        if (attrs->empty()) f.warning(label, "condition.attrs", "empty: holds at the first check");
        // Key and minimum are tested separately, so one entry can produce two errors.
        for (const auto& [key, v] : attrs->items()) {
          if (!is_attr_key(key))
            f.error(label, "condition.attrs." + key, "not one of the 16 attributes (" + attribute_key_list() + "); resources read 0 here");
          if (!is_whole(v)) f.error(label, "condition.attrs." + key, "minimum must be a whole number, found " + kind(v));
        }
      }
      continue;
    }
    if (k == "skills") {
      const Json* attrs = member(*cond, "attrs");
      // Here "attrs" is a list of keys sharing the single minimum in "value", unlike "stats",
      // where each key carries its own.
      if (!attrs || !attrs->is_array()) {
        f.error(label, "condition.attrs", "\"skills\" needs a list of attribute keys");
      } else {
        if (attrs->empty()) f.warning(label, "condition.attrs", "empty: holds at the first check");
        for (const auto& key : *attrs)
          if (!key.is_string() || !is_attr_key(key.get<std::string>()))
            f.error(label, "condition.attrs", key.dump() + " is not one of the 16 attributes (" + attribute_key_list() + ")");
      }
      // The result is dropped on purpose of the check being presence and type only; no range is
      // applied to this value.
      need_whole("value");
      continue;
    }
    if (k == "position") {
      // Values 1 to 4 pass without a message; 0 and 5 each get a warning.
      if (auto v = need_whole("value")) {
        if (*v <= 0)
          f.warning(label, "condition.value", "position " + std::to_string(*v) + " holds at once for every player; use 1 (副部长) to 4 (主席)");
        else if (*v > 4)
          f.warning(label, "condition.value", "no union position is above 4 (主席); it never holds");
      }
      continue;
    }
    if (k == "friends") {
      // Both parameters are read before either is judged, so two missing fields are reported in
      // one run.
      auto threshold = need_whole("threshold");
      auto count = need_whole("count");
      if (count && *count > 50) f.warning(label, "condition.count", "the roster holds 50 students; it never holds");
      if (count && *count <= 0) f.warning(label, "condition.count", "holds at once");
      // The accepted thresholds are 1 to 100; 0 is refused although affection can be 0, because it
      // would demand nothing.
      if (threshold && (*threshold <= 0 || *threshold > 100))
        f.warning(label, "condition.threshold", "affection runs from 0 to 100; use a threshold within it");
      continue;
    }
    // Has no continue: a job condition needs both a target and the count checked below.
    if (k == "job") {
      const Json* target = member(*cond, "target");
      if (!target || !target->is_string() || !contains(job_targets(), target->get<std::string>()))
        f.error(label, "condition.target", (target ? target->dump() : std::string("missing")) + " is no job counter; use \"勤工俭学\", \"兼职\" or \"群演\"");
    }
    auto count = need_whole("count");
    // The error has already been reported by need_whole, and the bounds below need a number.
    if (!count) continue;
    if (*count <= 0) f.warning(label, "condition.count", "holds at once");
    // A scholarship count of 7 passes, while 8 exceeds the limit and is reported with its reason.
    for (const auto& lim : LIMITS)
      if (lim.kind == k && *count > lim.most)
        f.warning(label, "condition.count", std::to_string(*count) + " can never be reached: " + std::string(lim.why) + " (at most " +
                                                std::to_string(lim.most) + ")");
    // Skipped when the shop size is unknown. With 12 items, a count of 12 passes and 13 is
    // reported.
    if (k == "shopping_count" && shop_items >= 0 && *count > shop_items)
      f.warning(label, "condition.count", "each item can be bought once a run and the shop has " + std::to_string(shop_items) + " items");
  }
}

// Works in two passes. The first checks each item and records its label and requirement by id; the
// second resolves the requirements once all ids are known, so an item may require one that stands
// later in the list.
void check_shop_items(Context& ctx) {
  FileCheck f(ctx, "shop_items.json");
  const Json* d = f.top_list("a list of items; the shop logs Shop JSON Parse Error or shows nothing");
  if (!d) return;
  // Holds only non-empty text requirements of items with a usable id, so absence from the map
  // means nothing is known to be required first.
  std::map<std::string, std::string> requirement;  // id -> required id
  // Also serves as the set of known item ids. An id is entered here before its requirement is
  // recorded, so each key of the requirement map has a label.
  std::map<std::string, std::string> labels;
  for (std::size_t i = 0; i < d->size(); ++i) {
    const Json& it = (*d)[i];
    const std::string label = element_label(i, it, "id");
    if (!f.require_object(it, label, "", "item must be an object")) continue;
    const Json* id = member(it, "id");
    if (!id || !text(*id)) {
      f.error(label, "id", "needs a text id; ownership is recorded by it");
      continue;
    }
    const std::string key = id->get<std::string>();
    // The first item keeps the id. A later duplicate is dropped before its other fields are read,
    // so it cannot overwrite the recorded requirement.
    if (labels.count(key)) {
      f.error(label, "id", in_quotes(key) + " is used by another item; buying one would mark both as owned");
      continue;
    }
    labels[key] = label;
    if (const Json* n = member(it, "name"); !n || !text(*n)) f.error(label, "name", "needs the name shown on the card");
    if (const Json* desc = member(it, "description"); desc && !desc->is_string()) f.warning(label, "description", "must be text");
    if (const Json* p = member(it, "price"); p && (!is_whole(*p) || *whole(*p) < 0))
      f.error(label, "price", "must be a whole number of yuan, at least 0, found " + p->dump());
    const Json* type = member(it, "type");
    // Only the exact text "consumable" counts; a missing type or one that is not text is treated
    // as an item that is kept.
    const bool consumable = type && type->is_string() && type->get<std::string>() == "consumable";
    if (type && !type->is_string()) f.warning(label, "type", "must be text; \"consumable\" applies effects, anything else is kept as owned");
    const Json* eff = member(it, "effects");
    if (consumable) {
      if (!eff || !eff->is_object() || eff->empty()) {
        f.warning(label, "effects", "a consumable without effects only costs money");
      } else {
        // Zero and negative amounts are accepted; only the key and the number type are tested.
        for (const auto& [k, v] : eff->items()) {
          if (!is_any_key(k)) f.warning(label, "effects." + k, "not an attribute or resource: shown in the purchase message but changes nothing");
          if (!is_whole(v)) f.error(label, "effects." + k, "must be a whole number, found " + kind(v));
        }
      }
    } else if (eff) {
      // Reported whenever the field is present, even if it is empty.
      f.warning(label, "effects", "only consumables apply effects; these are never applied");
    }
    if (const Json* r = member(it, "requirement")) {
      if (!r->is_string() || r->get<std::string>().empty())
        f.error(label, "requirement", "must be the id of another item");
      else
        requirement[key] = r->get<std::string>();
    }
  }
  // Looking up labels by id here adds no entries, because each id in this map was labelled in the
  // first pass.
  for (const auto& [id, req] : requirement) {
    if (!labels.count(req)) {
      f.error(labels[id], "requirement", in_quotes(req) + " is not an item id, so this item can never be bought");
      // The chain is not followed from an unknown id, as it would end there at once.
      continue;
    }
    if (req != "laptop")
      f.warning(labels[id], "requirement", "the locked button always reads 需先购买电脑, which fits only the requirement \"laptop\"");
    // Follow the chain: a cycle locks every item on it.
    std::set<std::string> seen = {id};
    std::string at = req;
    while (requirement.count(at) && !seen.count(at)) {
      seen.insert(at);
      at = requirement[at];
    }
    // An item that requires itself is caught too: the loop does not run, and the starting point
    // already equals the id.
    if (at == id) f.error(labels[id], "requirement", "requirements run in a circle back to " + in_quotes(id) + "; none of them can be bought");
  }
  for (auto id : required_shop_ids())
    if (!labels.count(std::string(id)))
      f.error(std::string(id), "id", "missing: the game tests this id to unlock " +
                                         std::string(id == "laptop" ? "the dorm computer" : "a computer pastime"));
  // The pastime apps show only in the dorm, whose computer needs the laptop.
  for (const auto& [app, item] : pastime_apps()) {
    const std::string id(item);
    // Only the direct requirement counts: an item that needs another item which in turn needs
    // "laptop" is still reported. Ids absent from the shop are passed over. Testing for the entry
    // before reading it keeps the lookup from adding an empty requirement.
    if (labels.count(id) && (!requirement.count(id) || requirement[id] != "laptop"))
      f.warning(labels[id], "requirement", "unlocks " + in_quotes(app) + ", which shows only on the dorm computer; require \"laptop\"");
  }
}

}  // namespace veltrano::content::detail
