#pragma once
// The appearance editor `diy_face`, the first screen of a new run: a name,
// the rolled attributes (reroll at will) and, on the second tab, sex, face
// and clothes from the portrait parts. Coming back from the talent screen
// shows everything as it was left.
#include <string>
#include <vector>

#include "engine/ui_model.h"

namespace veltrano {

class Game;

// One selector row: the part, its label and the number it shows (index + 1).
struct OutfitRow {
  std::string part;
  std::string label;
  long long number = 1;
};

class AppearanceEditor : public engine::UiModel {
 public:
  static constexpr const char* NAME = "diy_face";
  static constexpr const char* ATTR_TAB = "attr";
  static constexpr const char* FACE_TAB = "face";
  static constexpr const char* RANDOM_NAME = "random_name";
  static constexpr const char* CHANGE_ATTR = "change_attr";
  static constexpr const char* CHANGE_FACE = "change_face";
  static constexpr const char* RANDOM = "random";
  static constexpr const char* CONFIRM = "confirm";
  static constexpr const char* SEX = "sex_selected";
  static constexpr const char* RECORDED = "已记录";
  static constexpr const char* EMPTY_NAME_TEXT = "请填写姓名";
  // Longer input is cut to this many characters.
  static constexpr std::size_t MAX_NAME_LENGTH = 12;
  static constexpr const char* LEFT = "_left";
  static constexpr const char* RIGHT = "_right";

  explicit AppearanceEditor(Game& game);

  std::string name() const override { return NAME; }
  // Both tabs: random_name, the other tab's button, random, confirm. The
  // appearance tab adds sex_selected and "<part>_left" / "<part>_right".
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;
  Value describe() const override;

  const std::string& tab() const { return diy_type_; }
  const std::string& player_name() const;
  const std::string& sex() const;
  const Value& outfits() const;
  const Value& attributes() const;
  // In the order 发型, 眼睛, 眉毛, 鼻子, 嘴唇, 服装.
  std::vector<OutfitRow> outfit_rows() const;

  // Every edit of the name field.
  void set_name(const std::string& text);
  void random_name();
  void random_attr();
  void random_outfits();
  // Steps a part's index by +1 or -1, wrapping within its count.
  void step_part(const std::string& part, int step);
  void toggle_sex();
  void switch_tab(const std::string& tab);
  void on_random_pressed();
  void on_confirm_pressed();

 private:
  // Shows the portrait of the current sex and takes its part counts.
  void init_portrait();

  Game& game_;
  std::string diy_type_ = ATTR_TAB;
};

}  // namespace veltrano
