// Checks of the endings table: the names the code looks up, the default and
// dropout endings, and requirements that can actually be met.
#include <limits>
#include <map>
#include <regex>
#include <set>

#include "content_check/check_context.h"
#include "content_check/tables.h"

namespace veltrano::content::detail {

namespace {

// Midpoint of a "low-high" band, as the judgement ranks endings.
std::optional<long long> salary_midpoint(const Json& rec) {
  // A missing or non-text band gives no value rather than zero, so callers can tell "unknown" from
  // a real midpoint.
  const Json* s = member(rec, "salary_range");
  if (!s || !s->is_string()) return std::nullopt;
  static const std::regex band(R"((\d+)-(\d+))");
  std::smatch m;
  const std::string str = s->get<std::string>();
  // The pattern must cover the whole text, so spaces, a currency sign or a trailing word make the
  // band unreadable instead of yielding a partial match.
  if (!std::regex_match(str, m, band)) return std::nullopt;
  // Whole-number division drops a remaining half: "80000-120000" gives 100000, while "1000-1001"
  // gives 1000.
  return (std::stoll(m[1]) + std::stoll(m[2])) / 2;
}

// The cap that attributes.json sets for a Chinese attribute name.
std::optional<double> attribute_cap(const Context& ctx, std::string_view name) {
  // Endings use the displayed attribute name, but attributes.json is keyed by the internal key, so
  // ALL_ATTRS translates between them. An unknown name, an unavailable document or a non-numeric
  // max_value gives no cap, and the caller then skips its comparison.
  const Json* attrs = ctx.doc("attributes.json");
  if (!attrs) return std::nullopt;
  for (const auto& a : ALL_ATTRS) {
    if (a.name != name) continue;
    const Json* rec = member(*attrs, a.key);
    const Json* hi = rec ? member(*rec, "max_value") : nullptr;
    if (hi && hi->is_number()) return hi->get<double>();
  }
  return std::nullopt;
}

}  // namespace

// Goes through the list once, checking each ending by itself while gathering names, the default
// flag, salary midpoints and reachability. Rules about the table as a whole run after the loop,
// because they need the complete list. A top level or "endings" member of the wrong shape ends the
// check early, since there are no rows to read.
void check_endings(Context& ctx) {
  FileCheck f(ctx, "endings.json");
  const Json* d = f.doc();
  if (!d) return;
  if (!d->is_object()) {
    f.error("", "", "top level must be an object {\"endings\": [...]}; the game logs 结局配置格式错误 and has no endings");
    return;
  }
  const Json* list = member(*d, "endings");
  if (!list || !list->is_array()) {
    f.error("", "endings", "needs the list \"endings\"; without it the table is empty and every run gets the built-in fallback");
    return;
  }
  // Categories that have at least one university row carrying both a name and a min_score; a
  // category seen only on incomplete rows stays out of the set. Only the presence of those two
  // fields is tested here.
  std::set<std::string> categories_with_names;
  if (const Json* u = ctx.doc("universities.json"); u && u->is_array())
    for (const auto& row : *u)
      if (const Json* c = member(row, "category"); c && c->is_string() && member(row, "name") && member(row, "min_score"))
        categories_with_names.insert(c->get<std::string>());

  // Serves twice: a failed insert reveals a duplicate during the loop, and the finished set
  // answers the lookup of internship endings afterwards.
  std::set<std::string> names;
  bool have_default = false, reachable_without_degree = false;
  std::vector<std::pair<std::string, long long>> pool;  // rank <= 1: label, midpoint
  // The maximum value marks that no ending of rank 2 or more has been seen; the comparison after
  // the loop tests for it.
  long long lowest_other = std::numeric_limits<long long>::max();
  for (std::size_t i = 0; i < list->size(); ++i) {
    const Json& e = (*list)[i];
    const std::string label = element_label(i, e, "name");
    // An element that is not an object is skipped entirely, so it adds nothing to the totals used
    // after the loop.
    if (!f.require_object(e, label, "", "ending must be an object")) continue;
    const Json* n = member(e, "name");
    if (!n || !text(*n))
      f.error(label, "name", "needs a name: endings are identified by name, and an empty one becomes 未知结局");
    else if (!names.insert(n->get<std::string>()).second)
      f.error(label, "name", in_quotes(n->get<std::string>()) + " is used by another ending; the gallery and unlocks would mix them up");
    const Json* desc = member(e, "description");
    if (!desc || !text(*desc)) f.warning(label, "description", "no description: the ending panel shows 暂无结局描述。");

    // A missing or malformed rank stays 0 and therefore puts the ending in the dropout pool below.
    long long rank = 0;
    if (const Json* r = member(e, "rank")) {
      if (!is_whole(*r))
        f.error(label, "rank", "must be a whole number, found " + kind(*r));
      else
        rank = *whole(*r);
      // Only a rank written as a whole 0 counts as the default. The type is tested again because a
      // malformed rank also leaves the variable at 0.
      if (is_whole(*r) && rank == 0) have_default = true;
    }
    if (const Json* r = member(e, "reward"); r && (!is_whole(*r) || *whole(*r) < 0))
      f.error(label, "reward", "must be a whole number of elite points, at least 0, found " + r->dump());

    const Json* sal = member(e, "salary_range");
    // Stays empty when the band is missing, not text or unreadable; the pool comparison then uses
    // a substitute.
    std::optional<long long> mid;
    if (!sal) {
      f.warning(label, "salary_range", "missing: the ending competes with a salary guessed from its rank, which beats explicit low bands");
    } else if (!sal->is_string()) {
      f.error(label, "salary_range", "must be text \"low-high\" in yuan a year, found " + kind(*sal));
    } else if (!(mid = salary_midpoint(e))) {
      f.warning(label, "salary_range", in_quotes(sal->get<std::string>()) + " is not \"low-high\" (two whole numbers and one hyphen); it is shown as written and ranked by its rank");
    } else {
      // Matches again to get the two ends, which salary_midpoint does not return. The match cannot
      // fail here, because the same pattern has just accepted the same text. The text is kept in a
      // local variable because the match results point into it.
      static const std::regex band(R"((\d+)-(\d+))");
      std::smatch m;
      const std::string s = sal->get<std::string>();
      std::regex_match(s, m, band);
      const long long lo = std::stoll(m[1]), hi = std::stoll(m[2]);
      if (lo > hi) f.warning(label, "salary_range", "the low end is above the high end");
      // A remainder at either end is enough: "80000-120500" is reported because 120500 leaves 500.
      if (lo % 1000 || hi % 1000) f.warning(label, "salary_range", "the income shown is drawn in whole thousands; use multiples of 1000");
    }

    // Each slot pairs attribute_N with min_attr_N. The pair is read first and then judged
    // together, since either half means little without the other.
    for (int slot = 1; slot <= 4; ++slot) {
      const std::string af = "attribute_" + std::to_string(slot), mf = "min_attr_" + std::to_string(slot);
      const Json* a = member(e, af);
      const Json* m = member(e, mf);
      // Left empty for a missing or non-text attribute, which the checks below treat as an unnamed
      // slot.
      std::string attr;
      if (a) {
        if (!a->is_string())
          f.error(label, af, "must be text, found " + kind(*a));
        else
          attr = a->get<std::string>();
      }
      if (!attr.empty() && !is_attribute_name(attr))
        f.error(label, af, in_quotes(attr) + (is_resource_name(attr) ? " is a resource" : " is not an attribute") +
                               "; it logs 未知的属性名称 and counts as 0. Use one of " + attribute_name_list());
      // A missing or malformed minimum counts as 0, so a slot with a named attribute also gets the
      // "always holds" warning below.
      long long minimum = 0;
      if (m) {
        if (!is_whole(*m))
          f.error(label, mf, "must be a whole number, found " + kind(*m));
        else
          minimum = *whole(*m);
      }
      if (attr.empty() && minimum > 0) f.warning(label, mf, "has a minimum but " + af + " names no attribute, so it is ignored");
      if (!attr.empty() && minimum <= 0) f.warning(label, af, "names " + in_quotes(attr) + " but " + mf + " is not above 0, so it always holds");
      // A minimum equal to the cap passes, since it can still be met: with a cap of 100, 100 is
      // accepted and 101 is reported.
      if (!attr.empty() && minimum > 0)
        if (auto cap = attribute_cap(ctx, attr); cap && minimum > *cap)
          f.warning(label, mf, std::to_string(minimum) + " is above the cap " + std::to_string(static_cast<long long>(*cap)) + " of " + attr);
    }
    if (const Json* r = member(e, "min_reputation"); r && !is_whole(*r))
      f.error(label, "min_reputation", "must be a whole number, found " + kind(*r));
    const Json* sp = member(e, "min_school_position");
    const Json* mp = member(e, "min_position");
    // The whole-number test must come before the range tests, which read the converted value. An
    // absent field is accepted.
    for (auto [field, v] : {std::pair{"min_school_position", sp}, std::pair{"min_position", mp}})
      if (v && (!is_whole(*v) || *whole(*v) < 0 || *whole(*v) > 5))
        f.error(label, field, "must be a whole number 0..5 (1 成员 ... 5 主席), found " + v->dump());
    if (sp) {
      f.warning(label, "min_school_position", "the gallery shows only min_position; state the union requirement there");
      if (mp && *sp != *mp) f.warning(label, "min_position", "differs from min_school_position, which wins in the judgement");
    }
    // Keeps 0 unless the level is valid, so a rejected level does not trigger the "ignored"
    // warning for required_category.
    long long level = 0;
    if (const Json* l = member(e, "min_school_level")) {
      if (!is_whole(*l) || *whole(*l) < 0 || *whole(*l) > 5)
        f.error(label, "min_school_level", "must be a whole number 0..5 (专科 1 ... 双一流 5), found " + l->dump());
      else
        level = *whole(*l);
    }
    if (const Json* c = member(e, "required_category")) {
      if (!c->is_string()) {
        f.error(label, "required_category", "must be text, found " + kind(*c));
      } else if (!c->get<std::string>().empty()) {
        // The university lookup applies only to a known category and only when universities.json
        // is available; otherwise the empty set would make every category look unmet.
        const std::string cat = c->get<std::string>();
        if (!is_category(cat))
          f.error(label, "required_category", in_quotes(cat) + " is not a category; use 双一流, 普通一本, 二本, 三本 or 专科");
        else if (ctx.doc("universities.json") && !categories_with_names.count(cat))
          f.warning(label, "required_category", "universities.json has no university of " + in_quotes(cat) + ", so no player meets it");
        if (level > 0) f.warning(label, "required_category", "ignored because min_school_level is above 0");
      }
    }
    for (const char* flag : {"require_graduation", "require_credits", "require_partner"})
      if (const Json* b = member(e, flag); b && !b->is_boolean()) f.error(label, flag, "must be true or false, found " + kind(*b));
    if (const Json* love = member(e, "love_status_requirement")) {
      if (!love->is_string() || (love->get<std::string>() != "any" && love->get<std::string>() != "has_partner" && love->get<std::string>() != "single"))
        f.warning(label, "love_status_requirement", love->dump() + " is no condition; use \"any\", \"has_partner\" or \"single\"");
    }
    // Declared outside the branch because the reachability test below also reads it. Only
    // recognised ids are added.
    std::set<std::string> views;
    if (const Json* lv = member(e, "life_view_requirements")) {
      if (!lv->is_array()) {
        f.error(label, "life_view_requirements", "must be a list of life-philosophy ids, found " + kind(*lv));
      } else {
        for (const auto& id : *lv) {
          if (!id.is_string() || !is_life_view(id.get<std::string>()))
            f.error(label, "life_view_requirements", id.dump() + " is not a life-philosophy id; use step_by_step, follow_heart, fame_seeker, calm_collected, realist, idealist, broad_interests or deep_diver");
          else
            views.insert(id.get<std::string>());
        }
        // Each pair holds the two options of one group, so finding both in the set means the
        // requirements contradict each other.
        for (const auto& [a, b] : life_view_groups())
          if (views.count(std::string(a)) && views.count(std::string(b)))
            f.warning(label, "life_view_requirements", std::string(a) + " and " + std::string(b) + " are two options of one group; only one can be chosen, so the ending is impossible");
      }
    }
    if (const Json* c = member(e, "ending_category"); c && !c->is_string()) f.warning(label, "ending_category", "must be text");

    // A boolean require_graduation decides alone; require_credits is consulted only when the
    // former is absent or not boolean. With true and false respectively, the degree is still
    // needed. With neither, it is needed by default.
    bool needs_degree = true;
    if (const Json* g = member(e, "require_graduation"); g && g->is_boolean())
      needs_degree = g->get<bool>();
    else if (const Json* c = member(e, "require_credits"); c && c->is_boolean())
      needs_degree = c->get<bool>();
    // Requiring follow_heart counts as a way in without a degree, whatever the two flags say.
    if (!needs_degree || views.count("follow_heart")) reachable_without_degree = true;

    // Endings without a readable band get the same 90000 on both sides, so two of them compare as
    // equal and cause no warning later.
    if (rank <= 1)
      pool.emplace_back(label, mid.value_or(90000));
    else
      lowest_other = std::min(lowest_other, mid.value_or(90000));
  }
  // There is no row to point at, so the missing name itself serves as the label.
  for (auto name : internship_endings())
    if (!names.count(std::string(name)))
      f.error(std::string(name), "name", "missing: a converted internship looks this ending up by name");
  if (!have_default)
    f.error("", "rank", "no ending has an explicit rank 0, so a run that qualifies for nothing gets the built-in 未知结局; the first rank-0 ending is the default");
  if (pool.empty())
    f.warning("", "rank", "no ending has rank 1 or less: dropouts get the built-in 无业游民");
  // Equal midpoints pass. A pool ending at 100000 is reported when the lowest career ending is at
  // 80000, but not when that one is also at 100000.
  for (const auto& [label, mid] : pool)
    if (lowest_other != std::numeric_limits<long long>::max() && mid > lowest_other)
      f.warning(label, "salary_range", "a dropout-pool ending (rank 1 or less) pays more than the lowest career ending; give the pool the lowest bands");
  // An empty list is left out, as it has no endings whose requirements could be too strict.
  if (!reachable_without_degree && !list->empty())
    f.warning("", "require_graduation", "every ending needs graduation: a student below 100 credits at week 64 can only get the default ending");
}

}  // namespace veltrano::content::detail
