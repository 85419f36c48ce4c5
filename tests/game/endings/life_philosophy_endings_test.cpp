// The shipped endings that ask for a life philosophy open to a student who
// chose it on the life-philosophy screen, and to no one else.
#include <gtest/gtest.h>

#include "game/state/life_philosophy.h"
#include "support/run_fixture.h"

namespace veltrano {
namespace {

using testing_runs::RunFixture;

class LifePhilosophyEndingsTest : public RunFixture {
 protected:
  const Value& shipped(const std::string& name) {
    for (const Value& ending : endings->endings_data)
      if (get_str(ending, "name") == name) return ending;
    ADD_FAILURE() << "no ending " << name;
    return empty_object();
  }
};

TEST_F(LifePhilosophyEndingsTest, EachLifePhilosophyEndingNeedsItsChoice) {
  struct Case {
    const char* ending;
    int group;
    const char* option;
    Value attrs;
    long long credits;
  };
  const Case cases[] = {
      {"环球背包客", 0, "follow_heart", {{"yongqi", 300}}, 10},
      {"独立发明家", 3, "deep_diver", {{"zhishang", 700}}, 100},
      {"斜杠青年", 3, "broad_interests", {{"shenmei", 300}, {"xiezuo", 300}, {"yinyue", 300}, {"jisuanji", 300}}, 100},
  };
  for (const Case& c : cases) {
    global->create_new_save();
    global->attrs = c.attrs;
    global->total_credits = c.credits;
    const Value& ending = shipped(c.ending);
    EXPECT_FALSE(endings->check_ending_requirement(ending)) << c.ending << " without the choice";
    // Chosen before the attributes reach their level, as in a run: the
    // deep diver's bonus then lands on the attribute that leads.
    ASSERT_TRUE(LifePhilosophyManager::set_selected_option(game, c.group, c.option));
    global->attrs = c.attrs;
    EXPECT_TRUE(endings->check_ending_requirement(ending)) << c.ending;
  }
}

}  // namespace
}  // namespace veltrano
