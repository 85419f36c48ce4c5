#pragma once
// The fixed tables of the internship market: the 18 job templates every job
// offer starts from, the parts of the made-up company names, and the id of
// a job, derived from its position alone.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace veltrano {

struct JobRequirement {
  std::string_view attr;  // attribute key
  int value;
};

struct JobTemplate {
  std::string_view position;
  std::string_view ending;  // the ending a converted internship at this job leads to
  std::array<JobRequirement, 3> requirements;
  int salary_base;
  int resume_req;
};

extern const std::array<JobTemplate, 18> JOB_TEMPLATES;
extern const std::array<std::string_view, 34> COMPANY_PREFIXES;
inline constexpr std::string_view COMPANY_SUFFIX = "有限公司";
inline constexpr int INTERN_SALARY_MULTIPLIER = 2;

// The middle word that follows a prefix ("创来" -> "科技"), "" for most.
std::string_view company_middle(std::string_view prefix);

// 32-bit FNV-1a over the bytes of the text.
std::uint32_t fnv1a_32(std::string_view text);
// "job_" and a number 0..9999 from the position's hash. The same position
// always gives the same id, in every launch; the templates' ids are made
// distinct by probing upwards, in template order, past an id already taken.
std::string job_id(std::string_view position);

}  // namespace veltrano
