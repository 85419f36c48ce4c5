#pragma once
// The life a simulated student leads, drawn once at the start of its run, so
// that the runs of a simulation spread over the lives players lead: most go
// round everything the campus offers and take the first job they can get;
// some court a partner and let the career wait; some climb the student union
// and stay single; some bury themselves in study and take up deep research
// when the last life philosophy opens. Each player of the run reads it.
//
// The aimed lives end in endings that pay less than many others, and the
// best-paid ending a student qualifies for is the one it gets: so a student
// with an aim builds the attributes its ending asks for and keeps away from
// those that would open a better-paid one.
#include <string_view>

namespace veltrano {

namespace engine {
class Rng;
}

enum class PlayStyle { AllRounder, Romantic, Organiser, Scholar };

// Four in ten all-rounders, two in ten of each of the others.
PlayStyle draw_play_style(engine::Rng& rng);
std::string_view play_style_name(PlayStyle style);

// Whether the student looks for internships (the all-rounder only: a job's
// ending would take the place of the life the others aim at).
bool seeks_internships(PlayStyle style);
// Whether the student joins the union (its works build management).
bool joins_union(PlayStyle style);
// How well a course suits the style, from the attributes it raises and
// lowers (keys): above 0 it builds the aim, below 0 it works against it.
int course_appeal(PlayStyle style, std::string_view raised, std::string_view lowered);
// An attribute the style builds (key).
bool builds(PlayStyle style, std::string_view attribute);

}  // namespace veltrano
