#pragma once
// The main menu `begin`: continue the stored run, start a new one, open the
// ending gallery, the achievements or the settings, or quit. It is the first
// screen of the game and the screen every finished or abandoned run returns
// to. A popup button is offered only once its popup is registered.
#include "engine/signal.h"
#include "engine/ui_model.h"
#include "game/core/screen_names.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltrano {

class Game;

struct MenuLook {
  const char* background_colour;  // "rrggbb"
  const char* pattern;            // picture tiled over the colour
};

class MainMenu : public engine::UiModel {
 public:
  static constexpr const char* NAME = screen_names::MAIN_MENU;
  static constexpr const char* CONTINUE = "continue_but";
  static constexpr const char* NEW_GAME = "begin_but";
  static constexpr const char* GALLERY = "gallery_but";
  static constexpr const char* ACHIEVEMENTS = "achievement_but";
  static constexpr const char* SETTINGS = "settings_but";
  static constexpr const char* QUIT = "quit_but";
  static constexpr const char* TITLE = "Veltrano";
  static constexpr const char* NEW_GAME_QUESTION = "开始新游戏将结束当前进度，确定吗？";
  static constexpr MenuLook LOOKS[] = {{"eeeff1", "UI/new_ui/pattern2.png"}, {"fff4de", "UI/new_ui/pattern3.png"}};

  // Opening the menu schedules the privacy sync and the ad warm-up and picks
  // one of the two looks.
  explicit MainMenu(Game& game);

  std::string name() const override { return NAME; }
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;
  Value describe() const override;
  std::string text() const override { return TITLE; }
  std::vector<engine::ShownControl> shown_controls() const override;
  // The text on a button of the menu.
  static const char* caption(const std::string& control);

  // Whether there is a stored run to continue, read from the save when first
  // asked: a menu nobody looks at (the end of a headless run) reads nothing.
  bool continue_visible() const;
  const MenuLook& look() const { return LOOKS[look_]; }

  void on_continue_pressed();
  // With a run to continue, asks first; "取消" changes nothing.
  void on_new_game_pressed();
  // Gallery, achievements and settings: the popup on top of the menu.
  void on_popup_button_pressed(const std::string& control);
  void on_quit_pressed();
  // Once per opening of the menu.
  void start_ad_warmup();

  // The menu cannot end the process: the app quits on this.
  Signal<> quit_requested;

 private:
  Game& game_;
  void start_new_game();

  mutable std::optional<bool> continue_visible_;
  int look_ = 0;
  bool has_started_sdk_init_ = false;
  // The question's answer does nothing once the menu is gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace veltrano
