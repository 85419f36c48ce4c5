/*
 * Carries an internship from offer to dismissal or conversion. A job is one Value that is copied
 * along: from the generated list into an application, from there into a mail, and through
 * accept_offer into the current job. The methods share their state through the keys of the record
 * that record() returns, not through members; current_jobs_ is just a cache of the offers. Rules
 * that depend on the week rely on weekly_update, which decides the queued applications, checks
 * attendance and then resets the counters.
 */
#include "game/career/internship_manager.h"

#include <fmt/printf.h>

#include <algorithm>

#include "game/academics/class_attribute_change.h"
#include "game/career/job_templates.h"
#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/state/attribute_keys.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

struct Range {
  long long lo, hi;
};

// What one work gives, by outcome: skill gain (before the bonus), fatigue
// and mood loss, and the text.
struct WorkAmounts {
  int code;
  std::string_view grade;
  Range gain, fatigue, mood_loss;
  const char* text;
};
// The row for code 0 has to stay last, because work_for falls back on index 2 for codes it does
// not find.
constexpr WorkAmounts WORK[] = {
    {2, "好", {5, 7}, {6, 8}, {4, 6}, "你在实习中表现出色，得到了同事的认可。\n岗位：%s"},
    {1, "中", {2, 4}, {7, 9}, {5, 7}, "你按部就班地完成了实习任务。\n岗位：%s"},
    {0, "坏", {1, 2}, {9, 12}, {7, 9}, "你在实习中有些手忙脚乱，但还是撑了下来。\n岗位：%s"},
};
// Added to the drawn gain whatever the outcome, so the worst row still yields 4 to 5 points and
// the best 8 to 10.
constexpr long long WORK_GAIN_BONUS = 3;

struct RatingStep {
  long long from;
  const char* rating;
};
// Must stay in descending order, since the first threshold reached decides: 185 misses 220 and
// stops at 180, an A.
constexpr RatingStep RATINGS[] = {{220, "S"}, {180, "A"}, {140, "B"}, {100, "C"}};

// One resume point per 20 attribute points, rounded down: a total of 650 gives 32. The cap of 50
// is reached at a total of 1000.
constexpr int ATTRIBUTE_POINTS_DIVISOR = 20;
constexpr long long MAX_ATTRIBUTE_POINTS = 50;

// Any code other than 2 or 1 counts as a failure.
const WorkAmounts& work_for(int code) {
  for (const WorkAmounts& w : WORK)
    if (w.code == code) return w;
  return WORK[2];
}

long long draw(Game& game, Range r) { return game.rng().randi_range(r.lo, r.hi); }

// The key of the highest requirement; the earlier one on equal values.
std::string highest_requirement(const Value& requirements) {
  std::string best;
  long long best_value = 0;
  if (!requirements.is_object()) return best;
  for (const auto& [key, value] : requirements.items()) {
    // The empty test lets the first key in whatever its value, so requirements of 0 still produce
    // a key. The strict comparison keeps the earlier key on a tie.
    if (best.empty() || to_int(value) > best_value) {
      best = key;
      best_value = to_int(value);
    }
  }
  return best;
}

// A job the game can show and decide: an object with its position and its
// requirements. Anything less is logged; readers then use their defaults.
bool job_is_complete(const Value& job) {
  return job.is_object() && !get_str(job, "position").empty() && get(job, "requirements").is_object() &&
         !get_str(job, "id").empty();
}

// "公司 · 岗位" of a job, for the run's diary.
std::string job_title(const Value& job) {
  return fmt::sprintf("%s · %s", get_str(job, "company", "未知公司"), get_str(job, "position", "未知岗位"));
}

}  // namespace

InternshipManager::InternshipManager(Game& game) : game_(game) {}

// Although const, this can write: a record that is not an object is replaced by a fresh one, which
// also drops the current job and pending applications. The pointer leads into Global, so callers
// change the run's data directly.
Value* InternshipManager::record() const {
  Global* global = game_.global();
  if (!global) return nullptr;
  if (!global->internship_data.is_object()) {
    game_.log().error("实习数据格式错误，已重置");
    global->internship_data = Global::new_internship_data();
  }
  return &global->internship_data.edit();
}

Value& InternshipManager::list_in(Value& rec, const char* key) const {
  // A value of another type is replaced as well, so callers can append without checking first.
  if (!rec[key].is_array()) rec[key] = Value::array();
  return rec[key];
}

// --- the job list ----------------------------------------------------------------

const Value& InternshipManager::get_job_list() {
  // An empty cache is the sign that nothing was loaded yet; later calls return the same list
  // without reading the record again.
  if (current_jobs_.empty()) load_or_generate_jobs();
  return current_jobs_;
}

void InternshipManager::load_or_generate_jobs() {
  if (Value* rec = record()) {
    for (const Value& job : get(*rec, "generated_jobs")) {
      if (job_is_complete(job)) current_jobs_.push_back(job);
      else game_.log().errorf("实习岗位数据不完整，已跳过: %s", job.dump());
    }
  }
  // Reached with an empty list when there is no record, when it holds no jobs, or when all of them
  // were skipped as incomplete. One usable job is enough to prevent a new generation.
  if (current_jobs_.empty()) generate_daily_jobs();
}

void InternshipManager::generate_daily_jobs() {
  current_jobs_ = Value::array();
  // The draws come from the game's generator in a fixed order per job: company, salary,
  // requirements. Adding or moving a draw shifts the results of those that follow.
  engine::Rng& rng = game_.rng();
  for (const JobTemplate& t : JOB_TEMPLATES) {
    Value job = Value::object();
    job["position"] = t.position;
    job["ending"] = t.ending;
    job["salary_base"] = t.salary_base;
    job["resume_req"] = t.resume_req;
    job["id"] = job_id(t.position);
    job["company"] = generate_company_name();
    // The cast cuts the fraction before the doubling, so salaries are even: a base of 130 with a
    // factor of 1.05 gives 136.5, then 136, then 272.
    const long long salary = static_cast<long long>(t.salary_base * rng.randf_range(0.9, 1.1)) * INTERN_SALARY_MULTIPLIER;
    job["salary"] = salary;
    Value requirements = Value::object();
    for (const JobRequirement& r : t.requirements)
      requirements[std::string(r.attr)] = static_cast<long long>(r.value * rng.randf_range(0.95, 1.05));
    // Has to come before the next line, which moves the requirements away.
    job["work_attr"] = highest_requirement(requirements);
    job["requirements"] = std::move(requirements);
    const int tier = salary >= 180 ? 1 : salary >= 140 ? 2 : 3;
    job["school_tier"] = tier;
    job["school_req_text"] = tier == 1 ? "一本及以上" : tier == 2 ? "二本及以上" : "三本及以上";
    current_jobs_.push_back(std::move(job));
  }
  if (Value* rec = record()) (*rec)["generated_jobs"] = current_jobs_;
}

std::string InternshipManager::generate_company_name() {
  const std::string_view prefix = COMPANY_PREFIXES[game_.rng().pick_index(COMPANY_PREFIXES.size())];
  return std::string(prefix) + std::string(company_middle(prefix)) + std::string(COMPANY_SUFFIX);
}

// --- the resume ------------------------------------------------------------------

InternshipManager::SchoolStanding InternshipManager::school_standing(const std::string& category) {
  // The best tier is tested first, and a category that matches nothing, including an empty one,
  // falls to tier 3 with 10 points.
  if (category.find("双一流") != std::string::npos || category.find("一本") != std::string::npos) return {1, 30};
  if (category.find("二本") != std::string::npos) return {2, 20};
  return {3, 10};
}

// Adds three parts: the scores stored on the resume, the capped attribute points and the school's
// points. With 60 from experiences, an attribute total of 650 and a 二本 school this is 60 + 32 + 20
// = 112, rated C.
long long InternshipManager::get_resume_score_numeric() const {
  const Global* global = game_.global();
  if (!global) return 0;
  long long experience = 0;
  for (const Value& score : get(get(global->internship_data, "resume"), "scores")) experience += to_int(score);
  long long total = 0;
  for (const AttrName& a : ALL_ATTRS) total += get_int(global->attrs, a.key, 0);
  const long long attributes = std::min(MAX_ATTRIBUTE_POINTS, total / ATTRIBUTE_POINTS_DIVISOR);
  return experience + attributes + school_standing(get_str(global->universitiy, "category")).score;
}

std::string InternshipManager::calculate_resume_rating() const {
  const long long score = get_resume_score_numeric();
  for (const RatingStep& step : RATINGS)
    if (score >= step.from) return step.rating;
  return "D";
}

// --- applications ----------------------------------------------------------------

bool InternshipManager::apply_for_job(const Value& job_data) {
  Value* rec = record();
  if (!rec) return false;
  // The limit is tested before anything is stored, so a refused application leaves the record and
  // the diary unchanged.
  if (get_int(*rec, "weekly_apply_count", 0) >= WEEKLY_APPLY_LIMIT) {
    float_tip(game_, APPLY_LIMIT_TIP);
    return false;
  }
  // The application is a full copy of the job, so its later decision does not depend on the offer
  // list.
  Value application = job_data;
  application["apply_week"] = game_.global()->current_week;
  list_in(*rec, "applications").push_back(std::move(application));
  (*rec)["weekly_apply_count"] = get_int(*rec, "weekly_apply_count", 0) + 1;
  note_in_diary(game_, DiaryKind::Career, "投递简历", job_title(job_data));
  return true;
}

bool InternshipManager::check_application_success(const Value& job) const {
  const Global* global = game_.global();
  if (!global) return false;
  const long long resume_req = get_int(job, "resume_req", 0);
  // A strong enough resume wins outright, skipping both the attribute and the school checks. A
  // requirement of 0 or a missing one switches this shortcut off.
  if (resume_req > 0 && get_resume_score_numeric() >= resume_req) return true;
  const Value& requirements = get(job, "requirements");
  if (requirements.is_object())
    for (const auto& [key, value] : requirements.items())
      if (to_int(value) > get_int(global->attrs, key, 0)) return false;
  const int tier = school_standing(get_str(global->universitiy, "category")).tier;
  // Lower tiers are better: a tier 2 student passes for a job of tier 2 or 3 but not for tier 1. A
  // job without a tier is treated as the strictest.
  return tier <= get_int(job, "school_tier", 1);
}

void InternshipManager::process_applications() {
  Value* rec = record();
  if (!rec) return;
  // Taken as a copy, so the loop holds no reference into the applications list while the mailbox
  // is looked up, and possibly created, in the same record.
  const Value applications = list_in(*rec, "applications");
  Value& mailbox = list_in(*rec, "pending_emails");
  const int week = game_.global()->current_week;
  for (const Value& application : applications) {
    // An incomplete application is logged but still decided, so it gets its mail like the others
    // and does not stay in the queue.
    if (!job_is_complete(application)) game_.log().errorf("实习申请数据不完整: %s", application.dump());
    const bool offered = check_application_success(application);
    note_in_diary(game_, DiaryKind::Career, offered ? "收到录用通知" : "申请未通过", job_title(application));
    mailbox.push_back(Value{{"type", offered ? "offer" : "reject"},
                            {"company", get_str(application, "company")},
                            {"position", get_str(application, "position")},
                            {"job_data", application},
                            {"week", week + 1},
                            {"is_read", false}});
  }
  (*rec)["applications"] = Value::array();
}

void InternshipManager::weekly_update() {
  Value* rec = record();
  if (!rec) return;
  if (is_unlocked()) (*rec)["unlocked"] = true;
  process_applications();
  // Must run before the counters are reset, or a week that was worked would count as missed.
  check_work_requirements();
  (*rec)["weekly_work_count"] = 0;
  (*rec)["weekly_apply_count"] = 0;
}

void InternshipManager::check_work_requirements() {
  Value* rec = record();
  if (!rec || !has_job()) return;
  if (get_int(*rec, "weekly_work_count", 0) >= WEEKLY_WORK_REQUIRED) {
    (*rec)["missed_work_weeks"] = 0;
    return;
  }
  // Counts missed weeks in a row, as one worked week sets it back to 0 above. The third miss
  // reaches the limit and ends the job.
  const long long missed = get_int(*rec, "missed_work_weeks", 0) + 1;
  (*rec)["missed_work_weeks"] = missed;
  if (missed >= MISSED_WEEKS_TO_FIRE) fire();
}

// The weekly cycle shows the notice and clears the flag.
void InternshipManager::fire() {
  // Dereferenced without a test because check_work_requirements, the caller, has already obtained
  // the record and found a job.
  Value& rec = *record();
  // The diary entry reads the company and position from the current job, so it has to come before
  // the job is cleared.
  note_in_diary(game_, DiaryKind::Career, "被辞退", job_title(rec["current_job"]));
  rec["current_job"] = Value::object();
  rec["weekly_work_count"] = 0;
  rec["total_work_count"] = 0;
  rec["missed_work_weeks"] = 0;
  rec["show_fired_popup"] = true;
}

// --- the job ---------------------------------------------------------------------

Value InternshipManager::do_internship() {
  Global* global = game_.global();
  if (!global || !has_job()) {
    float_tip(game_, NO_JOB_TIP);
    return Value::object();
  }
  Value& rec = *record();
  // A copy, so the job's values stay put while the record's counters are written below.
  const Value job = rec["current_job"];
  if (!job_is_complete(job)) game_.log().errorf("当前实习岗位数据不完整: %s", job.dump());
  std::string attr = get_str(job, "work_attr");
  // A job stored without its work attribute falls back on its highest requirement, the same rule
  // generation uses.
  if (attr.empty()) attr = highest_requirement(get(job, "requirements"));
  // The difficulty is the job's own requirement for the trained attribute, or 0 when it has none.
  const int difficulty = static_cast<int>(get_int(get(job, "requirements"), attr, 0));
  // Decided before pay, skill, fatigue and mood are applied, so this work's own effects cannot
  // influence its outcome.
  const int code = global->calculate_event_result_with_state(attr, difficulty);
  const WorkAmounts& work = work_for(code);

  const long long salary = get_int(job, "salary", 0);
  // Pay does not depend on the outcome; a poor result costs skill, fatigue and mood instead.
  global->set_other_attr("money", global->other_int("money", 0) + salary);
  rec["total_work_count"] = get_int(rec, "total_work_count", 0) + 1;
  rec["weekly_work_count"] = get_int(rec, "weekly_work_count", 0) + 1;

  const long long gain = draw(game_, work.gain) + WORK_GAIN_BONUS;
  const long long fatigue = draw(game_, work.fatigue);
  const long long mood_loss = draw(game_, work.mood_loss);
  if (!attr.empty()) add_to_attribute(game_, attr, gain);
  global->set_other_attr("tired", global->other_int("tired", 0) + fatigue);
  global->set_other_attr("feeling", global->other_int("feeling", 0) - mood_loss);

  // Reports the amounts as drawn, with the mood loss negated: draws of 6, 7 and 5 show as skill
  // +9, tired +7 and feeling -5.
  Value changes{{"money", salary}, {"tired", fatigue}, {"feeling", -mood_loss}};
  if (!attr.empty()) changes[attr] = gain;
  return Value{{"text", fmt::sprintf(work.text, get_str(job, "position"))},
               {"result", std::string(work.grade)},
               {"changes", std::move(changes)}};
}

void InternshipManager::accept_offer(const Value& job_data) {
  Value* rec = record();
  if (!rec) return;
  // Accepting replaces a job already held, and the zeroed total means that progress towards a
  // full-time position starts over.
  note_in_diary(game_, DiaryKind::Career, "开始实习", job_title(job_data));
  (*rec)["current_job"] = job_data;
  (*rec)["total_work_count"] = 0;
  (*rec)["weekly_work_count"] = 0;
  (*rec)["missed_work_weeks"] = 0;
}

bool InternshipManager::has_job() const {
  const Global* global = game_.global();
  return global && global->has_job();
}

bool InternshipManager::is_unlocked() const {
  const Global* global = game_.global();
  return global && global->current_week >= UNLOCK_WEEK;
}

bool InternshipManager::can_convert_to_fulltime() const {
  const Global* global = game_.global();
  // has_job is false without Global, so the pointer is read only when it exists; the order of the
  // two tests matters.
  return has_job() && get_int(global->internship_data, "total_work_count", 0) >= WORKS_TO_CONVERT;
}

std::string InternshipManager::get_internship_ending_name() const {
  if (!can_convert_to_fulltime()) return "";
  return get_str(get(game_.global()->internship_data, "current_job"), "ending");
}

}  // namespace veltrano
