/*
 * Checks the resume app: its header lines, the experiences that the run makes available, and
 * adding or removing them. Candidates are worked out from the global state, offered in a popup,
 * and stored in the resume as two lists, activities and scores. The same index in both lists
 * belongs to the same experience, so each change has to keep them in step. The stored scores then
 * feed the market's resume score.
 */
#include "game/career/computer_resume.h"

#include <gtest/gtest.h>

#include "game/career/career_test_game.h"
#include "game/career/experience_candidates.h"
#include "game/career/experience_popup.h"

namespace veltrano {
namespace {

class ComputerResumeTest : public ::testing::Test, public testing::CareerTestGame {
 protected:
  std::shared_ptr<ComputerResume> open_resume() {
    auto resume = std::make_shared<ComputerResume>(game);
    host.open_popup(resume);
    return resume;
  }
  // Reduces each candidate to its text and score, in the order offered, so that one comparison
  // covers all three.
  std::vector<std::pair<std::string, long long>> candidates() {
    std::vector<std::pair<std::string, long long>> out;
    for (const Experience& e : experience_candidates(*global)) out.emplace_back(e.text, e.score);
    return out;
  }
};

TEST_F(ComputerResumeTest, ShowsNameSchoolAndRating) {
  global->player_name = "林晓";
  auto resume = open_resume();
  EXPECT_EQ(resume->name_line(), "姓名: 林晓");
  EXPECT_EQ(resume->school_line(), "学校: 澜川大学");
  // With all attributes at 0 and no experience, the school alone gives 30 points, which rates a D.
  EXPECT_EQ(resume->rating_line(), "简历评分: D");
  EXPECT_EQ(get_str(resume->describe(), "text"), ComputerResume::EMPTY_TEXT);
}

TEST_F(ComputerResumeTest, ExperiencesComeFromWhatTheRunAchieved) {
  global->hosted_activities_history = Value{Value{{"scale", "社会"}, {"type", "音乐会"}, {"rank", "A"}},
                                            Value{{"scale", "学院"}, {"type", "讲座"}, {"rank", "D"}}};
  global->student_union_data["joined"] = true;
  global->student_union_data["position"] = 2;
  global->student_union_data["hosted_activities_count"] = 4;  // ignored: the hosted history is not empty
  global->achievement_counters["part_time_job_count"] = 20;
  // Scholarships are worth 20 points each: 2 give 40 here, and 3 give 60 further down.
  global->achievement_counters["scholarship_count"] = 2;
  global->achievement_counters["charity_count"] = 3;
  // The average of 3.6 earns an entry and 3.4 does not, so one semester of the two appears among
  // the candidates.
  global->transcript_history = Value{Value{{"semester", "大一上"}, {"gpa", 3.6}}, Value{{"semester", "大一下"}, {"gpa", 3.4}}};
  using P = std::pair<std::string, long long>;
  EXPECT_EQ(candidates(), (std::vector<P>{{"策划举办社会级音乐会活动(评级A)", 55},
                                          {"策划举办学院级讲座活动(评级D)", 10},
                                          {"曾任: 学生会部长", 30},
                                          {"完成兼职工作 20 次", 30},
                                          {"获得校级奖学金 2 次", 40},
                                          {"热心公益，参与志愿服务 3 次", 6},
                                          {"学期绩点优异 (大一上)", 25}}));

  // Without a hosted history the union's own count stands in; a text already
  // on the resume is not offered again, but a grown count is.
  global->hosted_activities_history = Value::array();
  global->student_union_data = Value{{"kicked_out", true}, {"position", 9}, {"hosted_activities_count", 12}};
  global->achievement_counters = Value{{"scholarship_count", 3}};
  global->transcript_history = Value::array();
  // Candidates are matched with the resume by their whole text. The count has grown to 3, so its
  // text differs from the stored "2 次" and is offered again, now for 60 points.
  record()["resume"]["activities"] = Value{"获得校级奖学金 2 次", "曾任: 学生会主席"};
  EXPECT_EQ(candidates(), (std::vector<P>{{"组织策划校园活动 12 次", 50}, {"获得校级奖学金 3 次", 60}}));
}

TEST_F(ComputerResumeTest, AddingAnExperienceKeepsItsScoreAndSaves) {
  global->achievement_counters["scholarship_count"] = 2;
  auto resume = open_resume();
  resume->press("add");
  auto popup = popups<ExperiencePopup>("experience_popup").back();
  ASSERT_EQ(popup->experiences().size(), 1u);
  popup->press("pick:0");
  EXPECT_TRUE(popup->is_closed());
  EXPECT_EQ(resume->activities(), std::vector<std::string>{"获得校级奖学金 2 次"});
  EXPECT_EQ(record()["resume"]["scores"], Value{40});
  // 40 points from the scholarships and 30 from the 双一流 school; the attributes are all 0 and add
  // nothing.
  EXPECT_EQ(market->get_resume_score_numeric(), 40 + 30);

  // The one available experience is now on the resume, so the second popup has nothing to offer,
  // and closing it adds nothing.
  resume->press("add");
  auto empty = popups<ExperiencePopup>("experience_popup").back();
  EXPECT_EQ(get_str(empty->describe(), "text"), ExperiencePopup::EMPTY_TEXT);
  empty->press("close");
  EXPECT_EQ(resume->activities().size(), 1u);
}

TEST_F(ComputerResumeTest, FiveExperiencesHideTheAddButtonUntilOneIsRemoved) {
  record()["resume"]["activities"] = Value{"一", "二", "三", "四", "五"};
  record()["resume"]["scores"] = Value{1, 2, 3, 4, 5};
  auto resume = open_resume();
  EXPECT_FALSE(resume->add_visible());
  // The press is handled even though the button is hidden: it gives the tip that the resume is
  // full and opens no popup.
  resume->press("add");
  EXPECT_TRUE(popups("experience_popup").empty());

  // Index 1 is the second entry. It has to leave both lists, or the scores 3, 4 and 5 would slide
  // onto the wrong experiences.
  resume->press("delete:1");
  EXPECT_TRUE(resume->add_visible());
  EXPECT_EQ(record()["resume"]["activities"], (Value{"一", "三", "四", "五"}));
  EXPECT_EQ(record()["resume"]["scores"], (Value{1, 3, 4, 5}));
  EXPECT_EQ(floats(), (std::vector<std::string>{ComputerResume::FULL_TIP, ComputerResume::REMOVED_TIP}));
  // Four entries remain, at indices 0 to 3, so index 4 names nothing and the press is refused.
  EXPECT_FALSE(resume->press("delete:4"));
}

TEST_F(ComputerResumeTest, ExperiencesWithoutScoresCanStillBeRemoved) {
  // A record with activities but no scores list. Removing must cope with the missing list, and the
  // next addition must create it.
  record()["resume"] = Value{{"activities", Value{"旧经历"}}, {"rating", "C"}};
  auto resume = open_resume();
  resume->on_delete_pressed(0);
  EXPECT_TRUE(resume->activities().empty());
  resume->add_experience("新经历", 12);
  EXPECT_EQ(record()["resume"]["scores"], Value{12});
}

}  // namespace
}  // namespace veltrano
