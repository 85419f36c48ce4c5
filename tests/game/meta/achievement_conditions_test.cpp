/*
 * Evaluates achievement conditions, written as JSON values, against facts of a run that the test
 * can set freely. Facts holds the numbers and turns them into the RunFacts callbacks that
 * condition_holds reads, so no game is started. The cases cover the threshold of every registered
 * kind, the edge cases of empty lists and missing attributes, and malformed conditions, which must
 * be reported by condition_problem and must not hold.
 */
#include "game/meta/achievement_conditions.h"

#include <gtest/gtest.h>

#include <map>

namespace veltrano::achievements {
namespace {

// Facts of a run held in plain maps, so a case can set one fact to a level.
struct Facts {
  std::map<std::string, long long> counters, attrs;
  long long position = 0;
  std::vector<long long> affections;
  bool all_owned = false;

  // The callbacks capture this, so the Facts object has to outlive the view. They read the maps
  // when called, while union_position is copied here; a position changed later needs a new view.
  RunFacts view() const {
    RunFacts facts;
    // at() throws on a missing key, so the count() test comes first and an unset counter reads as
    // 0.
    facts.counter = [this](const std::string& k) { return counters.count(k) ? counters.at(k) : 0; };
    facts.attribute = [this](const std::string& k) { return attrs.count(k) ? attrs.at(k) : 0; };
    facts.union_position = position;
    facts.friends_at_least = [this](long long threshold) {
      // The threshold is inclusive: affections {100, 79, 80} with threshold 80 give 2 friends, and
      // {100, 79, 79} give 1.
      return static_cast<long long>(std::count_if(affections.begin(), affections.end(),
                                                  [threshold](long long a) { return a >= threshold; }));
    };
    facts.all_shop_items_owned = [this] { return all_owned; };
    return facts;
  }
};

TEST(AchievementConditions, EachKindHoldsAtItsThresholdAndNotOneBelow) {
  struct Case {
    Value condition;
    // Puts the run exactly `below` steps short of the condition (0 or 1).
    std::function<void(Facts&, int below)> shape;
  };
  // Builds the shape function for kinds that read one counter. With at = 3 it stores 3 for below 0
  // and 2 for below 1. key and at are captured by value because the inner lambda outlives this
  // call.
  auto counter = [](const char* key, long long at) {
    return [key, at](Facts& f, int below) { f.counters[key] = at - below; };
  };
  // Where a condition has several parts, one part is met in both runs and another falls short. For
  // stats, zhishang is 300 against 250 while yongqi goes from 200 to 199, so a check that accepted
  // any single attribute would fail.
  const Case cases[] = {
      {{{"type", "job"}, {"target", "群演"}, {"count", 3}}, counter("job_群演", 3)},
      {{{"type", "part_time_total"}, {"count", 10}}, counter("part_time_job_count", 10)},
      {{{"type", "shopping_count"}, {"count", 5}}, counter("shopping_count", 5)},
      {{{"type", "scholarship"}, {"count", 2}}, counter("scholarship_count", 2)},
      {{{"type", "club"}, {"count", 5}}, counter("club_activity_count", 5)},
      {{{"type", "campus"}, {"count", 4}}, counter("campus_activity_count", 4)},
      {{{"type", "entertainment"}, {"count", 5}}, counter("entertainment_count", 5)},
      {{{"type", "organize"}, {"count", 1}}, counter("organize_count", 1)},
      {{{"type", "charity"}, {"count", 3}}, counter("charity_count", 3)},
      {{{"type", "beauty"}, {"count", 3}}, counter("beauty_count", 3)},
      {{{"type", "internship"}, {"count", 5}}, counter("internship_work_count", 5)},
      {{{"type", "buy_all"}}, [](Facts& f, int below) { f.all_owned = below == 0; }},
      {{{"type", "stats"}, {"attrs", {{"zhishang", 250}, {"yongqi", 200}}}},
       [](Facts& f, int below) { f.attrs = {{"zhishang", 300}, {"yongqi", 200 - below}}; }},
      {{{"type", "skills"}, {"attrs", {"sheji", "yinyue"}}, {"value", 300}},
       [](Facts& f, int below) { f.attrs = {{"sheji", 300}, {"yinyue", 300 - below}}; }},
      {{{"type", "position"}, {"value", 2}}, [](Facts& f, int below) { f.position = 2 - below; }},
      {{{"type", "friends"}, {"threshold", 80}, {"count", 2}},
       [](Facts& f, int below) { f.affections = {100, 79, below ? 79 : 80}; }},
  };
  // A kind added to condition_kinds() without a case here stops the test. The comparison is by
  // number, so a new kind needs its own row, not a second row for an old kind.
  ASSERT_EQ(std::size(cases), condition_kinds().size());
  for (const Case& c : cases) {
    for (int below : {0, 1}) {
      Facts facts;
      c.shape(facts, below);
      // below 0 must hold and below 1 must not, which catches both a strict comparison and a
      // threshold set too low.
      EXPECT_EQ(condition_holds(c.condition, facts.view()), below == 0) << c.condition.dump() << " below " << below;
    }
  }
}

TEST(AchievementConditions, EmptyListsHoldAtOnceAndAMissingAttributeCountsAsZero) {
  const Facts facts;
  // With no attribute listed there is nothing to fall short, so the condition holds on an empty
  // run, even with a value of 500 in the skills case.
  EXPECT_TRUE(condition_holds({{"type", "stats"}, {"attrs", Value::object()}}, facts.view()));
  EXPECT_TRUE(condition_holds({{"type", "skills"}, {"attrs", Value::array()}, {"value", 500}}, facts.view()));
  EXPECT_TRUE(condition_holds({{"type", "stats"}, {"attrs", {{"meili", 0}}}}, facts.view()));
  // An attribute the run lacks reads as 0, which meets a goal of 0 but not a goal of 1.
  EXPECT_FALSE(condition_holds({{"type", "stats"}, {"attrs", {{"meili", 1}}}}, facts.view()));
}

TEST(AchievementConditions, UnknownKindsAndWrongParametersAreNamedAndNeverHold) {
  Facts facts;
  // The counter is far above 3, so the charity conditions below can fail only because of their
  // parameters, not for want of progress.
  facts.counters["charity_count"] = 99;
  // Parameters are not converted or given defaults: a count written as text, a missing target,
  // value or threshold, and a condition that is not an object are all problems.
  const Value broken[] = {
      {{"type", "fame"}, {"count", 1}},
      {{"type", "charity"}, {"count", "3"}},
      {{"type", "charity"}},
      {{"type", "job"}, {"count", 1}},
      {{"type", "stats"}, {"attrs", {{"meili", "高"}}}},
      {{"type", "skills"}, {"attrs", {"sheji"}}},
      {{"type", "friends"}, {"count", 1}},
      Value::array(),
  };
  for (const Value& condition : broken) {
    EXPECT_FALSE(condition_problem(condition).empty()) << condition.dump();
    EXPECT_FALSE(condition_holds(condition, facts.view())) << condition.dump();
  }
  // An empty string is how condition_problem says that a condition is usable.
  EXPECT_EQ(condition_problem({{"type", "charity"}, {"count", 3}}), "");
}

}  // namespace
}  // namespace veltrano::achievements
