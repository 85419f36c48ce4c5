// Checks of the course catalogue: every term must offer five courses not yet
// taken, and a student must be able to reach the graduation credits.
#include <algorithm>
#include <set>

#include "content_check/check_context.h"
#include "content_check/tables.h"

namespace veltrano::content::detail {

namespace {

// Collects the usable courses of courses.json into a plain list, then judges that list as a whole.
// Faults of a single record are reported while the list is built. The later passes read only the
// finished list: a headcount for each term, a greedy search for the most credits a student could
// earn, and a search for attributes that no course raises. Findings go out through the file check
// as errors or warnings, and none of them stops the remaining passes.
constexpr int TERMS = 8;
constexpr int PER_TERM = 5;
// The messages below spell out 1..8, five and 100 as text, so a change to these constants must be
// carried into them too.
constexpr long long GRADUATION_CREDITS = 100;
// Below this many courses to pick five from, a term feels forced.
constexpr int COMFORTABLE_CHOICE = 8;
constexpr long long COMFORTABLE_CREDITS = 115;

struct Course {
  std::string name;
  int term = 1;
  long long credits = 0;  // as the term summary counts them
};

}  // namespace

// A record left by `continue` is missing from every later total, so one bad record can also cause
// a term or credit finding further down.
void check_courses(Context& ctx) {
  FileCheck f(ctx, "courses.json");
  const Json* d = f.top_list("a list of courses");
  if (!d) return;
  std::vector<Course> courses;
  std::set<std::string> names, raised;
  for (std::size_t i = 0; i < d->size(); ++i) {
    const Json& rec = (*d)[i];
    const std::string label = element_label(i, rec, "course_name");
    if (!f.require_object(rec, label, "", "course must be an object")) continue;
    Course c;
    const Json* n = member(rec, "course_name");
    if (!n || !text(*n)) {
      f.error(label, "course_name", "needs the course name; every lookup is by name");
      continue;
    }
    c.name = n->get<std::string>();
    // The name is claimed here, before the other fields are checked, so a later duplicate is
    // reported even if this record is then dropped for its term.
    if (!names.insert(c.name).second) {
      f.error(label, "course_name", in_quotes(c.name) + " is used by another course; lookups by name would find only the first");
      continue;
    }
    if (const Json* t = member(rec, "appear_semester")) {
      // The whole-number test comes first because the range tests dereference the result of
      // `whole`.
      if (!is_whole(*t) || *whole(*t) < 1 || *whole(*t) > TERMS) {
        f.error(label, "appear_semester", "must be the whole first term 1..8, found " + t->dump());
        continue;
      }
      c.term = static_cast<int>(*whole(*t));
    }
    std::string inc, dec;
    for (const char* field : {"increase_attr_type", "decrease_attr_type"}) {
      const Json* a = member(rec, field);
      if (!a) continue;
      if (!a->is_string()) {
        f.error(label, field, "must be text, found " + kind(*a));
        continue;
      }
      const std::string s = a->get<std::string>();
      // Empty text means no attribute and passes.
      if (!s.empty() && !is_attribute_name(s))
        f.error(label, field, in_quotes(s) + (is_resource_name(s) ? " is a resource" : " is not an attribute") + "; use \"\" or one of " +
                                  attribute_name_list());
      (std::string(field) == "increase_attr_type" ? inc : dec) = s;
    }
    if (!inc.empty()) raised.insert(inc);
    if (!inc.empty() && inc == dec) f.warning(label, "decrease_attr_type", "raises and lowers the same attribute " + in_quotes(inc));
    const Json* cr = member(rec, "credits");
    const Json* legacy = member(rec, "credit");
    if (cr) {
      if (!is_whole(*cr) || *whole(*cr) <= 0) {
        f.error(label, "credits", "must be a positive whole number, found " + cr->dump());
      } else {
        // On the error path the credits stay 0, yet the course is still kept and counts as one on
        // offer.
        c.credits = *whole(*cr);
      }
    } else if (legacy && is_whole(*legacy)) {
      f.warning(label, "credits", "only the old key \"credit\": the selection screen shows 0 credits; write \"credits\"");
      c.credits = *whole(*legacy);
    } else {
      f.warning(label, "credits", "no credits: the selection screen counts 0 and the term summary 2");
      c.credits = 2;
    }
    courses.push_back(c);
  }

  for (int t = 1; t <= TERMS; ++t) {
    int offered = 0;
    for (const auto& c : courses) offered += c.term <= t;
    const int needed = PER_TERM * t;
    // The worst case is that all earlier picks came from the courses on offer now. With 17 courses
    // by term 3, 10 are gone and 7 remain: enough for five, but below 8, so a warning.
    const int to_choose_from = offered - PER_TERM * (t - 1);
    if (offered < needed)
      f.error("term " + std::to_string(t), "appear_semester",
              std::to_string(offered) + " courses appear by term " + std::to_string(t) + ", but five new ones are taken every term, so at least " +
                  std::to_string(needed) + " are needed; otherwise the term ends in expulsion");
    else if (to_choose_from < COMFORTABLE_CHOICE)
      f.warning("term " + std::to_string(t), "appear_semester",
                "in the worst case only " + std::to_string(to_choose_from) + " untaken courses are left to choose 5 from");
  }

  // Best credits: every term take the five richest courses on offer. Courses
  // never leave the catalogue, so taking the richest first is optimal.
  std::vector<bool> taken(courses.size(), false);
  long long best = 0;
  for (int t = 1; t <= TERMS; ++t) {
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < courses.size(); ++i)
      if (!taken[i] && courses[i].term <= t) open.push_back(i);
    // Order among equal credits is unspecified but cannot change the total, as such courses are
    // interchangeable once open.
    std::sort(open.begin(), open.end(), [&](std::size_t a, std::size_t b) { return courses[a].credits > courses[b].credits; });
    // With fewer than five open, the term takes what there is; the headcount above has already
    // reported that shortage.
    for (std::size_t k = 0; k < open.size() && k < static_cast<std::size_t>(PER_TERM); ++k) {
      taken[open[k]] = true;
      best += courses[open[k]].credits;
    }
  }
  // Forty courses of 3 credits give 120 and pass both limits; forty of 2 give 80, an error.
  if (best < GRADUATION_CREDITS)
    f.error("", "credits", "at most " + std::to_string(best) + " credits can be earned in 8 terms of 5 courses; graduation needs 100");
  else if (best < COMFORTABLE_CREDITS)
    f.warning("", "credits", "at most " + std::to_string(best) + " credits can be earned; a single failed course may cost graduation");

  std::vector<std::string> never;
  for (const auto& a : ALL_ATTRS)
    if (!raised.count(std::string(a.name))) never.emplace_back(a.name);
  // With no usable course every attribute would be listed, so the warning is held back.
  if (!never.empty() && !courses.empty())
    f.warning("", "increase_attr_type", "no course raises " + join(never) + "; students focused on it have no class to take");
}

}  // namespace veltrano::content::detail
