/*
 * Checks the internship market: generating offers, scoring the resume, deciding applications, the
 * weekly update and the work itself. An application is stored in the record, the weekly update
 * answers it with a mail, and an accepted offer becomes the current job, whose finished works are
 * counted towards a conversion. These steps share the internship record, which the tests read and
 * write directly. Where chance matters, draws are scripted in the order in which the service takes
 * them.
 */
#include "game/career/internship_manager.h"

#include <gtest/gtest.h>

#include "game/calendar/time_manager.h"
#include "game/career/career_test_game.h"
#include "game/career/job_templates.h"
#include "game/flows/run_flow.h"

namespace veltrano {
namespace {

using testing::job;

class InternshipMarketTest : public ::testing::Test, public testing::CareerTestGame {
 protected:
  // Starts a job without an application or a mail. Accepting also sets the work counters back to
  // 0, which several tests rely on.
  void hold(const Value& held) { market->accept_offer(held); }
  std::vector<std::string> diary_titles() const {
    std::vector<std::string> titles;
    for (const DiaryEntry& entry : global->diary.entries()) titles.push_back(entry.title);
    return titles;
  }
  // Scripted draws of one work: the roll, then skill gain, fatigue and mood loss.
  void script_work(double roll, std::vector<long long> amounts) {
    game.rng().script_reals({roll});
    game.rng().script_ints(std::move(amounts));
  }
};

TEST_F(InternshipMarketTest, GeneratedOffersFollowTheTemplates) {
  // Asking for the list is what generates it on first use; the last check of this test shows that
  // it is written to the record too.
  const Value& jobs = market->get_job_list();
  ASSERT_EQ(jobs.size(), JOB_TEMPLATES.size());
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    const JobTemplate& t = JOB_TEMPLATES[i];
    const Value& j = jobs[i];
    SCOPED_TRACE(std::string(t.position));
    EXPECT_EQ(get_str(j, "position"), t.position);
    EXPECT_EQ(get_str(j, "ending"), t.ending);
    EXPECT_EQ(get_str(j, "id"), job_id(t.position));
    EXPECT_TRUE(get_str(j, "company").ends_with("有限公司"));
    const long long salary = get_int(j, "salary");
    // The base pay varies by a tenth either way and is cut to a whole number before it is doubled:
    // a base of 120 gives 216 to 264.
    EXPECT_GE(salary, static_cast<long long>(t.salary_base * 0.9) * 2);
    EXPECT_LE(salary, static_cast<long long>(t.salary_base * 1.1) * 2);
    long long highest = -1;
    for (const JobRequirement& r : t.requirements) {
      const long long v = get_int(get(j, "requirements"), r.attr);
      // Requirements vary by a twentieth and are cut to whole numbers as well: 200 can become
      // anything from 190 to 210.
      EXPECT_GE(v, static_cast<long long>(r.value * 0.95));
      EXPECT_LE(v, static_cast<long long>(r.value * 1.05));
      highest = std::max(highest, v);
    }
    // The trained attribute is the one whose drawn requirement is highest, so it depends on the
    // drawn values and not on the template's.
    EXPECT_EQ(get_int(get(j, "requirements"), get_str(j, "work_attr")), highest);
    // Every salary on this market is at least 216: every job wants a first-rate school.
    EXPECT_EQ(get_int(j, "school_tier"), 1);
    EXPECT_EQ(get_str(j, "school_req_text"), "一本及以上");
  }
  EXPECT_EQ(get(record(), "generated_jobs"), jobs);
}

TEST_F(InternshipMarketTest, CompanyAndLowestSalaryFromScriptedDraws) {
  game.rng().script_ints({0, 5});          // "创来", then "凯冠"
  // The first and the last number are the salary draws of the first two jobs, where 0.0 gives the
  // lowest pay. The three draws between them are used up before the second salary is drawn.
  game.rng().script_reals({0.0, 0.5, 0.5, 0.5, 0.0});
  const Value& jobs = market->get_job_list();
  EXPECT_EQ(get_str(jobs[0], "company"), "创来科技有限公司");
  EXPECT_EQ(get_int(jobs[0], "salary"), 216);  // int(120 x 0.9) x 2
  EXPECT_EQ(get_str(jobs[1], "company"), "凯冠有限公司");
  EXPECT_EQ(get_int(jobs[1], "salary"), 234);  // int(130 x 0.9) x 2
}

TEST_F(InternshipMarketTest, TheListLastsAsLongAsTheServiceAndComesFromTheRecordWhenItHasOne) {
  // A copy and not a reference, so that it can show the list unchanged after the stored one is
  // emptied.
  const Value first = market->get_job_list();
  record()["generated_jobs"] = Value::array();
  EXPECT_EQ(market->get_job_list(), first);

  // A new service takes the stored list, dropping records it cannot use.
  record()["generated_jobs"] = Value{job("家教老师", {{"zhishang", 250}}), Value{{"company", "无名"}}, 7};
  InternshipManager later(game);
  // Of the three stored entries, the one without a position and the plain number 7 are dropped,
  // each with an error in the log.
  ASSERT_EQ(later.get_job_list().size(), 1u);
  EXPECT_EQ(get_str(later.get_job_list()[0], "position"), "家教老师");
  EXPECT_EQ(log.errors().size(), 2u);

  // When no stored entry can be used, the service generates a full list as if nothing had been
  // stored.
  record()["generated_jobs"] = Value{Value{{"salary", 1}}};
  InternshipManager fresh(game);
  EXPECT_EQ(fresh.get_job_list().size(), JOB_TEMPLATES.size());
}

TEST_F(InternshipMarketTest, ResumeScoreAddsExperienceAttributesAndSchool) {
  struct Case {
    const char* category;
    long long attr_total;
    std::vector<long long> experience;
    long long score;
    const char* rating;
  };
  // The score is the sum of three parts. The school gives 30 for 双一流 or 一本, 20 for 二本 and 10 for
  // 专科. An attribute total of 1000 gives 50, 999 gives 49, and 2000 still gives 50. Experience is
  // added as it is: 二本 with 1000 and {40, 29} makes 20 + 50 + 69 = 139. The later rows sit on both
  // sides of the rating steps at 140, 180 and 220.
  const Case cases[] = {
      {"双一流", 1000, {}, 80, "D"},          {"一本", 999, {}, 79, "D"},   {"二本", 2000, {}, 70, "D"},
      {"专科", 0, {}, 10, "D"},               {"双一流", 1000, {20}, 100, "C"}, {"二本", 1000, {40, 29}, 139, "C"},
      {"双一流", 1000, {60}, 140, "B"},       {"双一流", 1000, {99}, 179, "B"}, {"双一流", 1000, {100}, 180, "A"},
      {"双一流", 1000, {50, 50, 39}, 219, "A"}, {"双一流", 1000, {140}, 220, "S"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.category) + " " + std::to_string(c.score));
    global->universitiy["category"] = c.category;
    set_all_attrs(0);
    // The sum of the attributes is what counts, so the whole total can sit in one of them.
    global->attrs["zhishang"] = c.attr_total;
    record()["resume"]["scores"] = Value(c.experience);
    EXPECT_EQ(market->get_resume_score_numeric(), c.score);
    EXPECT_EQ(market->calculate_resume_rating(), c.rating);
  }
}

TEST_F(InternshipMarketTest, ApplicationsAreDecidedByResumeThenAttributesThenSchool) {
  struct Case {
    const char* why;
    const char* category;
    long long attrs, experience;
    bool offer;
  };
  // The job wants 智商 200 and 写作 180 and a resume of 140; the student's
  // attributes total 16 x attrs.
  const Case cases[] = {
      {"resume equal to the requirement, attributes far below", "双一流", 0, 110, true},
      {"attributes met, resume short, first-rate school", "一本", 200, 0, true},
      {"attributes met, resume short, second-rate school", "二本", 200, 0, false},
      {"one attribute short", "双一流", 179, 0, false},
  };
  const Value wanted = job("家教老师", {{"zhishang", 200}, {"xiezuo", 180}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    global->universitiy["category"] = c.category;
    set_all_attrs(c.attrs);
    record()["resume"]["scores"] = Value::array({c.experience});
    EXPECT_EQ(market->check_application_success(wanted), c.offer);
  }
  // An attribute the student lacks counts as 0.
  global->attrs.erase("xiezuo");
  global->attrs["zhishang"] = 999;
  // Without experience the score is 80, below the 140 wanted, so the decision falls to the
  // attributes. There the missing 写作 counts as 0 against 180, and the high 智商 cannot make up for
  // it.
  record()["resume"]["scores"] = Value::array();
  EXPECT_FALSE(market->check_application_success(wanted));
}

TEST_F(InternshipMarketTest, ThreeApplicationsAWeekAnsweredByMailInOrder) {
  // Attributes this high, with the fixture's first-rate school, turn all three applications into
  // offers.
  set_all_attrs(300);
  const Value& jobs = market->get_job_list();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(market->apply_for_job(jobs[i]));
  // Copies the whole record, to show that the refused fourth application changes nothing in it.
  const Value before = record();
  EXPECT_FALSE(market->apply_for_job(jobs[3]));
  EXPECT_EQ(record(), before);
  EXPECT_EQ(floats(), std::vector<std::string>{InternshipManager::APPLY_LIMIT_TIP});
  EXPECT_EQ(get_int(record()["applications"][0], "apply_week"), 33);

  global->current_week = 34;
  market->weekly_update();
  const Value& mails = record()["pending_emails"];
  ASSERT_EQ(mails.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(get_str(mails[i], "type"), "offer");
    EXPECT_EQ(get_str(mails[i], "company"), get_str(jobs[i], "company"));
    EXPECT_EQ(get_str(mails[i], "position"), get_str(jobs[i], "position"));
    EXPECT_EQ(get_str(mails[i]["job_data"], "id"), get_str(jobs[i], "id"));
    // The mail carries the week after current_week: 34 gives 35.
    EXPECT_EQ(get_int(mails[i], "week"), 35);
    // The default is true, so a mail without the is_read field would fail here instead of passing
    // as unread.
    EXPECT_FALSE(get_bool(mails[i], "is_read", true));
  }
  EXPECT_TRUE(record()["applications"].empty());
  EXPECT_EQ(get_int(record(), "weekly_apply_count"), 0);
  EXPECT_TRUE(get_bool(record(), "unlocked"));
  EXPECT_TRUE(market->apply_for_job(jobs[3]));  // a new week, a new allowance
}

TEST_F(InternshipMarketTest, RejectedApplicationsAreAnsweredToo) {
  // The resume scores 30 against 220 and 智商 is 0 against 260, so neither way to an offer is open.
  market->apply_for_job(job("基金经理", {{"zhishang", 260}}, 220));
  market->weekly_update();
  EXPECT_EQ(get_str(record()["pending_emails"][0], "type"), "reject");
  EXPECT_EQ(diary_titles(), (std::vector<std::string>{"投递简历", "申请未通过"}));
  EXPECT_EQ(global->diary.entries().back().detail, "基金经理有限公司 · 基金经理");
}

TEST_F(InternshipMarketTest, ThreeWeeksWithoutWorkEndTheJob) {
  hold(job("家教老师", {{"zhishang", 200}}));
  market->weekly_update();
  market->weekly_update();
  EXPECT_EQ(get_int(record(), "missed_work_weeks"), 2);
  // One work in the week is enough to bring the count of missed weeks from 2 back to 0. The update
  // must also clear this weekly count, or the next three weeks would not count as missed.
  record()["weekly_work_count"] = 1;
  market->weekly_update();
  EXPECT_EQ(get_int(record(), "missed_work_weeks"), 0);
  EXPECT_TRUE(market->has_job());

  // Set so that the dismissal has something to clear.
  record()["total_work_count"] = 4;
  for (int week = 0; week < 3; ++week) market->weekly_update();
  EXPECT_FALSE(market->has_job());
  EXPECT_EQ(get_int(record(), "total_work_count"), 0);
  EXPECT_EQ(get_int(record(), "missed_work_weeks"), 0);
  EXPECT_TRUE(get_bool(record(), "show_fired_popup"));

  // Without a job, weeks without work are not counted.
  market->weekly_update();
  EXPECT_EQ(get_int(record(), "missed_work_weeks"), 0);
  EXPECT_EQ(diary_titles(), (std::vector<std::string>{"开始实习", "被辞退"}));
}

TEST_F(InternshipMarketTest, TheWeeklyCycleRunsTheMarketAndShowsTheDismissal) {
  auto* calendar = game.install_time_manager(std::make_unique<TimeManager>(game));
  // The run flow is installed before the time system is initialised and the cycle runs, so the
  // cycle reaches the market's weekly update.
  install_run_flow(game);
  calendar->initialize_time_system();
  hold(job("家教老师", {{"zhishang", 200}}));
  // Two weeks are already missed, so the single cycle below is the third and ends the job.
  record()["missed_work_weeks"] = 2;
  // Sent so that the same cycle has a mail to produce: answering applications and dismissing the
  // student happen in one update.
  market->apply_for_job(market->get_job_list()[0]);
  calendar->perform_weekly_cycle();
  EXPECT_FALSE(market->has_job());
  EXPECT_EQ(record()["pending_emails"].size(), 1u);
  // The flag asks for the notice once and is cleared when that has been shown. The default of true
  // makes a missing flag fail.
  EXPECT_FALSE(get_bool(record(), "show_fired_popup", true));
  bool notice = false;
  // The cycle may show other texts as well, so the notice is looked for among all of them by its
  // opening words.
  for (const std::string& text : host.texts())
    notice |= text.starts_with("由于你连续3周未完成至少1次实习任务，已被公司辞退。");
  EXPECT_TRUE(notice);
}

TEST_F(InternshipMarketTest, WorkingWithoutAJobIsRefused) {
  // Kept to show that the refusal costs nothing: money, energy, mood and fatigue stay as they
  // were.
  const Value before = global->other_attrs;
  EXPECT_TRUE(market->do_internship().empty());
  EXPECT_EQ(floats(), std::vector<std::string>{InternshipManager::NO_JOB_TIP});
  EXPECT_EQ(global->other_attrs, before);
}

TEST_F(InternshipMarketTest, EachOutcomePaysAndTrainsTheTestedAttribute) {
  struct Case {
    const char* grade;
    double roll;  // the roll's success is 0.92 with these attributes
    long long gain_lo, gain_hi, fatigue_lo, fatigue_hi, loss_lo, loss_hi;
    const char* text;
  };
  // The rolls fall on both sides of 0.92: 0.0 and 0.5 succeed with different grades, and 0.99
  // fails. The pay is the same for all three; a worse grade trains less, tires more and costs more
  // mood.
  const Case cases[] = {
      {"好", 0.0, 8, 10, 6, 8, 4, 6, "你在实习中表现出色，得到了同事的认可。\n岗位：游戏前端"},
      {"中", 0.5, 5, 7, 7, 9, 5, 7, "你按部就班地完成了实习任务。\n岗位：游戏前端"},
      {"坏", 0.99, 4, 5, 9, 12, 7, 9, "你在实习中有些手忙脚乱，但还是撑了下来。\n岗位：游戏前端"},
  };
  Value held = job("游戏前端", {{"jisuanji", 250}, {"zhishang", 200}});
  // The job helper leaves this field blank; naming the attribute here decides which one is
  // trained.
  held["work_attr"] = "jisuanji";
  for (const Case& c : cases) {
    for (bool high : {false, true}) {
      SCOPED_TRACE(std::string(c.grade) + (high ? " high" : " low"));
      // Accepting the job again on each pass clears the weekly count, which is why it reads 1 at
      // the end of every pass.
      hold(held);
      global->attrs["jisuanji"] = 300;
      global->other_attrs = Value{{"money", 1000}, {"energy", 7}, {"health", 100}, {"feeling", 100},
                                  {"tired", 0},    {"is_sick", 0}};
      // Both numbers lie outside every range, so a draw comes out at the nearest end. For the best
      // grade, 1000 gives a gain of 10, a fatigue of 8 and a mood loss of 6: jisuanji rises to 310
      // and mood falls to 94.
      const long long end = high ? 1000 : -1000;
      script_work(c.roll, {end, end, end});
      const Value work = market->do_internship();
      const long long gain = high ? c.gain_hi : c.gain_lo, fatigue = high ? c.fatigue_hi : c.fatigue_lo,
                      loss = high ? c.loss_hi : c.loss_lo;
      EXPECT_EQ(get_str(work, "result"), c.grade);
      EXPECT_EQ(get_str(work, "text"), c.text);
      EXPECT_EQ(get(work, "changes"),
                (Value{{"money", 240}, {"tired", fatigue}, {"feeling", -loss}, {"jisuanji", gain}}));
      EXPECT_EQ(get_int(global->attrs, "jisuanji"), 300 + gain);
      EXPECT_EQ(res("money"), 1240);
      EXPECT_EQ(res("tired"), fatigue);
      EXPECT_EQ(res("feeling"), 100 - loss);
      EXPECT_EQ(res("energy"), 7);  // the office action spends the point, not the work
      EXPECT_EQ(get_int(record(), "weekly_work_count"), 1);
    }
  }
}

TEST_F(InternshipMarketTest, WithoutAWorkAttributeTheFirstHighestRequirementIsTrained) {
  hold(job("网页架构", {{"sheji", 200}, {"jisuanji", 200}}));
  global->attrs["sheji"] = 998;
  // The scripted gain of 5 lies below the best grade's range of 8 to 10, so 8 is used. The
  // attribute stops at 999 instead of 1006, while the reported change remains the full 8.
  script_work(0.0, {5, 6, 4});
  const Value work = market->do_internship();
  EXPECT_EQ(get_int(global->attrs, "sheji"), 999);  // kept within the bounds
  EXPECT_EQ(get_int(get(work, "changes"), "sheji"), 8);
  EXPECT_EQ(get_int(global->attrs, "jisuanji"), 0);
}

TEST_F(InternshipMarketTest, TenWorksAtOneJobAllowTheConversion) {
  Value first = job("家教老师", {{"zhishang", 1}});
  hold(first);
  // Nine works are one short of the ten needed, so there is no conversion and the ending name is
  // empty.
  for (int i = 0; i < 9; ++i) market->do_internship();
  EXPECT_FALSE(market->can_convert_to_fulltime());
  EXPECT_EQ(market->get_internship_ending_name(), "");

  hold(job("网店模特", {{"meili", 1}}));  // switching starts again from 0
  EXPECT_EQ(get_int(record(), "total_work_count"), 0);
  // These ten count from 0. The nine works at the first job do not carry over, and the ending is
  // that of the job now held.
  for (int i = 0; i < 10; ++i) market->do_internship();
  EXPECT_TRUE(market->can_convert_to_fulltime());
  EXPECT_EQ(market->get_internship_ending_name(), "网店模特结局");
  EXPECT_EQ(market->get_conversion_ending(), "网店模特结局");
}

TEST_F(InternshipMarketTest, ADamagedRecordIsStartedAfresh) {
  // A plain string stands where the record's object belongs. The service replaces it and logs the
  // error, and the application afterwards shows that the new record is usable.
  global->internship_data = "broken";
  EXPECT_FALSE(market->has_job());
  EXPECT_TRUE(market->apply_for_job(market->get_job_list()[0]));
  EXPECT_EQ(record()["applications"].size(), 1u);
  EXPECT_TRUE(log.has_error("实习数据格式错误，已重置"));
}

}  // namespace
}  // namespace veltrano
