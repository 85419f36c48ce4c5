/*
 * Registers factories by name, so each model is built when its factory is called rather than here.
 */
#include "game/academics/academics_models.h"

#include "game/academics/course_details.h"
#include "game/academics/have_class_screen.h"
#include "game/academics/term_summary.h"
#include "game/core/game.h"

namespace veltrano {

void register_academics_models(Game& game) {
  game.screens().add_popup(HaveClass::NAME, [](Game& g, const Value& args) {
    // Without a text under "mode", the popup is built with CLASS_MODE.
    return std::make_shared<HaveClass>(g, get_str(args, "mode", HaveClass::CLASS_MODE));
  });
  game.screens().add_popup(CourseDetails::NAME,
                           [](Game& g, const Value&) { return std::make_shared<CourseDetails>(g); });
  game.screens().add(TermSummary::NAME, [](Game& g) { return std::make_unique<TermSummary>(g); });
}

}  // namespace veltrano
