/*
 * Turns the gathered facts into reminder texts in a fixed order, each added only when its fact
 * calls for it. An unset optional adds nothing.
 */
#include "game/messages/weekly_tips.h"

#include <fmt/printf.h>

namespace veltrano {

namespace {

// From this week on a student without a job is told to apply for one.
constexpr int INTERNSHIP_SEASON_WEEK = 33;

}  // namespace

std::vector<std::string> compile_weekly_tips(const WeeklyTipFacts& facts) {
  using Hosting = WeeklyTipFacts::Hosting;
  std::vector<std::string> tips;
  if (!facts.courses_chosen) tips.emplace_back("当前还未选课，请尽快前往选课！");
  if (facts.union_member) tips.emplace_back("本周有学生会工作可完成。");
  if (facts.hosting == Hosting::Finished) tips.emplace_back("活动筹备已完成，请前往活动中心举办！");
  else if (facts.hosting == Hosting::Preparing) tips.emplace_back("活动正在筹备中。");
  if (facts.activity_to_join) tips.push_back(fmt::sprintf("本周举办%s活动，请前往活动中心参加！", *facts.activity_to_join));
  if (facts.weeks_in_term_left) {
    const int left = *facts.weeks_in_term_left;
    // A negative count adds no line.
    if (left > 0) tips.push_back(fmt::sprintf("距离期末考试还有 %d 周。", left));
    else if (left == 0) tips.emplace_back("本周是期末考试周！");
  }
  if (const auto& job = facts.internship) {
    // With 1 of 3 done the tip asks for 2 more; a quota met or exceeded falls to the next branch,
    // so the number shown is at least 1.
    if (job->has_job && job->done_this_week < job->required_per_week)
      tips.push_back(fmt::sprintf("本周实习还需完成 %d 次。", job->required_per_week - job->done_this_week));
    else if (job->has_job)
      tips.emplace_back("本周已完成全部实习任务。");
    else if (facts.current_week >= INTERNSHIP_SEASON_WEEK)
      tips.emplace_back("当前可投递简历寻找实习工作。");
  }
  if (facts.unread_mail) tips.emplace_back("你有未读邮件，请前往查看。");
  if (facts.philosophy_ready) tips.emplace_back("有新的人生观可以激活");
  // Keeps the result from ever being empty, so a compiled list has at least one line to show.
  if (tips.empty()) tips.emplace_back("当前暂无重要提示。");
  return tips;
}

}  // namespace veltrano
