#pragma once
// The experiences a student can put on the resume, gathered from what the
// run achieved: hosted activities, the student union, the achievement
// counters and the terms with a high grade point. A counter's text carries
// its count, so the same kind of experience can be added again once the
// count has grown.
#include <string>
#include <vector>

namespace veltrano {

class Global;

struct Experience {
  std::string text;
  long long score;
};

// The candidates in a fixed order, leaving out any whose text already
// stands on the resume.
std::vector<Experience> experience_candidates(const Global& global);

}  // namespace veltrano
