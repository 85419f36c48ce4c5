// The run's diary and weekly series in the save: kept within their bounds
// across a save and a load, absent from older saves, and read safely when
// damaged.
#include <gtest/gtest.h>

#include "game/calendar/time_manager.h"
#include "support/save_test_game.h"

namespace veltrano {
namespace {

using namespace testing_saves;

std::vector<int> weeks_of(const RunSeries& series) {
  std::vector<int> weeks;
  for (const WeekPoint& p : series.points()) weeks.push_back(p.week);
  return weeks;
}

// The fixture's directory is the only link between sessions: one session writes the save there and
// a later one, built on the same path, has to load it from disk.
class RunHistorySave : public ::testing::Test {
 protected:
  // A run at week 12 written the usual way, then `basic` laid over its record
  // (a null member is left out).
  void store_run(const Value& basic) {
    {
      // The inner scope ends this session before the file is edited, so the patch lands on a
      // finished save.
      Session session(dir.path());
      play_into_week(session.global(), 12);
      session.global().diary.add(DiaryEntry{12, DiaryKind::Action, "好", "运动", "体力+3"});
      ASSERT_TRUE(session.global().save_game_immediate());
    }
    GameSave save = *stored(dir.file(SaveFiles::MAIN));
    // Each given member replaces the stored one whole, with no merging into it.
    for (auto& [key, value] : basic.items()) {
      if (value.is_null()) save.player_basic_attrs.erase(key);
      else save.player_basic_attrs[key] = value;
    }
    // Encoding again gives the changed record a matching checksum. Without that the whole file
    // would be refused as corrupt, and the handling of a single missing or bad field would never
    // be reached.
    write_bytes(dir.file(SaveFiles::MAIN), SaveCodec::encode(save).text);
  }
  ScratchDir dir;
};

TEST_F(RunHistorySave, TheDiaryAndTheSeriesComeBackWithinTheirBounds) {
  std::vector<DiaryEntry> written;
  std::vector<WeekPoint> points;
  {
    Session session(dir.path());
    Global& g = session.global();
    play_into_week(g, 40);
    // Twenty entries past the bound, so the diary has to drop some. Entries 0 to 11 fall in week
    // 1, entry 12 opens week 2; every third one is an Event with an empty grade.
    for (int i = 0; i < RunDiary::MAX_ENTRIES + 20; ++i)
      g.diary.add(DiaryEntry{1 + i / 12, i % 3 ? DiaryKind::Action : DiaryKind::Event, i % 3 ? "中" : "",
                             "行动[lb]" + std::to_string(i), "心情+1，体力+2"});
    for (int week = 1; week <= 40; ++week) g.run_series.record({week, 900 + week, 80 - week, 100, week});
    // Taken after the diary has cut itself down, so the load is compared with what memory held,
    // not with all that was added.
    written = g.diary.entries();
    points = g.run_series.points();
    ASSERT_TRUE(g.save_game_immediate());
  }
  Session again(dir.path());
  const Global& g = again.global();
  ASSERT_EQ(g.diary.size(), RunDiary::MAX_ENTRIES);
  const std::vector<DiaryEntry> read = g.diary.entries();
  // Stops the test on a mismatch, since the loop below indexes both lists by the same i.
  ASSERT_EQ(read.size(), written.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    EXPECT_EQ(read[i].week, written[i].week) << i;
    EXPECT_EQ(read[i].kind, written[i].kind) << i;
    EXPECT_EQ(read[i].grade, written[i].grade) << i;
    EXPECT_EQ(read[i].title, written[i].title) << i;
    EXPECT_EQ(read[i].detail, written[i].detail) << i;
  }
  ASSERT_EQ(g.run_series.points().size(), points.size());
  // The last point is week 40: 900 + 40.
  EXPECT_EQ(g.run_series.points().back().money, 940);
  EXPECT_TRUE(again.log.errors().empty());
}

TEST_F(RunHistorySave, AnOlderSaveLoadsAndItsSeriesStartsAtTheWeekItIs) {
  store_run(Value{{"run_diary", nullptr}, {"run_series", nullptr}});
  Session session(dir.path());
  Global& g = session.global();
  EXPECT_EQ(g.current_week, 12);
  EXPECT_EQ(g.diary.size(), 0);
  EXPECT_TRUE(g.run_series.points().empty());

  session.game.time_manager()->initialize_time_system();
  // Read before the advance, because the new week's allowance changes the money.
  const long long money = g.other_int("money");
  session.game.time_manager()->advance_to_next_week();
  // One point only: weeks 1 to 11 are not filled in.
  EXPECT_EQ(weeks_of(g.run_series), std::vector<int>{12});
  EXPECT_EQ(g.run_series.points()[0].money, money);  // as the week ended, before the allowance
  EXPECT_TRUE(session.log.errors().empty());
}

TEST_F(RunHistorySave, ADamagedDiaryOrSeriesIsLoggedAndTheRunStillLoads) {
  store_run(Value{{"run_diary", Value::object()}, {"run_series", "十二周"}});
  Session session(dir.path());
  EXPECT_EQ(session.global().player_name, "林小雨");
  EXPECT_EQ(session.global().current_week, 12);
  EXPECT_EQ(session.global().diary.size(), 0);
  EXPECT_TRUE(session.global().run_series.points().empty());
  EXPECT_TRUE(session.log.contains("日志数据无效，已清空"));
  EXPECT_TRUE(session.log.contains("周数据无效，已清空"));
  // Both resets are logged below error level.
  EXPECT_TRUE(session.log.errors().empty());
}

}  // namespace
}  // namespace veltrano
