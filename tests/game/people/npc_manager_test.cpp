/*
 * Checks the roster of students and the encounters that make them known, covering generation,
 * ordering, weekly and term-end growth, weekly limits, and loading and saving. Random results are
 * pinned by queueing draws on game.rng() just before the call that uses them, while unscripted
 * draws are checked by range. Students are changed through get_npc() with an id, and the roster is
 * then read back as a list or as a save record. The save tests compare the text the roster writes
 * for itself with a record built afresh after each kind of change. The encounter tests replace the
 * shipped triggers with a small set of their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/json_text.h"
#include "game/people/personality.h"
#include "game/people/people_fixture.h"
#include "game/state/game_save.h"

namespace veltrano {
namespace {

class NPCManagerTest : public testing::PeopleTest {};

TEST_F(NPCManagerTest, AFreshRosterHoldsTwentyFiveOfEachNobodyKnownAndNoSoulMate) {
  npcs->generate_initial_npcs();
  ASSERT_EQ(npcs->size(), 50u);
  // A set drops repeats, so its size of 50 at the end proves that no two students share an id.
  std::set<std::string> ids;
  int male = 0;
  for (const NPCData& npc : npcs->npcs()) {
    ids.insert(npc.id);
    male += npc.gender == "male";
    EXPECT_FALSE(npc.is_known);
    EXPECT_EQ(npc.affection, 0);
    EXPECT_FALSE(npc.name.empty());
    EXPECT_TRUE(is_personality(npc.personality));
    EXPECT_GE(npc.gpa, 2.4);
    EXPECT_LE(npc.gpa, 3.9);
    for (const AttrName& a : ALL_ATTRS) {
      EXPECT_GE(npc.attribute(a.key), 5);
      EXPECT_LE(npc.attribute(a.key), 95);
    }
    // The specialty is the first of the highest skills.
    long long best = -1;
    std::string first_best;
    // The strict comparison keeps the earlier skill on a tie: with 40, 60, 60 the second one wins.
    // Starting from -1 lets even a skill of 0 be chosen.
    for (const AttrName& a : SKILL_ATTRS)
      if (npc.attribute(a.key) > best) best = npc.attribute(a.key), first_best = std::string(a.key);
    EXPECT_EQ(npc.specialty, first_best);
    for (std::size_t part = 0; part < NPCData::FACE_PARTS.size(); ++part) {
      // A face part is an index into the portraits held for that gender and part, so it has to
      // stay below their count.
      const long long index = npc.face_part(part);
      EXPECT_GE(index, 0);
      EXPECT_LT(index,
                static_cast<long long>(data->get_lihui_count(npc.gender, std::string(NPCData::FACE_PARTS[part]))));
    }
  }
  EXPECT_EQ(ids.size(), 50u);
  EXPECT_EQ(male, 25);
  EXPECT_TRUE(npcs->get_known_npcs_sorted().empty());
  EXPECT_FALSE(npcs->has_active_soul_mate());
}

TEST_F(NPCManagerTest, ARepeatedIdIsDrawnAgainAndNeverReplacesAStudent) {
  testing::StillClock clock;
  game.set_platform(&clock);
  const std::string first_id = npcs->generate_npc("male").id;
  // A roster read from a save holds ids made at a time this one has not
  // seen: the clock gives the same stamp again, and the draw repeats.
  NPCManager reloaded(game);
  reloaded.load_save_data(npcs->get_save_data());
  // The draw is the part of the id after its last underscore, so npc_1767000000.500000_9 gives 9.
  const long long drawn = std::stoll(first_id.substr(first_id.rfind('_') + 1));
  // The first draw repeats the existing id and has to be rejected; the second gives a free one.
  // The remainder keeps it in range, so 9999 is followed by 0.
  game.rng().script_ints({drawn, (drawn + 1) % 10000});
  const NPCData& second = reloaded.generate_npc("female");
  EXPECT_NE(second.id, first_id);
  EXPECT_EQ(reloaded.size(), 2u);
  // The first student is still male. Had the female one been stored under the repeated id, this
  // would read female and the size would be 1.
  EXPECT_EQ(reloaded.get_npc(first_id)->gender, "male");
}

// Students of equal affection are listed by id. Two made within one tick of
// the clock keep the order they were made in, whatever their draws.
TEST_F(NPCManagerTest, StudentsMadeInOneTickOfTheClockKeepTheirOrder) {
  testing::StillClock clock;
  game.set_platform(&clock);
  game.rng().script_ints({9});
  const std::string first = npcs->generate_npc("male").id;
  game.rng().script_ints({10});  // "_10" alone would sort before "_9"
  const std::string second = npcs->generate_npc("male").id;
  EXPECT_EQ(first, "npc_1767000000.500000_9");
  // The clock gave the same time twice, so the stamp was moved on by one millionth. The ids now
  // differ before the draws are reached, and text order matches the order of making.
  EXPECT_EQ(second, "npc_1767000000.500001_10");
  const std::vector<const NPCData*> listed = npcs->get_all_npcs_sorted();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0]->id, first);
}

TEST_F(NPCManagerTest, TheGradePointDrawIsClampedAndNeverTakesTheLogOfZero) {
  // The draws follow the Box-Muller formula, sqrt(-2 ln u1) · cos(2π u2), scaled by 0.5 around a
  // mean of 3.0. For u1 = exp(-0.5) and u2 = 0 the root and the cosine are both 1, giving 3.5. For
  // u2 = 0.25 the cosine is 0, giving the mean. With u1 at 0 the draw is very large, and u2
  // decides whether it clamps to 3.9 or 2.4.
  struct Case {
    double u1, u2, gpa;
  };
  // u1 = 0 would be ln(0); a normal draw of 0 is the mean; far draws clamp.
  for (const Case& c : {Case{0.0, 0.0, 3.9}, Case{0.0, 0.5, 2.4}, Case{0.5, 0.25, 3.0},
                        Case{std::exp(-0.5), 0.0, 3.5}}) {
    game.rng().script_reals({c.u1, c.u2});
    const double gpa = npcs->generate_npc("male").gpa;
    EXPECT_TRUE(std::isfinite(gpa));
    EXPECT_DOUBLE_EQ(gpa, c.gpa) << c.u1 << " " << c.u2;
  }
}

TEST_F(NPCManagerTest, TermEndGradePointsSpreadFromWeakestToStrongest) {
  // With no students there is no weakest or strongest to measure against, so the call has to
  // return before looking for them.
  npcs->update_all_npcs_gpa();  // an empty roster is left alone
  for (int i = 0; i < 3; ++i) npcs->generate_npc("male");
  // Giving all 16 attributes one value makes the total easy to follow: 16 times that value.
  auto set_all = [&](std::size_t i, long long value) {
    NPCData& npc = *npcs->get_npc(npcs->npcs()[i].id);
    for (const AttrName& a : ALL_ATTRS) npc.set_attribute(a.key, value);
  };
  set_all(0, 10);
  set_all(1, 18);
  set_all(2, 30);
  // The totals are 160, 288 and 480. The middle student stands at (288 - 160) / (480 - 160) = 0.4
  // of the way, and 2.4 + 0.4 · 1.5 = 3.0.
  npcs->update_all_npcs_gpa();
  EXPECT_DOUBLE_EQ(npcs->npcs()[0].gpa, 2.4);
  EXPECT_DOUBLE_EQ(npcs->npcs()[1].gpa, 3.0);
  EXPECT_DOUBLE_EQ(npcs->npcs()[2].gpa, 3.9);

  // Equal totals leave a spread of zero, which can't be divided by. Everyone then gets the lowest
  // grade point.
  for (std::size_t i = 0; i < 3; ++i) set_all(i, 40);
  npcs->update_all_npcs_gpa();
  for (const NPCData& npc : npcs->npcs()) EXPECT_DOUBLE_EQ(npc.gpa, 2.4);
}

TEST_F(NPCManagerTest, WeeklyGrowthReachesItsTargetAndStopsAtTheCeiling) {
  NPCData& grower = npcs->generate_npc("male");
  // Taken before any growth, because the test measures the gain and not the total, which varies
  // with the random start.
  const long long before = grower.attribute_total();
  NPCData& capped = npcs->generate_npc("female");
  for (const AttrName& a : ALL_ATTRS) capped.set_attribute(a.key, 999);
  const std::string grower_id = grower.id, capped_id = capped.id;

  npcs->simulate_weekly_growth();
  const long long gained = npcs->get_npc(grower_id)->attribute_total() - before;
  EXPECT_GE(gained, 30);
  EXPECT_LE(gained, 42);
  // With all 16 attributes at 999 there is no room left, so growth has to end without reaching its
  // target and leave the total as it was.
  EXPECT_EQ(npcs->get_npc(capped_id)->attribute_total(), 16 * 999);
}

TEST_F(NPCManagerTest, TheSoulMateLendsTheirSpecialtyEachWeek) {
  NPCData& mate = known(80);
  mate.specialty = "yinyue";
  npcs->set_soul_mate(mate.id);
  // The scripted 7 is the week's gain: the attribute goes from 50 to 57.
  game.rng().script_ints({7});
  npcs->apply_soul_mate_weekly_growth();
  EXPECT_EQ(attr("yinyue"), 57);

  // Without a specialty there is nothing to lend, so the second week must leave 57 unchanged.
  npcs->get_npc(mate.id)->specialty.clear();
  npcs->apply_soul_mate_weekly_growth();
  EXPECT_EQ(attr("yinyue"), 57);
}

TEST_F(NPCManagerTest, KnownStudentsIncludeTheLikedAndSortByAffectionThenId) {
  for (int i = 0; i < 4; ++i) npcs->generate_npc("female");
  auto& list = npcs->npcs();
  npcs->get_npc(list[0].id)->affection = 3;  // liked, never met
  npcs->get_npc(list[1].id)->is_known = true;  // met, affection 0
  npcs->get_npc(list[2].id)->affection = 3;
  // Three of the four qualify, two through affection and one through the flag; the fourth has
  // neither. The met student with affection 0 comes last, and the two at 3 are ordered by id.
  const auto known = npcs->get_known_npcs_sorted();
  ASSERT_EQ(known.size(), 3u);
  EXPECT_EQ(known[2]->id, list[1].id);
  EXPECT_LT(known[0]->id, known[1]->id);
}

TEST_F(NPCManagerTest, PickingUnmetStudentsReturnsNoMoreThanThereAre) {
  for (int i = 0; i < 3; ++i) npcs->generate_npc("female");
  for (int i = 0; i < 4; ++i) npcs->generate_npc("male");
  // The girls were made first, so index 0 is one of them. That leaves two unmet girls for a
  // request of five.
  npcs->get_npc(npcs->npcs()[0].id)->is_known = true;
  const auto picked = npcs->pick_unknown_npcs(5, "female");
  EXPECT_EQ(picked.size(), 2u);
  for (const NPCData* npc : picked) EXPECT_EQ(npc->gender, "female");
  // Without a gender, six students are unmet, so the request for three is met in full.
  EXPECT_EQ(npcs->pick_unknown_npcs(3).size(), 3u);
}

TEST_F(NPCManagerTest, TheWeeksLimitsLastUntilTheWeekEndsAndSurviveASave) {
  npcs->generate_initial_npcs();
  const std::string a = npcs->npcs()[0].id, b = npcs->npcs()[1].id;
  npcs->mark_dated_this_week(a);
  npcs->mark_gifted_this_week(b);
  npcs->mark_confession_used();

  NPCManager reloaded(game);
  // Passing through text and back tests what a stored save would hold, not just a copy of the
  // values in memory.
  reloaded.load_save_data(Value::parse(npcs->get_save_data().dump()));
  EXPECT_EQ(reloaded.size(), 50u);
  EXPECT_TRUE(reloaded.has_dated_this_week(a));
  // Dates and gifts are kept in separate records by student: a was dated and b was given a gift,
  // and neither may show up in the other's record.
  EXPECT_FALSE(reloaded.has_dated_this_week(b));
  EXPECT_TRUE(reloaded.has_gifted_this_week(b));
  EXPECT_TRUE(reloaded.has_confessed_this_week());
  EXPECT_EQ(reloaded.get_save_data(), npcs->get_save_data());

  // One update has to clear all three limits, or a date, gift or confession would stay refused in
  // the new week.
  reloaded.weekly_update();
  EXPECT_FALSE(reloaded.has_dated_this_week(a));
  EXPECT_FALSE(reloaded.has_gifted_this_week(b));
  EXPECT_FALSE(reloaded.has_confessed_this_week());
}

TEST_F(NPCManagerTest, LoadingMarksOnlyTheNamedSoulMateAndRepairsADanglingId) {
  const Value stored = Value::parse(R"({
    "npcs": {"a": {"id": "a", "name": "甲", "is_soul_mate": true},
             "b": {"id": "b", "name": "乙", "is_soul_mate": true}},
    "soul_mate_id": "b"})");
  npcs->load_save_data(stored);
  // Both records claim to be the soul mate, but soul_mate_id names b. The flags are set again from
  // that id, so at most one student can carry one.
  EXPECT_FALSE(npcs->get_npc("a")->is_soul_mate);
  EXPECT_TRUE(npcs->get_npc("b")->is_soul_mate);

  Value dangling = stored;
  // No student has this id. Loading empties it and leaves every flag off, so the roster never
  // points at someone who isn't there.
  dangling["soul_mate_id"] = "gone";
  npcs->load_save_data(dangling);
  EXPECT_FALSE(npcs->has_active_soul_mate());
  EXPECT_EQ(npcs->soul_mate_id(), "");
  EXPECT_FALSE(npcs->get_npc("b")->is_soul_mate);
}

TEST_F(NPCManagerTest, ADamagedStudentRecordLoadsWithDefaultsAndIsLogged) {
  // Each field fails on its own and the rest of the record survives. The empty id falls back to
  // its key k1, 40.7 is cut to 40, a negative or textual face index becomes 0, and is_known has to
  // be a real boolean, so 1 counts as false. The valid gender and gpa are kept. Only k2, which
  // isn't an object, is dropped whole.
  npcs->load_save_data(Value::parse(R"({
    "npcs": {"k1": {"id": "", "name": 7, "gender": "female", "face_data": {"hair": -3, "eyes": "x"},
                    "basic_attrs": {"meili": 40.7}, "affection": "lots", "personality": "暴躁型",
                    "is_known": 1, "gpa": 3.4},
             "k2": "not a student"},
    "weekly_gift_records": ["k1"], "weekly_confession_used": "yes"})"));
  ASSERT_EQ(npcs->size(), 1u);
  const NPCData& npc = npcs->npcs()[0];
  EXPECT_EQ(npc.id, "k1");
  EXPECT_EQ(npc.name, "");
  EXPECT_EQ(npc.gender, "female");
  EXPECT_EQ(npc.face()["hair"], 0);
  EXPECT_EQ(npc.face()["eyes"], 0);
  EXPECT_EQ(npc.attribute("meili"), 40);
  EXPECT_EQ(npc.affection, 0);
  EXPECT_EQ(npc.personality, "温柔治愈型");
  EXPECT_FALSE(npc.is_known);
  EXPECT_DOUBLE_EQ(npc.gpa, 3.4);
  // The gift records came as a list instead of the expected form, so they are ignored, as is the
  // textual confession flag.
  EXPECT_FALSE(npcs->has_gifted_this_week("k1"));
  EXPECT_FALSE(npcs->has_confessed_this_week());
  EXPECT_TRUE(log.has_error("同学记录字段无效，已使用默认值: k1.personality"));
  EXPECT_TRUE(log.has_error("存档中的同学记录无效: k2"));
}

TEST_F(NPCManagerTest, AStudentStoredInAnotherLayoutIsSavedBackAsItCameWithItsNewValues) {
  npcs->load_save_data(Value::parse(R"({"npcs": {"k1": {
    "face_data": {"nose": 2, "hair": 1},
    "basic_attrs": {"tizhi": 3, "guanli": 70, "meili": 1},
    "skill_attrs": {"foo": 2}}}})"));
  NPCData& npc = *npcs->get_npc("k1");
  // Attributes are looked up within their own group, so 70 stored under the basic ones leaves the
  // skill at 0 while still being kept for saving.
  EXPECT_EQ(npc.attribute("guanli"), 0) << "a skill read among the basic attributes is not the skill";
  EXPECT_EQ(npc.record_entry(NPCData::Group::Basic, "guanli"), 70);
  EXPECT_EQ(npc.record_entry(NPCData::Group::Skill, "foo"), 2);
  // Parts are addressed by their fixed order, in which the nose is index 5, although the record
  // lists it first.
  EXPECT_EQ(npc.face_part(5), 2);
  npc.set_attribute("meili", 9);
  // This skill isn't in the stored record, so saving adds it after the foreign entry, while meili
  // above is updated where it stood. Attributes neither stored nor set are not written.
  npc.set_attribute("sheji", 4);
  const Value record = npc.to_value();
  EXPECT_EQ(record["face_data"].dump(), R"({"nose":2,"hair":1})");
  EXPECT_EQ(record["basic_attrs"].dump(), R"({"tizhi":3,"guanli":70,"meili":9})");
  EXPECT_EQ(record["skill_attrs"].dump(), R"({"foo":2,"sheji":4})");
  // face() always gives the full set of parts in the fixed order with 0 for the missing ones,
  // unlike the saved record, which keeps its own layout.
  EXPECT_EQ(npc.face().dump(), R"({"cloth":0,"hair":1,"eyes":0,"eyebrush":0,"mouth":0,"nose":2})");
}

// A save writes the roster's text, made with the texts of unchanged names
// kept, and the record is read back from that text only when asked for:
// the text must be exactly what the library gives for the record built
// afresh, and the record read back the same, whole numbers signed.
TEST_F(NPCManagerTest, TheSavesTextAndTheRecordReadBackFromItMatchTheRecordBuiltAfresh) {
  npcs->generate_initial_npcs();
  // The replace handler is needed because a name below holds a byte that isn't valid UTF-8; the
  // strict default would throw on it.
  const auto library_text = [](const Value& v) { return v.dump(-1, ' ', false, Value::error_handler_t::replace); };
  GameSave save;
  // Run after each change. It compares the roster's own text and nesting depth with those of a
  // fresh record, then passes the text through GameSave and checks that what is read back writes
  // the same text again.
  auto same_as_fresh = [&](const char* step) {
    SCOPED_TRACE(step);
    const Value fresh = npcs->get_save_data();
    std::string text;
    const int nesting = npcs->append_save_text(text);
    EXPECT_EQ(text, library_text(fresh));
    std::string library;
    EXPECT_EQ(nesting, engine::append_json(library, fresh));
    save.keep_npc_text([&](std::string& out) { return npcs->append_save_text(out); });
    EXPECT_EQ(library_text(save.npc_attrs()), text);
  };
  same_as_fresh("a fresh roster");
  // Text alone can't tell a signed 5 from an unsigned 5, so the kinds of the values are compared
  // as well.
  EXPECT_TRUE(identical(save.npc_attrs(), npcs->get_save_data())) << "the same kinds of values";
  npcs->weekly_update();
  same_as_fresh("a week's growth");
  // The kept text takes changed numbers in place; numbers of another width
  // move what follows them, here in the face, in both records, and several
  // in one student between two saves.
  NPCData& first = *npcs->get_npc(npcs->npcs().front().id);
  first.set_face_part(0, 10);
  // A grown attribute has normally two digits, so 9 shortens the text, while 1000 at the other end
  // lengthens it.
  first.set_attribute_at(0, 9);
  first.set_attribute_at(NPCData::ATTR_COUNT - 1, 1000);
  same_as_fresh("numbers grown and shrunk by a digit");
  first.set_face_part(NPCData::FACE_PARTS.size() - 1, 123);
  first.set_attribute_at(0, -7);
  first.set_attribute_at(BASIC_ATTRS.size(), 5);
  first.set_attribute_at(NPCData::ATTR_COUNT - 1, 999);
  same_as_fresh("numbers changed again, a sign among them");
  for (int week = 0; week < 3; ++week) npcs->weekly_update();
  same_as_fresh("three weeks' growth");
  first.affection = 105;
  // The sum is 0.30000000000000004 as a double, so the text has to carry all those digits to read
  // back as the same number.
  first.gpa = 0.1 + 0.2;
  same_as_fresh("the affection and the grade point alone");
  first.affection = -3;
  npcs->update_all_npcs_gpa();
  // This attribute is written at a new width in the same step in which the grade points change, so
  // both kinds of update meet in one save.
  first.set_attribute_at(0, 1234);
  same_as_fresh("the term's grade points, with a number before them grown");
  NPCData& liked = known(60, 3);
  liked.name = "新名字";
  npcs->set_soul_mate(liked.id);
  npcs->mark_gifted_this_week(liked.id);
  npcs->mark_confession_used();
  same_as_fresh("affection, a name, the soul mate and the week's limits");
  // Quote, backslash, control character and invalid byte each need different treatment in JSON
  // text, so one name covers all four.
  liked.name = "引\"号\\与\x01控制\xff坏字节";
  liked.personality = std::string(PERSONALITIES.back().name);
  liked.gpa = 0.1 + 0.2;
  same_as_fresh("a name to escape, another personality, a long real");
  npcs->generate_npc("female");
  same_as_fresh("a new student");
  const std::string odd_id = liked.id;  // the roster is made again on loading
  Value odd = npcs->get_save_data();
  // Leaves only two basic attributes, one of them really a skill, so the kept text can't assume
  // the usual layout. The grade point below becomes a string for the same reason.
  odd["npcs"][odd_id]["basic_attrs"] = Value{{"tizhi", 3}, {"guanli", 70}};
  odd["npcs"][odd_id]["gpa"] = "3.1";
  npcs->load_save_data(odd);
  same_as_fresh("a student stored in another layout");
  npcs->weekly_update();
  same_as_fresh("a student stored in another layout, grown");
  npcs->get_npc(odd_id)->affection += 100;
  same_as_fresh("a student stored in another layout, fonder");
}

// --- encounters -------------------------------------------------------------------

class EncounterTest : public testing::PeopleTest {
 protected:
  // Replaces the shipped triggers, so counts and texts are known here. The empty entries test the
  // defaults.
  EncounterTest() {
    data->npc_triggers = Value::parse(R"({
      "first_dorm": {"popup_text": "室友们来打招呼了。", "npc_count": 5},
      "first_academy": {"npc_count": 0},
      "plaza_stroll_new": {}, "plaza_stroll_meet": {"affection_change": 4},
      "first_gym": {}})");
  }
  // Counts everyone who passes counts_as_known(); an empty gender counts both.
  int known_count(const char* gender = "") const {
    int n = 0;
    for (const NPCData& npc : npcs->npcs())
      n += npc.counts_as_known() && (std::string(gender).empty() || npc.gender == gender);
    return n;
  }
};

TEST_F(EncounterTest, TheDormIntroducesRoommatesOfThePlayersSex) {
  global->player_sex = "女";
  const Value result = npcs->trigger_npc_encounter("first_dorm");  // builds the roster first
  EXPECT_TRUE(get_bool(result, "success"));
  EXPECT_EQ(get_str(result, "message"), "室友们来打招呼了。");
  ASSERT_EQ(result["new_npcs"].size(), 5u);
  EXPECT_EQ(known_count("female"), 5);
  // Five girls and five students in all, so no boy was introduced.
  EXPECT_EQ(known_count(), 5);
  for (const NPCData* npc : npcs->get_known_npcs_sorted()) EXPECT_EQ(npc->affection, 5);
  const std::vector<DiaryEntry> noted = global->diary.entries();
  ASSERT_EQ(noted.size(), 1u);
  EXPECT_EQ(noted[0].title, "认识了室友");
  EXPECT_EQ(noted[0].detail, get_str(result["new_npcs"][0], "name") + "、" + get_str(result["new_npcs"][1], "name") +
                                 "、" + get_str(result["new_npcs"][2], "name") + "、" +
                                 get_str(result["new_npcs"][3], "name") + "、" + get_str(result["new_npcs"][4], "name"));
}

TEST_F(EncounterTest, TheAcademyThenTheDormMeetUpToTenWithoutRepeatsAndSilentlyWithoutText) {
  npcs->generate_initial_npcs();
  const Value academy = npcs->trigger_npc_encounter("first_academy");  // a count of 0 means 5
  EXPECT_TRUE(get_bool(academy, "success"));
  EXPECT_EQ(get_str(academy, "message"), "");
  EXPECT_EQ(known_count(), 5);
  const Value dorm = npcs->trigger_npc_encounter("first_dorm");
  EXPECT_EQ(known_count(), 10);
  // Compares each student met in the dorm with each met at the academy; a repeat would also leave
  // the total below 10.
  for (const Value& met : dorm["new_npcs"])
    for (const Value& before : academy["new_npcs"]) EXPECT_NE(met["id"], before["id"]);
}

TEST_F(EncounterTest, ThePlazaMeetsNewStudentsUntilEveryoneIsKnown) {
  for (int i = 0; i < 2; ++i) npcs->generate_npc("male");
  // The opening bracket would start a text tag, so messages must show it as [lb].
  npcs->get_npc(npcs->npcs()[0].id)->name = "[b]阿明";
  const Value meet = npcs->trigger_npc_encounter("plaza_stroll_meet");  // nobody known yet: a new face
  EXPECT_TRUE(get_bool(meet, "success"));
  EXPECT_EQ(meet["new_npcs"].size(), 1u);
  EXPECT_EQ(npcs->trigger_npc_encounter("plaza_stroll_new")["new_npcs"].size(), 1u);

  // Both students are known by now, so the stroll fails with a reason and leaves no diary entry.
  const Value none = npcs->trigger_npc_encounter("plaza_stroll_new");
  EXPECT_FALSE(get_bool(none, "success"));
  EXPECT_EQ(get_str(none, "reason"), "no_new_npc");

  // Fixes the choice among the known students, so the one with the bracketed name is met again.
  game.rng().script_ints({0});
  const Value again = npcs->trigger_npc_encounter("plaza_stroll_meet");
  EXPECT_EQ(get_str(again, "message"), "你偶遇了[lb]b]阿明，和他开心的聊了一会，好感度+5");
  EXPECT_EQ(npcs->npcs()[0].affection, 9);
  EXPECT_TRUE(again["new_npcs"].empty());
  // Every meeting went into the diary, the refused one not; names escaped.
  const std::vector<DiaryEntry> noted = global->diary.entries();
  ASSERT_EQ(noted.size(), 3u);
  EXPECT_EQ(noted[0].title, "结识新同学");
  EXPECT_EQ(noted[2].kind, DiaryKind::Encounter);
  EXPECT_EQ(noted[2].title, "偶遇同学");
  EXPECT_EQ(noted[2].detail, "你偶遇了[lb]b]阿明，和他开心的聊了一会，好感度+5");
}

TEST_F(EncounterTest, AMissingOrUnknownTriggerTypeChangesNobody) {
  npcs->generate_initial_npcs();
  data->npc_triggers.edit().erase("first_dorm");
  EXPECT_TRUE(npcs->trigger_npc_encounter("first_dorm").empty());
  // The default of true makes this strict: an answer without a success field would fail the check,
  // so the refusal has to be stated outright.
  EXPECT_FALSE(get_bool(npcs->trigger_npc_encounter("first_gym"), "success", true));
  EXPECT_EQ(known_count(), 0);
}

}  // namespace
}  // namespace veltrano
