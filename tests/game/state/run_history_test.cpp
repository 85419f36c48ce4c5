// The run's diary and weekly series: their bounds, and how a damaged stored
// form is read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/scratch_dir.h"
#include "game/core/game.h"
#include "game/state/global.h"
#include "game/state/run_diary.h"
#include "game/state/run_diary_popup.h"
#include "game/state/run_series.h"

namespace veltrano {
namespace {

// Varies the week and the title; the grade and the detail stay fixed so that tests can check they
// come back unchanged.
DiaryEntry action(int week, const std::string& title) { return DiaryEntry{week, DiaryKind::Action, "好", title, "心情+1"}; }

TEST(RunDiary, KeepsOnlyTheNewestEntriesInTheOrderTheyHappened) {
  RunDiary diary;
  // Long enough for the dropped part of the text to be cut off twice.
  const int added = 3 * RunDiary::MAX_ENTRIES + 5;
  // 1 + i % 60 keeps the weeks between 1 and 60, because an entry outside the weeks of a run would
  // be dropped when the text is read back. The weeks start over several times, which shows that
  // the order of adding counts and not the week.
  for (int i = 1; i <= added; ++i) diary.add(action(1 + i % 60, "行动" + std::to_string(i)));
  ASSERT_EQ(diary.size(), RunDiary::MAX_ENTRIES);
  const auto entries = diary.entries();
  ASSERT_EQ(entries.size(), static_cast<std::size_t>(RunDiary::MAX_ENTRIES));
  // With room for 400 entries, 1205 are added and the oldest one left is number 1205 - 400 + 1 =
  // 806.
  EXPECT_EQ(entries.front().title, "行动" + std::to_string(added - RunDiary::MAX_ENTRIES + 1));
  EXPECT_EQ(entries.back().title, "行动" + std::to_string(added));
  EXPECT_EQ(entries.back().grade, "好");
  EXPECT_EQ(entries.back().detail, "心情+1");
  // What the save holds reads back as the same entries.
  engine::Log log;
  const auto stored = RunDiary::from_saved(Value(std::string(diary.saved())), log).entries();
  ASSERT_EQ(stored.size(), entries.size());
  EXPECT_EQ(stored.front().title, entries.front().title);
  EXPECT_EQ(stored.back().title, entries.back().title);
}

TEST(RunDiary, ATabOrLineBreakInATextCannotSplitAnEntry) {
  RunDiary diary;
  // Tabs separate the fields of a stored line and line breaks separate the entries, so add() turns
  // both into spaces. Left in, the tab would give this line a field too many and the break would
  // cut it in two.
  diary.add(DiaryEntry{3, DiaryKind::Encounter, "", "认识了\t室友", "张三\n李四"});
  engine::Log log;
  const auto entries = RunDiary::from_saved(Value(std::string(diary.saved())), log).entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].title, "认识了 室友");
  EXPECT_EQ(entries[0].detail, "张三 李四");
  EXPECT_EQ(entries[0].kind, DiaryKind::Encounter);
}

// The save writes the diary's kept JSON text in place of escaping it again:
// it must be the library's text of the diary, through every way a diary
// changes and with texts that need escaping or are no UTF-8.
TEST(RunDiary, ItsTextInJsonIsAlwaysTheLibrarysTextOfTheDiary) {
  const auto library_text = [](const RunDiary& d) {
    // The replace handler is needed because the library's default throws on bytes that are not
    // UTF-8. It puts the replacement character in their place, and saved_json() has to do the
    // same.
    return Value(std::string(d.saved())).dump(-1, ' ', false, Value::error_handler_t::replace);
  };
  RunDiary diary;
  EXPECT_EQ(diary.saved_json(), library_text(diary));
  // The quote, the backslash and the control character must be escaped in JSON. The entry after it
  // ends its title inside a three-byte character, and its detail holds bytes that cannot occur in
  // UTF-8 at all.
  diary.add(DiaryEntry{2, DiaryKind::Event, "", "引号\"和\\反斜杠", "控制\x01字符"});
  diary.add(DiaryEntry{3, DiaryKind::Action, "坏", "切断的\xe4\xb8", "\xff\xc0\xaf"});
  EXPECT_EQ(diary.saved_json(), library_text(diary));
  // Full, the diary drops its oldest entry at each new one.
  for (int i = 1; i <= 3 * RunDiary::MAX_ENTRIES; ++i) {
    diary.add(action(1 + i % 60, "行动\"" + std::to_string(i)));
    // Compares the whole text, so a mistake made while cutting off old entries shows up soon after
    // it happens; the entry number in the message tells where.
    if (i % 7 == 0) ASSERT_EQ(diary.saved_json(), library_text(diary)) << "entry " << i;
  }
  EXPECT_EQ(diary.saved_json(), library_text(diary));
  engine::Log log;
  const RunDiary stored = RunDiary::from_saved(Value(std::string(diary.saved())), log);
  // Here the JSON text is built from a stored diary in one go, and it must equal the one kept up
  // to date entry by entry.
  EXPECT_EQ(stored.saved_json(), diary.saved_json());
  diary.clear();
  EXPECT_EQ(diary.saved_json(), library_text(diary));
}

TEST(RunDiary, AStoredDiaryKeepsItsGoodLinesAndSaysWhatItDropped) {
  // A stored line has five fields separated by tabs: week, kind, grade, title and detail. Grade
  // and detail may be empty, the title may not.
  const std::string good = "4\taction\t中\t运动\t体力+3\n";
  struct Case {
    const char* label;
    Value stored;
    std::size_t kept;
    const char* logged;  // "" for a diary read without a word
  };
  // Correct in its fields, but the title alone takes up all the bytes a line may have, so the line
  // as a whole is over the limit.
  const std::string long_line = "5\tevent\t\t" + std::string(RunDiary::MAX_LINE_BYTES, 'x') + "\t\n";
  // A stored value that is not a text empties the diary with a message, while null is a normal old
  // save and logs nothing. In a text, a bad line is dropped and counted and the good line beside
  // it survives, whichever of the two comes first.
  const Case cases[] = {
      {"a save from before the diary", Value(), 0, ""},
      {"a list in place of the text", Value::array({good}), 0, "日志数据无效，已清空"},
      {"a number in place of the text", Value(12), 0, "日志数据无效，已清空"},
      {"good lines only", Value(good + good), 2, ""},
      {"a week past the last", Value(good + "65\taction\t好\t运动\t\n"), 1, "日志中有1条无效记录，已丢弃"},
      {"week zero", Value("0\taction\t好\t运动\t\n" + good), 1, "日志中有1条无效记录，已丢弃"},
      {"a week that is not a number", Value("4x\taction\t好\t运动\t\n" + good), 1, "日志中有1条无效记录，已丢弃"},
      {"an unknown kind", Value("4\tparty\t好\t运动\t\n" + good), 1, "日志中有1条无效记录，已丢弃"},
      {"an unknown grade", Value("4\taction\t极好\t运动\t\n" + good), 1, "日志中有1条无效记录，已丢弃"},
      {"no title", Value("4\taction\t好\t\t体力+3\n" + good), 1, "日志中有1条无效记录，已丢弃"},
      {"too few fields", Value("4\taction\t好\n" + good), 1, "日志中有1条无效记录，已丢弃"},
      {"too many fields", Value("4\taction\t好\t运动\t体力+3\t多余\n" + good), 1, "日志中有1条无效记录，已丢弃"},
      {"a line too long to be an entry", Value(long_line + good), 1, "日志中有1条无效记录，已丢弃"},
      {"no break after the last line", Value(good + "6\tterm\t\t大一上期末\t绩点3.0"), 2, ""},
  };
  for (const Case& c : cases) {
    engine::Log log;
    engine::LogCapture lines(log);
    const RunDiary diary = RunDiary::from_saved(c.stored, log);
    EXPECT_EQ(diary.entries().size(), c.kept) << c.label;
    EXPECT_EQ(diary.size(), static_cast<int>(c.kept)) << c.label;
    // An empty expectation is checked as well: reading good or absent data must not log anything.
    if (*c.logged) EXPECT_TRUE(lines.contains(c.logged)) << c.label;
    else EXPECT_TRUE(lines.lines().empty()) << c.label;
  }
}

TEST(RunDiary, AStoredDiaryTooLongKeepsItsNewestEntries) {
  std::string stored;
  // These lines are valid one by one, so the limit on the number of entries is what removes the
  // first 30 and leaves number 31 in front.
  for (int i = 1; i <= RunDiary::MAX_ENTRIES + 30; ++i) stored += "7\taction\t好\t行动" + std::to_string(i) + "\t\n";
  engine::Log log;
  engine::LogCapture lines(log);
  const RunDiary diary = RunDiary::from_saved(Value(stored), log);
  const auto entries = diary.entries();
  ASSERT_EQ(entries.size(), static_cast<std::size_t>(RunDiary::MAX_ENTRIES));
  EXPECT_EQ(entries.front().title, "行动31");
  EXPECT_TRUE(lines.contains("日志超过400条，已去掉最早的30条"));
}

TEST(RunSeries, KeepsOneNewestPointAWeekInWeekOrder) {
  RunSeries series;
  series.record({3, 300, 30, 30, 30});
  series.record({1, 100, 10, 10, 10});
  series.record({3, 333, 33, 33, 33});  // the week ended again
  // Weeks 0 and LAST_WEEK + 1 lie just outside the run on either side and are ignored, which
  // leaves two points.
  series.record({0, 1, 1, 1, 1});
  series.record({Global::LAST_WEEK + 1, 1, 1, 1, 1});
  ASSERT_EQ(series.points().size(), 2u);
  EXPECT_EQ(series.points()[0].week, 1);
  EXPECT_EQ(series.points()[1].money, 333);
  // The saved form is one flat list with five numbers a week: week, money, mood, health and
  // fatigue.
  EXPECT_EQ(series.saved(), Value::array({1, 100, 10, 10, 10, 3, 333, 33, 33, 33}));
}

// The save writes the series' kept list and text in place of building and
// writing them again: through every way a series changes they must be what
// its points give, each change with a revision of its own.
TEST(RunSeries, ItsKeptListAndTextAreAlwaysThoseOfItsPoints) {
  // Builds the expected list from the points alone, without the kept copy. The week is widened
  // because the braces need a single number type.
  const auto list_of = [](const RunSeries& s) {
    Value out = Value::array();
    for (const WeekPoint& p : s.points())
      for (const long long n : {static_cast<long long>(p.week), p.money, p.mood, p.health, p.fatigue}) out.push_back(n);
    return out;
  };
  RunSeries series;
  // Starts with the revision of the empty series, so the first change must already differ from it.
  std::vector<std::uint64_t> revisions{series.revision()};
  // The steps run in order on the same series and build on each other: week 4 is appended and then
  // replaced, week 1 goes in front, week 2 lands between 1 and 3. Changing the order would change
  // what they exercise.
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"a first week", [&] { series.record({3, 1000, 80, 100, 0}); }},
      {"the next week", [&] { series.record({4, -50, 79, 99, 12}); }},
      {"a week ended again", [&] { series.record({4, 7, 7, 7, 7}); }},
      {"a week before the others", [&] { series.record({1, 5, 5, 5, 5}); }},
      {"a week between", [&] {
         series.record({9, 9, 9, 9, 9});
         series.record({2, 2, 2, 2, 2});
       }},
      {"cleared", [&] { series.clear(); }},
      {"a week after clearing", [&] { series.record({3, 3, 3, 3, 3}); }},
  };
  for (const auto& [what, step] : steps) {
    SCOPED_TRACE(what);
    step();
    EXPECT_EQ(series.saved(), list_of(series));
    EXPECT_EQ(series.saved_json(), list_of(series).dump());
    // Compares with all earlier revisions and not just the last one, so clear() may not set the
    // number back to one already used.
    EXPECT_EQ(std::count(revisions.begin(), revisions.end(), series.revision()), 0);
    revisions.push_back(series.revision());
  }
}

TEST(RunSeries, AStoredSeriesDropsTheWeeksItCannotTrust) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* label;
    Value stored;
    std::vector<int> weeks;  // the weeks read back
    const char* logged;
  };
  // The list is read five numbers at a time, and a bad number costs its own week: the infinite
  // money loses week 1 and week 2 stays. A rest of fewer than five numbers is dropped with its own
  // message. Reals lose their fraction, so 2.9 is week 2. Weeks that are out of order or given
  // twice are sorted and merged without a message.
  const Case cases[] = {
      {"a save from before the series", Value(), {}, ""},
      {"an object in place of the list", Value{{"1", 2}}, {}, "周数据无效，已清空"},
      {"a text in place of the list", Value("1,2,3,4,5"), {}, "周数据无效，已清空"},
      {"good weeks", Value::array({1, 900, 80, 100, 5, 2, 950, 78, 99, 12}), {1, 2}, ""},
      {"reals are cut to whole numbers", Value::array({2.9, 900.5, 80, 100, 5}), {2}, ""},
      {"a short tail", Value::array({1, 900, 80, 100, 5, 2, 950}), {1}, "周数据末尾不完整，已丢弃"},
      {"an infinite amount of money", Value::array({1, inf, 80, 100, 5, 2, 950, 78, 99, 12}), {2},
       "周数据中有1周无效，已丢弃"},
      {"not a number", Value::array({1, 900, std::nan(""), 100, 5}), {}, "周数据中有1周无效，已丢弃"},
      {"a text among the numbers", Value::array({1, 900, "80", 100, 5}), {}, "周数据中有1周无效，已丢弃"},
      {"a flag among the numbers", Value::array({1, 900, true, 100, 5}), {}, "周数据中有1周无效，已丢弃"},
      {"a number past any whole number", Value::array({1, 18446744073709551615ULL, 80, 100, 5}), {},
       "周数据中有1周无效，已丢弃"},
      {"a week out of range", Value::array({65, 900, 80, 100, 5, -1, 900, 80, 100, 5}), {}, "周数据中有2周无效，已丢弃"},
      {"weeks out of order and twice", Value::array({5, 1, 1, 1, 1, 2, 2, 2, 2, 2, 5, 9, 9, 9, 9}), {2, 5}, ""},
  };
  for (const Case& c : cases) {
    engine::Log log;
    engine::LogCapture lines(log);
    const RunSeries series = RunSeries::from_saved(c.stored, log);
    std::vector<int> weeks;
    for (const WeekPoint& p : series.points()) weeks.push_back(p.week);
    EXPECT_EQ(weeks, c.weeks) << c.label;
    if (*c.logged) EXPECT_TRUE(lines.contains(c.logged)) << c.label;
    else EXPECT_TRUE(lines.lines().empty()) << c.label;
  }
}

TEST(RunDiaryPopup, ListsTheWeeksNewestFirstEachWithItsNewestEntryFirst) {
  engine::ScratchDir scratch;
  Game game(GameOptions{VELTRANO_TEST_ASSETS, scratch.path(), 7});
  Global* global = game.install_global(std::make_unique<Global>(game));
  {
    // Opened in a scope of its own, so the empty popup is gone before the first entry is noted.
    RunDiaryPopup empty(game);
    EXPECT_TRUE(empty.weeks().empty());
    EXPECT_EQ(get_str(empty.describe(), "empty"), RunDiaryPopup::EMPTY_TEXT);
  }
  global->current_week = 1;
  // An entry takes its week from current_week at the moment it is noted, so the week is set first.
  // The empty object means no changes, and the action gets no detail text.
  note_action(game, "运动", "好", Value::object());
  note_in_diary(game, DiaryKind::Encounter, "认识了室友", "张三、李四");
  global->current_week = 10;
  note_in_diary(game, DiaryKind::Term, "大一上期末", "绩点3.0，班级第2名，学分+18");

  RunDiaryPopup popup(game);
  ASSERT_EQ(popup.weeks().size(), 2u);
  // Week 10 is the second week of the second term: with 8 weeks a term, (10 - 1) % 8 + 1 = 2.
  EXPECT_EQ(popup.weeks()[0].heading, "大一下 第2周");
  EXPECT_EQ(popup.weeks()[1].heading, "大一上 第1周");
  const Value described = popup.describe();
  EXPECT_EQ(described["weeks"][0]["entries"], Value::array({"学业 · 大一上期末 绩点3.0，班级第2名，学分+18"}));
  // The meeting was noted after the action in the same week and so comes first. A grade stands in
  // brackets after the title, a detail follows it after a space.
  EXPECT_EQ(described["weeks"][1]["entries"], Value::array({"相遇 · 认识了室友 张三、李四", "行动 · 运动（好）"}));
  EXPECT_EQ(popup.controls(), std::vector<std::string>{"close"});
  EXPECT_TRUE(popup.press("close"));
  EXPECT_TRUE(popup.is_closed());
}

}  // namespace
}  // namespace veltrano
