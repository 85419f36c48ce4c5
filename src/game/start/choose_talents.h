#pragma once
// The talent screen `choose_talents`: three talents dealt by rarity, a
// redeal for one elite point, confirm on to the family screen and back to
// the appearance editor. Coming back shows the talents already confirmed or
// dealt, so going back and forth never deals anew for free.
#include <string>
#include <vector>

#include "engine/ui_model.h"
#include "game/meta/elite_points.h"

namespace veltrano {

class Game;

struct TalentCard {
  std::string name;
  std::string text;   // "name：hint"
  std::string hint;
  std::string frame;  // picture of the rarity frame
};

class ChooseTalents : public engine::UiModel {
 public:
  static constexpr const char* NAME = "choose_talents";
  static constexpr const char* REDEAL = "redeal";
  static constexpr const char* CONFIRM = "confirm";
  static constexpr const char* BACK = "back";
  static constexpr const char* SHORT_TEXT = "精英点不足";

  explicit ChooseTalents(Game& game);

  std::string name() const override { return NAME; }
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;
  Value describe() const override;

  // At most three; a slot without a talent has no card.
  std::vector<TalentCard> cards() const;
  std::string counter_text() const;

  void on_redeal_pressed();
  void on_confirm_pressed();
  void on_back_pressed();

 private:
  void deal();

  Game& game_;
  EliteCounterLink counter_link_{game_, *this};
};

}  // namespace veltrano
