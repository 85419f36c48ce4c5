#pragma once
// The character panel, opened by tapping the student's portrait: name,
// school, the sixteen attributes and the diet, with the way to switch the
// diet and to the hosted activity, the relationships, the courses, the life
// philosophy and the achievements.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui_model.h"
#include "engine/value.h"

namespace veltrano {

class Game;

class RoleAttr : public engine::PopupModel {
 public:
  static constexpr const char* NAME = "role_attr";
  static constexpr const char* ACHIEVEMENT_MENU = "achievement_menu";
  static constexpr const char* LIFE_PHILOSOPHY = "LifePhilosophyView";
  static constexpr const char* COURSE_DETAILS = "course_details";
  static constexpr const char* HOSTING_EMPTY = "hosting_event_empty";
  static constexpr const char* HOSTING_STATUS = "hosting_event_status";

  struct AttrBox {
    std::string_view key;   // both from the panel's own table
    std::string_view name;
    long long value = 0;
    bool basic = true;  // the eight basic attributes have a box of their own look
  };

  // show_portrait false: opened from the main screen, which shows the
  // student already.
  RoleAttr(Game& game, bool show_portrait);

  std::string name() const override { return NAME; }
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;
  Value describe() const override;

  // Runs when the panel is closed; without one the game changes to main.
  std::function<void()> close_callback;

  // Marks what the panel shows for a redraw: the values are read from the
  // run when next asked, so a panel nobody looks at reads nothing.
  void refresh();
  void on_change_pressed();
  void on_close_pressed();
  void on_activity_pressed();
  void on_relation_pressed();
  void on_kecheng_pressed();
  void on_talent_pressed();
  void on_chengjiu_pressed();

  const std::string& player_name() const { return shown().player_name; }
  const std::string& school() const { return shown().school; }
  const std::string& diet_text() const { return shown().diet_text; }
  const std::vector<AttrBox>& attributes() const { return shown().attributes; }
  bool portrait_visible() const { return show_portrait_; }
  const std::string& sex() const { return shown().sex; }
  const Value& outfits() const { return shown().outfits; }
  // Hidden while a screen it opened lies over it.
  bool hidden() const { return hidden_; }
  // Whether the popups behind these buttons exist in this game (asked
  // once, when the panel opens: a game's popups are all registered by then).
  bool activity_available() const { return available_.activity; }
  bool courses_available() const { return available_.courses; }
  bool life_philosophy_available() const { return available_.life_philosophy; }
  bool achievements_available() const { return available_.achievements; }

  static std::string diet_label(const std::string& diet);
  static std::string next_diet(const std::string& diet);

 private:
  struct Available {
    bool activity = false, courses = false, life_philosophy = false, achievements = false;
  };
  struct Shown {
    std::string player_name, school, diet_text, sex;
    Value outfits = Value::object();
    std::vector<AttrBox> attributes;
  };
  static Available available_in(const Game& game);
  const Shown& shown() const;
  // Hides the panel under `popup` until it closes.
  void cover_with(const std::shared_ptr<engine::PopupModel>& popup);

  Game& game_;
  bool show_portrait_;
  Available available_;
  bool hidden_ = false;
  mutable Shown shown_;
  mutable bool stale_ = true;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace veltrano
