/*
 * Plays one review of a randomly picked course. The refusals come first, so a student without
 * action points or without a course left to review loses nothing. After that the grade sets how
 * much the course gains, while fatigue and mood loss are drawn regardless of it.
 */
#include "game/campus/course_review.h"

#include <fmt/printf.h>

#include <string>
#include <vector>

#include "game/academics/course_rules.h"
#include "game/academics/course_scores.h"
#include "game/campus/campus_context.h"
#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/state/global.h"

namespace veltrano {

void CourseReview::handle_review_event() {
  Global& global = ctx_.global();
  if (!ctx_.has_energy_for("复习")) return float_tip(ctx_.game, "行动点不足，请进入下周");
  CourseScores scores(global);
  const std::vector<std::string> courses = selected_courses(global);
  scores.list(courses);
  const std::vector<std::string> candidates = scores.review_candidates(courses);
  if (candidates.empty()) return float_tip(ctx_.game, "你对本学期课程已经掌握的很熟练了，无需复习");

  engine::Rng& rng = ctx_.game.rng();
  // The list is not empty here, so there is an index to pick.
  const std::string& course = candidates[rng.pick_index(candidates.size())];
  ctx_.spend_energy_for("复习");
  const std::string grade = global.calculate_event_result_with_state();
  const long long fatigue = rng.randi_range(5, 8);
  const long long mood_loss = rng.randi_range(3, 5);
  ctx_.change_resource("tired", fatigue);
  ctx_.change_resource("feeling", -mood_loss);
  // A better grade draws from a higher range: 中 gives 20 to 25, and any grade other than 好 or 中
  // gives 15 to 20.
  const long long gain = grade == "好" ? rng.randi_range(25, 35)
                         : grade == "中" ? rng.randi_range(20, 25)
                                         : rng.randi_range(15, 20);
  scores.raise(course, gain, CourseScores::REVIEW_CAP);
  ctx_.result_popup("复习：" + course, fmt::sprintf("复习了%s，对该课程学习程度提高了。", course), grade,
                    changes_of({{"tired", fatigue}, {"feeling", -mood_loss}}));
}

}  // namespace veltrano
