#pragma once
// The family screen `choose_family`: the three families with their mood and
// health caps and allowance. Clicking one whose cost the elite points cover
// sets it as a pending charge and goes on to the exam introduction; opening
// the screen forgets an earlier choice.
#include <string>
#include <vector>

#include "engine/ui_model.h"
#include "game/meta/elite_points.h"

namespace veltrano {

class Game;

struct FamilyPanel {
  std::string panel;  // "poor", "normal", "rich"
  std::string family;
  long long cost = 0;
  long long mood_cap = 100;
  long long health_cap = 100;
  long long money = 0;
  std::string desc;
};

class ChooseFamily : public engine::UiModel {
 public:
  static constexpr const char* NAME = "choose_family";
  static constexpr const char* BACK = "back";
  static constexpr const char* SHORT_TEXT = "精英点不足";

  explicit ChooseFamily(Game& game);

  std::string name() const override { return NAME; }
  // poor, normal, rich, back, jingyingdian
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;
  Value describe() const override;

  const std::vector<FamilyPanel>& panels() const { return panels_; }
  std::string counter_text() const;
  // Whether the elite points cover the family on top of the talent charge.
  bool affordable(const FamilyPanel& panel) const;

  void on_family_selected(const std::string& panel);
  void on_back_pressed();

 private:
  Value family_record(const std::string& family) const;

  Game& game_;
  EliteCounterLink counter_link_{game_, *this};
  std::vector<FamilyPanel> panels_;
};

}  // namespace veltrano
