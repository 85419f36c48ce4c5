#pragma once
// The top-up popup behind the "+" of action points, money and reputation:
// one elite point buys a fixed amount of the resource, three times per run
// for each of the three.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui_model.h"

namespace veltrano {

class Game;

class AttributePopup : public engine::PopupModel {
 public:
  static constexpr const char* NAME = "attribute_popup";
  static constexpr const char* ELITE_POINTS_POPUP = "elite_points_popup";
  static constexpr int COST = 1;
  static constexpr int MAX_COUNT = 3;

  struct TopUp {
    const char* type;
    const char* title;
    const char* description;
    long long gain;
  };
  // The row of the type; any other type counts as energy.
  static const TopUp& top_up(const std::string& type);

  // type: "energy", "money" or "reputation".
  AttributePopup(Game& game, const std::string& type);

  std::string name() const override { return NAME; }
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;  // "get", "close"
  Value describe() const override;
  // The get button greyed out once the run's top-ups are used up.
  std::vector<engine::ShownControl> shown_controls() const override;

  void update_display();
  void on_get_pressed();

  const TopUp& entry() const { return top_up_; }
  const std::string& get_label() const { return get_label_; }
  bool get_enabled() const { return get_enabled_; }
  const std::string& cost_line() const { return cost_line_; }
  const std::string& count_line() const { return count_line_; }
  // Hidden while the elite-point popup it opened is on screen.
  bool hidden() const { return hidden_; }

 private:
  long long purchases() const;
  void ask_for_elite_points();

  Game& game_;
  const TopUp& top_up_;
  std::string get_label_, cost_line_, count_line_;
  bool get_enabled_ = true;
  bool hidden_ = false;
  // A purchase is taken once per frame, however fast the button is tapped.
  bool pressed_this_frame_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace veltrano
