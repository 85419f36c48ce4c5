#pragma once
// The popups of the campus organisations, by name: the union's office, the
// two club popups, the school-wide contest and quiz, and the three screens
// of a hosted campus event.
namespace veltrano {

class Game;

void register_organisations_models(Game& game);

}  // namespace veltrano
