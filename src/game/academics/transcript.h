#pragma once
// The transcript of a run: one entry per finished term in
// Global.transcript_history, the grade-point rule every screen shares, and
// the totals the ending screen reports.
#include <string>
#include <vector>

#include "engine/value.h"
#include "game/state/run_series.h"

namespace veltrano {

class Game;
class Global;

namespace transcript {

inline constexpr int PASS_SCORE = 60;
// Credits of a course the catalogue says nothing about.
inline constexpr long long DEFAULT_CREDIT = 2;

// The grade point of an average (or a single score): 90 and above 4.0,
// 80 3.0, 70 2.0, 60 1.0, below 60 0.0.
double gpa_of(double average);

// The course's `credits`, else its `credit`, else DEFAULT_CREDIT (also
// without a catalogue).
long long course_credit(const Game& game, const std::string& course_name);

// The term's estimated score of a course as a whole number, 0 when missing.
long long estimated_score(const Global& global, const std::string& course_name);

// Appends this term's entry: the term's name, each selected course with its
// score and credit, and the term's grade point. A term whose courses were
// chosen is always recorded, even if no class was attended (its scores then
// count as 0), so a skipped term cannot flatter the final grade point. Each
// score below PASS_SCORE adds one failed course. A term without courses
// records nothing.
void record_current_semester_transcript(Game& game);

// What the whole transcript adds up to.
struct Totals {
  int courses = 0;      // course entries over all terms
  int passed = 0;       // of which scored PASS_SCORE or more
  double gpa = 0.0;     // the rule applied to the mean score; 0.0 with no entries
};
Totals totals(const Value& history);

// The grade point of every recorded term, in order.
std::vector<TermGpa> term_gpas(const Value& history);
// The run's chart as the transcript and the weekly series have it now.
RunPicture run_picture(const Global& global);

}  // namespace transcript
}  // namespace veltrano
