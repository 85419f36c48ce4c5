/*
 * Compares the weekly tip list compiled from plain facts with the exact lines expected, then
 * follows a list through the tips manager. The rules are tested as a pure function from facts to
 * strings, so those cases need no running game. The manager part uses a real Game and a stub
 * source, and checks how rebuilding, reading and clearing the list move the unread mark.
 */
#include "game/messages/weekly_tips.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scratch_dir.h"
#include "game/core/game.h"
#include "game/messages/tips_manager.h"

namespace veltrano {
namespace {

using Hosting = WeeklyTipFacts::Hosting;
using Tips = std::vector<std::string>;

// A student with nothing to be reminded of, not even the exams.
WeeklyTipFacts quiet_week() { return WeeklyTipFacts{}; }

// A case changes just the facts it names, and the whole list is compared, so an extra line or a
// changed order fails as surely as a missing one.
TEST(WeeklyTips, EachRuleAddsItsLineInOrderAndAQuietWeekSaysSo) {
  struct Case {
    const char* label;
    std::function<void(WeeklyTipFacts&)> shape;
    Tips tips;
  };
  const Case cases[] = {
      {"nothing", [](WeeklyTipFacts&) {}, {"当前暂无重要提示。"}},
      {"no courses, a union member, four weeks to the exams",
       [](WeeklyTipFacts& f) {
         // Three rules fire together here, which pins their order: courses, union work, exam
         // countdown. Hosting::None and an internship record without a job add no line.
         f.courses_chosen = false;
         f.union_member = true;
         f.hosting = Hosting::None;
         f.weeks_in_term_left = 4;
         f.internship = WeeklyTipFacts::Internship{};
       },
       {"当前还未选课，请尽快前往选课！", "本周有学生会工作可完成。", "距离期末考试还有 4 周。"}},
      {"a finished event shows only that it is ready",
       [](WeeklyTipFacts& f) { f.hosting = Hosting::Finished; }, {"活动筹备已完成，请前往活动中心举办！"}},
      {"an event in preparation", [](WeeklyTipFacts& f) { f.hosting = Hosting::Preparing; }, {"活动正在筹备中。"}},
      {"a school-wide activity", [](WeeklyTipFacts& f) { f.activity_to_join = "一站到底"; },
       {"本周举办一站到底活动，请前往活动中心参加！"}},
      {"exam week has no countdown", [](WeeklyTipFacts& f) { f.weeks_in_term_left = 0; }, {"本周是期末考试周！"}},
      {"internship work left",
       [](WeeklyTipFacts& f) { f.internship = WeeklyTipFacts::Internship{true, 1, 3}; }, {"本周实习还需完成 2 次。"}},
      {"internship work done",
       [](WeeklyTipFacts& f) { f.internship = WeeklyTipFacts::Internship{true, 3, 3}; }, {"本周已完成全部实习任务。"}},
      {"no job before week 33", [](WeeklyTipFacts& f) {
         // An empty Internship stands for a service without a job, unlike the unset field in the
         // week 40 case, which gives no job tip at any of the weeks tried.
         f.internship = WeeklyTipFacts::Internship{};
         f.current_week = 32;
       }, {"当前暂无重要提示。"}},
      {"no job from week 33", [](WeeklyTipFacts& f) {
         f.internship = WeeklyTipFacts::Internship{};
         // Week 33 is the first week with the job tip; the case above stops at 32.
         f.current_week = 33;
       }, {"当前可投递简历寻找实习工作。"}},
      {"no internship service", [](WeeklyTipFacts& f) { f.current_week = 40; }, {"当前暂无重要提示。"}},
      {"unread mail", [](WeeklyTipFacts& f) { f.unread_mail = true; }, {"你有未读邮件，请前往查看。"}},
      {"a life philosophy to choose", [](WeeklyTipFacts& f) { f.philosophy_ready = true; }, {"有新的人生观可以激活"}},
  };
  for (const Case& c : cases) {
    // Fresh facts for each case keep one case's changes out of the next.
    WeeklyTipFacts facts = quiet_week();
    c.shape(facts);
    EXPECT_EQ(compile_weekly_tips(facts), c.tips) << c.label;
  }
}

TEST(WeeklyTips, TheListIsUnreadFromItsRebuildUntilTheFirstLook) {
  engine::ScratchDir scratch;
  Game game(GameOptions{VELTRANO_TEST_ASSETS, scratch.path(), 3});
  TipsManager tips(game);
  int updates = 0;
  tips.tips_updated.connect([&] { ++updates; });
  // The manager pulls its lines from this source when refresh_weekly_tips() runs, so the source
  // must be set first.
  tips.set_weekly_tips_source([] { return Tips{"本周是期末考试周！"}; });
  tips.refresh_weekly_tips();
  EXPECT_TRUE(tips.has_unread_tips());
  EXPECT_EQ(tips.current_week_tips(), Tips{"本周是期末考试周！"});
  tips.mark_tips_as_read();
  tips.mark_tips_as_read();  // the second look changes nothing
  EXPECT_FALSE(tips.has_unread_tips());
  // One signal for the rebuild and one for the first look make 2; the second look sends none.
  EXPECT_EQ(updates, 2);
  tips.clear_weekly_tips();
  EXPECT_TRUE(tips.current_week_tips().empty());
  // Clearing must not bring the unread mark back, or the player would be pointed to an empty list.
  EXPECT_FALSE(tips.has_unread_tips());
}

}  // namespace
}  // namespace veltrano
