/*
 * Registers a factory under the NAME of each start screen, so that a screen's model is built from
 * the game when its factory runs, not at registration.
 */
#include "game/start/start_models.h"

#include "game/core/game.h"
#include "game/start/appearance_editor.h"
#include "game/start/choose_family.h"
#include "game/start/choose_talents.h"
#include "game/start/entrance_exam.h"
#include "game/start/exam_intro.h"
#include "game/start/main_menu.h"
#include "game/start/privacy_gate.h"

namespace veltrano {

namespace {
// Model must have a static NAME and a constructor taking Game&.
template <typename Model>
void add_screen(Game& game) {
  game.screens().add(Model::NAME, [](Game& g) { return std::make_unique<Model>(g); });
}
}  // namespace

void register_start_models(Game& game) {
  add_screen<PrivacyGate>(game);
  add_screen<MainMenu>(game);
  add_screen<AppearanceEditor>(game);
  add_screen<ChooseTalents>(game);
  add_screen<ChooseFamily>(game);
  add_screen<ExamIntro>(game);
  add_screen<EntranceExam>(game);
}

}  // namespace veltrano
