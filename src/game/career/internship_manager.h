#pragma once
// The internship market: from the third year the student applies for jobs
// from a fixed list of generated offers, up to three times a week; the
// applications are decided at the next week's update and answered by mail;
// an accepted offer becomes the current job, worked at the office building
// at least once a week on pain of dismissal. Ten works at one job let the
// internship become a full-time job at graduation.
//
// Everything that must survive lives in Global.internship_data; the service
// itself keeps only the job list, which stays the same for its whole life.
#include "engine/value.h"
#include "game/career/internship_work.h"

#include <string>

namespace veltrano {

class Game;

class InternshipManager : public InternshipWork {
 public:
  static constexpr int UNLOCK_WEEK = 33;  // the first week of the third year
  static constexpr long long WEEKLY_APPLY_LIMIT = 3;
  static constexpr long long WEEKLY_WORK_REQUIRED = 1;
  static constexpr long long MISSED_WEEKS_TO_FIRE = 3;
  static constexpr long long WORKS_TO_CONVERT = 10;
  static constexpr const char* APPLY_LIMIT_TIP = "本周投递次数已达上限 (3次)";
  static constexpr const char* NO_JOB_TIP = "你当前没有工作，请通过电脑投递简历寻找工作。";

  struct SchoolStanding {
    int tier;    // 1 best .. 3
    int score;   // what the school adds to the resume score
  };

  explicit InternshipManager(Game& game);

  // The offers: the list the run's record holds when this service first
  // needs one, else a newly generated list.
  const Value& get_job_list();
  // One job per template, each with a generated company, varied salary and
  // varied requirements; stored also as the record's `generated_jobs`.
  void generate_daily_jobs();
  std::string generate_company_name();

  static SchoolStanding school_standing(const std::string& university_category);
  long long get_resume_score_numeric() const;
  // "S" from 220, "A" from 180, "B" from 140, "C" from 100, else "D".
  std::string calculate_resume_rating() const;

  // Records an application for next week's decision; false (with the limit
  // tip) once three were made this week.
  bool apply_for_job(const Value& job_data);
  // Once per week, after the week number advanced: decisions by mail, the
  // work requirement, and the weekly counters back to 0.
  void weekly_update();
  void process_applications();
  bool check_application_success(const Value& job) const;
  void check_work_requirements();

  // One work at the current job: pay, skill, fatigue and mood. Returns
  // {text, result, changes}, or an empty dictionary without a job. Spends
  // no action point; the office action does.
  Value do_internship() override;
  // The offer's application becomes the current job, with its counts at 0.
  void accept_offer(const Value& job_data);

  bool has_job() const;
  bool is_unlocked() const;
  bool can_convert_to_fulltime() const;
  // The ending of the current job once it can be converted, else "".
  std::string get_internship_ending_name() const;
  std::string get_conversion_ending() const { return get_internship_ending_name(); }

 private:
  // The run's record, repaired where a damaged save left a wrong type; null
  // without Global.
  Value* record() const;
  // A list of the record, created empty when it is missing.
  Value& list_in(Value& rec, const char* key) const;
  void load_or_generate_jobs();
  void fire();

  Game& game_;
  Value current_jobs_ = Value::array();
};

}  // namespace veltrano
