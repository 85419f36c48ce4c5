// Loading a stored run: what comes back, how damaged or hand-made fields are
// read, and what a new run keeps.
#include <gtest/gtest.h>

#include <functional>

#include "game/events/event_manager.h"
#include "game/messages/tips_manager.h"
#include "game/saving/run_bounds.h"
#include "support/save_test_game.h"

namespace veltrano {
namespace {

using namespace testing_saves;

// Every Session a test opens works on this one directory, so a run saved or stored by one step is
// what the next Session loads. Loading happens while the Session is being made: the tests look at
// its Global straight afterwards, so the file has to be in place first.
class SaveRestore : public ::testing::Test {
 protected:
  // A record as a run writes it, with `basic` and `progress` laid over; a
  // member of `basic` set to null is left out of the record.
  void store(const Value& basic, const Value& progress = Value::object()) {
    GameSave save = GameSave::fresh(1767225600.5);
    // These are the members a case gets when it does not name them. The update below replaces
    // whole members and does not merge inside them: a case that passes other_attrs with money
    // alone stores no health and no feeling.
    save.player_basic_attrs.update(Value{{"player_name", "林小雨"},
                                         {"family", 2000},
                                         {"attrs", {{"meili", 60}, {"zhishang", 70}}},
                                         {"other_attrs", {{"money", 900}, {"health", 100}, {"feeling", 100}}},
                                         {"ui_tips_shown", {{"first_main_scene", true}}}});
    save.player_basic_attrs.update(basic);
    // The nulls come out after the merge, so the loader meets an absent member and not a null one.
    // Just the top level of basic is looked at; a null inside a list, as in the unlocked_endings
    // case, does reach the file.
    for (auto& [key, value] : basic.items())
      if (value.is_null()) save.player_basic_attrs.erase(key);
    // Set before progress is laid over, so a case can give its own current_week; otherwise the
    // record is in week 20.
    save.game_attrs["current_week"] = 20;
    save.game_attrs.update(progress);
    // The bytes go to the file without passing through a Global, so out-of-range and wrongly typed
    // values arrive there just as the case wrote them.
    write_bytes(dir.file(SaveFiles::MAIN), SaveCodec::encode(save).text);
  }
  ScratchDir dir;
};

// Two records are compared: the one written by the run that was played and the one written right
// after loading it. The values set here lie within the limits the loader applies, so a difference
// means that a field was lost, changed or read as another kind.
TEST_F(SaveRestore, ARunSavedAndLoadedGivesTheSameRecord) {
  GameSave first;
  {
    // The inner block ends this Session before the second one opens, so the second has nothing but
    // the files to go by.
    Session session(dir.path());
    Global& g = session.global();
    play_into_week(g, 23);
    g.course_selection["current_semester"] = 3;  // week 23 is in the third term
    g.attrs["meili"] = 321;
    g.other_attrs["money"] = 12345;
    g.other_attrs["feeling"] = 77;
    g.family = 1500;
    // These are the caps that go with a family of 1500, the same 110 the loader derives when a
    // record has none.
    g.family_health_max = g.family_feeling_max = 110;
    g.talents = Value{{"过目不忘", {{"type", "加属性"}, {"value", 5}}}};
    // 90.0 is a whole number held as a float. It has to come back as a float, or the later record
    // would hold a different kind of number from the first.
    g.course_estimated_scores = Value{{"高等数学", 88.5}, {"线性代数", 90.0}};
    g.transcript_history = Value::array({Value{{"semester", "大一上"}, {"gpa", 3.4}}});
    g.student_union_data["joined"] = true;
    g.student_union_data["position"] = 2;
    g.internship_data["current_job"] = Value{{"company", "远帆科技"}, {"salary", 3000}};
    g.achievements = Value{{"first_step", {{"unlocked", true}, {"claimed", false}, {"date", "2026-01-01"}}}};
    g.unlocked_endings = Value{"平凡结局"};
    g.npcs = Value{{"npc_1", {{"name", "周晴"}, {"favor", 35}}}};
    g.diet_mode = "营养饮食";
    session.game.event_manager()->hosting_event["stage"] = 3;
    session.game.event_manager()->hosting_event["progress"] = 0.5;
    // Set in the record itself and not through a member of Global. The comparison of
    // player_basic_attrs below shows that such a member survives the copying of the live fields as
    // well as the load.
    g.game_data.player_basic_attrs["triggered_random_events"] = Value{"walk_bbq"};
    session.game.tips_manager()->refresh_weekly_tips();
    ASSERT_TRUE(g.save_game_immediate());
    first = *stored(dir.file(SaveFiles::MAIN));
  }
  Session session(dir.path());
  Global& g = session.global();
  EXPECT_EQ(g.current_week, 23);
  EXPECT_EQ(g.player_name, "林小雨");
  EXPECT_EQ(g.other_int("money"), 12345);
  EXPECT_TRUE(g.course_estimated_scores["线性代数"].is_number_float());
  EXPECT_EQ(session.game.event_manager()->hosting_event["stage"], 3);
  // Saved with no play in between, so whatever differs from the first record comes from loading
  // and saving alone.
  ASSERT_TRUE(g.save_game_immediate());
  const GameSave second = *stored(dir.file(SaveFiles::MAIN));
  EXPECT_EQ(second.player_basic_attrs, first.player_basic_attrs);
  EXPECT_EQ(second.game_attrs, first.game_attrs);
  EXPECT_EQ(second.npc_attrs(), first.npc_attrs());
  EXPECT_DOUBLE_EQ(second.save_timestamp, first.save_timestamp);  // the run's creation time is kept
}

// Each case stores one damaged or unusual record, opens a Session on it and looks at the live
// values. Bad fields are repaired one by one: their sound neighbours keep their values, and the
// repair logs no error.
TEST_F(SaveRestore, EachFieldIsReadWithItsKindAndRange) {
  // basic and progress are handed to store as they are. The check takes the whole Session because
  // the hosting event lives in the event manager, outside Global.
  struct Case {
    const char* what;
    Value basic;
    Value progress;
    std::function<void(Session&)> check;
  };
  const Case cases[] = {
      {"caps follow a family of 1500 when the record has none",
       {{"family", 1500}, {"family_health_max", nullptr}, {"family_feeling_max", nullptr}},
       Value::object(),
       [](Session& s) {
         // The nulls in the case remove both caps from the record, so 110 can come only from the
         // family's 1500.
         EXPECT_EQ(s.global().family_health_max, 110);
         EXPECT_EQ(s.global().family_feeling_max, 110);
       }},
      {"a poor family's caps also clamp health and mood",
       {{"family", 1000}, {"family_health_max", nullptr}, {"family_feeling_max", nullptr}},
       Value::object(),
       [](Session& s) {
         // The record holds health and feeling at 100. With a family of 1000 the derived caps are
         // 90, and both values are brought down to them, so the caps must be known before the
         // values are limited.
         EXPECT_EQ(s.global().family_feeling_max, 90);
         EXPECT_EQ(s.global().other_int("feeling"), 90);
         EXPECT_EQ(s.global().other_int("health"), 90);
       }},
      {"stored caps win over the family",
       {{"family", 1500}, {"family_health_max", 100}, {"family_feeling_max", 100}},
       Value::object(),
       [](Session& s) { EXPECT_EQ(s.global().family_health_max, 100); }},
      {"a stored ending finishes the run",
       {{"final_ending", {{"name", "平凡结局"}, {"rank", "3"}}}, {"run_finished", false}},
       Value::object(),
       [](Session& s) {
         // The record says run_finished is false, yet a named ending outweighs the flag. Its rank
         // is the text "3", which is not parsed: a text where a number belongs reads as 0.
         EXPECT_TRUE(s.global().run_finished);
         EXPECT_EQ(s.global().final_ending["rank"], 0);
         EXPECT_FALSE(s.global().has_active_run());
       }},
      {"an ending without a name is no ending",
       {{"final_ending", {{"description", "无名"}}}},
       Value::object(),
       [](Session& s) {
         // The name decides: without it the whole ending is dropped, description included, and the
         // run stays open.
         EXPECT_TRUE(s.global().final_ending.empty());
         EXPECT_FALSE(s.global().run_finished);
       }},
      {"week 0 becomes 1",
       Value::object(),
       {{"current_week", 0}},
       [](Session& s) { EXPECT_EQ(s.global().current_week, 1); }},
      {"a week past graduation is the last week",
       Value::object(),
       {{"current_week", 500}},
       [](Session& s) { EXPECT_EQ(s.global().current_week, 64); }},
      {"texts, numbers and flags of the wrong kind give their defaults",
       {{"player_name", 7},
        {"player_sex", "X"},
        {"privacy_policy_accepted", "yes"},
        {"diet_mode", false},
        {"attrs", {{"meili", "很多"}, {"zhishang", 50.9}}},
        {"unlocked_endings", {"E1", 3, nullptr}}},
       Value::object(),
       [](Session& s) {
         Global& g = s.global();
         // The number 7 is not turned into the text "7"; a wrong kind gives the default and is not
         // converted. The same holds for "yes" as a flag below.
         EXPECT_EQ(g.player_name, "");
         EXPECT_EQ(g.player_sex, "男");
         EXPECT_FALSE(g.privacy_policy_accepted);
         EXPECT_EQ(g.diet_mode, "均衡饮食");
         EXPECT_EQ(g.attrs["meili"], 0);
         // A fraction is cut off and not rounded: 50.9 gives 50.
         EXPECT_EQ(g.attrs["zhishang"], 50);
         // The case stores two attributes, one of them unreadable, and the load still fills in the
         // full set of 16.
         EXPECT_EQ(g.attrs.size(), 16u);
         // One text in braces makes a list of one element. The 3 and the null are dropped from the
         // stored list while "E1" stays.
         EXPECT_EQ(g.unlocked_endings, Value{"E1"});
       }},
      {"indices from the file are held in range",
       {{"outfits", {{"hair", -3}, {"eyes", "x"}, {"mouth", 2}}},
        {"student_union_data", {{"position", 9}, {"joined", "yes"}}},
        {"course_selection", {{"selected_courses", "高数"}}}},
       {{"hosting_event", {{"stage", 99}, {"budget", "很多"}, {"type", "晚会"}}}},
       [](Session& s) {
         Global& g = s.global();
         // The -3 and the text both become 0, the first picture, and the valid 2 is kept.
         // Comparing the whole record also shows that no other part was added.
         EXPECT_EQ(g.outfits, (Value{{"hair", 0}, {"eyes", 0}, {"mouth", 2}}));
         // Position 9 is held at 4, while "yes" is no flag and gives false in the same record.
         EXPECT_EQ(g.student_union_data["position"], 4);
         EXPECT_EQ(g.student_union_data["joined"], false);
         EXPECT_EQ(g.course_selection["selected_courses"], Value::array());
         const Value& event = s.game.event_manager()->hosting_event;
         EXPECT_EQ(event["stage"], 6);
         // A text as the budget gives the default of 300. The stage beside it is a number and is
         // held at 6 instead, so the kind is settled before the range.
         EXPECT_EQ(event["budget"], 300);
         EXPECT_EQ(event["type"], "晚会");
         // The case stores no progress at all. The value filled in must be a float, since an
         // integer 0 would be another kind in the next save.
         EXPECT_TRUE(event["progress"].is_number_float());
       }},
      {"damaged union, club and hosting records are clamped or reset",
       {{"student_union_data", {{"joined", true}, {"experience", -40}, {"hosted_activities_count", -2},
                                {"weekly_work_count", "三"}}},
        {"joined_club", "围棋社"}},
       {{"hosting_event", {{"stage", 2}, {"budget", -500}, {"headcount", 9}, {"progress", 3.5},
                           {"invited_npcs", {"npc_1", 7}}}}},
       [](Session& s) {
         Global& g = s.global();
         EXPECT_EQ(g.student_union_data["joined"], true);
         EXPECT_EQ(g.student_union_data["experience"], 0);
         EXPECT_EQ(g.student_union_data["hosted_activities_count"], 0);
         EXPECT_EQ(g.student_union_data["weekly_work_count"], 0);
         // The club is a text, so its kind is right, and it still comes back empty: the kind alone
         // does not make a stored club acceptable.
         EXPECT_EQ(g.joined_club, "");
         const Value& event = s.game.event_manager()->hosting_event;
         EXPECT_EQ(event["stage"], 2);
         // A budget of -500 ends at the same 300 as an unreadable one, while the stage of 2 is in
         // range and stays.
         EXPECT_EQ(event["budget"], 300);
         EXPECT_EQ(event["headcount"], 5);
         EXPECT_EQ(event["progress"], 1.0);
         EXPECT_EQ(event["invited_npcs"], Value{"npc_1"});
       }},
      {"malformed entries of lists and records are dropped",
       {{"pending_talent_choices", {5, {{"name", "A"}}, {{"name", "B"}, {"data", Value::object()}}}},
        {"achievements", {{"a", 5}, {"b", {{"unlocked", true}}}}},
        {"achievement_counters", {{"job_count", 4}, {"beauty_count", "x"}}},
        {"ui_tips_shown", {{"first_main_scene", true}, {"junk", 3}}}},
       Value::object(),
       [](Session& s) {
         Global& g = s.global();
         // The 5 is not a record and "A" has no data, so both go. "B" has an empty data record,
         // which is enough. The size is asserted first because the next line reads element 0.
         ASSERT_EQ(g.pending_talent_choices.size(), 1u);
         EXPECT_EQ(g.pending_talent_choices[0]["name"], "B");
         EXPECT_EQ(g.achievements.size(), 1u);
         EXPECT_EQ(g.achievement_counters["job_count"], 4);
         // A counter with an unreadable value is kept at 0, unlike the malformed achievement and
         // the junk tip, which disappear from their records.
         EXPECT_EQ(g.achievement_counters["beauty_count"], 0);
         EXPECT_EQ(g.ui_tips_shown, (Value{{"first_main_scene", true}}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store(c.basic, c.progress);
    Session session(dir.path());
    // The text after << is evaluated when the check fails, and then the list has an element, so
    // front() is not called on an empty list.
    EXPECT_TRUE(session.log.errors().empty()) << session.log.errors().front();
    c.check(session);
  }
}

// After checking the corrected numbers, each case saves them and loads them again. Correcting must
// settle in one pass: a limit that moved a value again on the next load would change the run every
// time it is opened.
TEST_F(SaveRestore, ImpossibleNumbersComeBackAsTheRulesCanMakeThemAndAreSavedSo) {
  // Far beyond 32 bits, so a value narrowed before it is limited would show up as a wrong result,
  // yet small enough for long long that negating it does not overflow.
  constexpr long long huge = 1'000'000'000'000'000LL;
  struct Case {
    const char* what;
    Value basic;
    int week;
    std::function<void(Global&)> check;
  };
  const Case cases[] = {
      {"credits below nothing", {{"total_credits", -huge}, {"last_term_total_credits", -huge}}, 20,
       [](Global& g) {
         EXPECT_EQ(g.total_credits, 0);
         EXPECT_EQ(g.last_term_total_credits, 0);
       }},
      {"credits beyond every course of the catalogue", {{"total_credits", huge}, {"last_term_total_credits", huge}}, 20,
       [](Global& g) {
         // The upper limit is computed from the game's own data, so the test follows the catalogue
         // when courses are added or removed.
         EXPECT_EQ(g.total_credits, run_bounds::most_credits(g.game()));
         EXPECT_GE(g.total_credits, Global::GRADUATION_CREDITS);  // graduating stays possible
         EXPECT_EQ(g.last_term_total_credits, g.total_credits);
       }},
      {"last term's credits above today's", {{"total_credits", 30}, {"last_term_total_credits", 50}}, 20,
       [](Global& g) { EXPECT_EQ(g.last_term_total_credits, 30); }},
      {"money and action points past the resources' ranges",
       {{"other_attrs", {{"money", -huge}, {"energy", 50}, {"reputation", -huge}}}}, 20,
       [](Global& g) {
         // The floor differs by resource: money may go into debt as far as -999999, while
         // reputation stops at 0. Energy of 50 is held at its top of 7.
         EXPECT_EQ(g.other_int("money"), -999999);
         EXPECT_EQ(g.other_int("energy"), 7);
         EXPECT_EQ(g.other_int("reputation"), 0);
       }},
      {"money beyond its cap", {{"other_attrs", {{"money", huge}}}}, 20,
       [](Global& g) { EXPECT_EQ(g.other_int("money"), 99999999); }},
      {"counts that only ever count up",
       {{"jingyingdian", -5},
        {"gaokao_score", -3},
        {"failed_courses_count", -1},
        {"consecutive_sickness_weeks", 999},
        {"attribute_purchase_counts", {{"energy", -2}}},
        {"achievement_counters", {{"job_count", -4}}}},
       20,
       [](Global& g) {
         EXPECT_EQ(g.jingyingdian, 0);
         EXPECT_EQ(g.gaokao_score, 0);
         EXPECT_EQ(g.failed_courses_count, 0);
         // The limit is the length of a run, 64 weeks, and not the weeks played so far: this
         // record is in week 20.
         EXPECT_EQ(g.consecutive_sickness_weeks, 64);
         EXPECT_EQ(g.attribute_purchase_counts["energy"], 0);
         EXPECT_EQ(g.achievement_counters["job_count"], 0);
       }},
      {"a term that is not the week's", {{"course_selection", {{"current_semester", 8}}}}, 20,
       [](Global& g) { EXPECT_EQ(g.course_selection["current_semester"], 3); }},
      {"a term of 0 in the first week", {{"course_selection", {{"current_semester", 0}}}}, 1,
       [](Global& g) { EXPECT_EQ(g.course_selection["current_semester"], 1); }},
      {"the last week of a term still belongs to it", {{"course_selection", {{"current_semester", 2}}}}, 8,
       [](Global& g) { EXPECT_EQ(g.course_selection["current_semester"], 1); }},
      {"the last week of the last term", {{"course_selection", {{"current_semester", 1}}}}, 64,
       [](Global& g) { EXPECT_EQ(g.course_selection["current_semester"], 8); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store(c.basic, {{"current_week", c.week}});
    Session session(dir.path());
    c.check(session.global());
    // Saved again as they now are: the next load finds the same.
    ASSERT_TRUE(session.global().save_game_immediate());
    // Taken after the save, when the record already holds the corrected live values and no longer
    // what the case stored.
    const Value before = session.global().game_data.player_basic_attrs;
    Session again(dir.path());
    // Copies the live fields into the record, so the comparison covers what the second load made
    // of them and not merely what it read.
    again.global().sync_all_data_to_save();
    EXPECT_EQ(again.global().game_data.player_basic_attrs["total_credits"], before["total_credits"]);
    EXPECT_EQ(again.global().game_data.player_basic_attrs["other_attrs"], before["other_attrs"]);
    EXPECT_EQ(again.global().course_selection, session.global().course_selection);
  }
}

// The choice of "idealist" lifts the feeling cap from 90 to 110. The marker idealist_cap_applied
// is stored with the run; without it the second load would find 110 and could raise it once more,
// to 130 for the same step of 20.
TEST_F(SaveRestore, TheIdealistRaiseIsAppliedOncePerRunHoweverOftenItIsLoaded) {
  store({{"family", 1000},
         {"family_health_max", 90},
         {"family_feeling_max", 90},
         {"life_philosophy", {{"2", "idealist"}}}});
  for (int load = 1; load <= 3; ++load) {
    Session session(dir.path());
    EXPECT_EQ(session.global().family_feeling_max, 110) << "load " << load;
    EXPECT_EQ(session.global().family_health_max, 90);
    EXPECT_TRUE(get_bool(session.global().game_data.player_basic_attrs, "idealist_cap_applied"));
    // Saving inside the loop is what puts the raised cap and the marker in front of the next load.
    // Without it, every pass would start from the record as first stored.
    ASSERT_TRUE(session.global().save_game_immediate());
  }
  // A new run starts without the choice and without the marker.
  Session session(dir.path());
  // A marker left over from the old run would keep the raise from a new run that makes the same
  // choice.
  session.global().create_new_save();
  EXPECT_FALSE(has(session.global().game_data.player_basic_attrs, "idealist_cap_applied"));
  EXPECT_FALSE(has(session.global().game_data.player_basic_attrs, "life_philosophy"));
}

// Everything is first given a value that differs from a new run's, so a field that is kept and one
// that is reset cannot be confused. The checks after create_new_save come in that order: first
// what is kept, then what starts over.
TEST_F(SaveRestore, ANewRunKeepsWhatOutlastsRunsAndResetsTheRest) {
  Session session(dir.path());
  Global& g = session.global();
  play_into_week(g, 40);
  g.jingyingdian = 42;
  g.unlocked_endings = Value{"平凡结局"};
  g.ad_watched_endings = Value{"学霸结局"};
  g.achievements = Value{{"first_step", {{"unlocked", true}}}};
  g.privacy_policy_accepted = true;
  g.final_ending = Value{{"name", "平凡结局"}};
  g.transcript_history = Value::array({Value{{"gpa", 3.0}}});
  g.total_credits = 60;
  g.joined_club = "篮球社";
  g.other_attrs["money"] = 99999;
  g.purchased_items = Value{"laptop"};
  g.game_data.player_basic_attrs["triggered_random_events"] = Value{"walk_bbq"};
  // This state belongs to the event manager, so resetting the members of Global would not be
  // enough to clear it.
  session.game.event_manager()->hosting_event["stage"] = 4;

  g.create_new_save();
  EXPECT_EQ(g.jingyingdian, 42);
  EXPECT_EQ(g.unlocked_endings, Value{"平凡结局"});
  EXPECT_EQ(g.ad_watched_endings, Value{"学霸结局"});
  EXPECT_EQ(g.achievements.size(), 1u);
  EXPECT_TRUE(g.privacy_policy_accepted);

  EXPECT_EQ(g.current_week, 1);
  EXPECT_EQ(g.player_name, "");
  EXPECT_TRUE(g.final_ending.empty());
  EXPECT_FALSE(g.run_finished);
  EXPECT_TRUE(g.transcript_history.empty());
  EXPECT_EQ(g.total_credits, 0);
  EXPECT_EQ(g.joined_club, "");
  // Starting money is the family's figure, not a constant, so the 99999 of the old run must be
  // gone and family already set for the new one.
  EXPECT_EQ(g.other_int("money"), g.family);
  EXPECT_TRUE(g.purchased_items.empty());
  EXPECT_FALSE(get_bool(g.ui_tips_shown, "first_main_scene"));
  EXPECT_EQ(session.game.event_manager()->hosting_event, EventManager::new_hosting_event());
  EXPECT_FALSE(has(g.game_data.player_basic_attrs, "triggered_random_events"));
  EXPECT_EQ(g.game_data.player_basic_attrs["jingyingdian"], 42);  // the fresh record already holds the copy
  EXPECT_FALSE(fs::exists(dir.file(SaveFiles::MAIN)));            // and nothing was written
}

// With nothing in memory, create_new_save has to fetch the endings from the stored run, or
// starting over would lose them.
TEST_F(SaveRestore, ANewRunBeforeAnyLoadTakesTheEndingsFromTheFile) {
  store({{"unlocked_endings", {"学霸结局"}}, {"ad_watched_endings", {"创业结局"}}});
  Session session(dir.path());
  Global& g = session.global();
  // Opening the Session has already read the file, so the lists are emptied by hand to stand for a
  // Global that has loaded nothing.
  g.unlocked_endings = Value::array();
  g.ad_watched_endings = Value::array();
  g.create_new_save();
  EXPECT_EQ(g.unlocked_endings, Value{"学霸结局"});
  EXPECT_EQ(g.ad_watched_endings, Value{"创业结局"});
}

}  // namespace
}  // namespace veltrano
