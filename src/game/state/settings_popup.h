#pragma once
// The settings popup: music and sound volume in ten steps each, the text
// size and the high-contrast look, all kept in settings.cfg, and the way to
// abandon the current run.
#include <memory>
#include <string>
#include <vector>

#include "engine/signal.h"
#include "engine/ui_model.h"
#include "game/state/display_settings.h"
#include "game/messages/write_failure_notice.h"

namespace veltrano {

class Game;

class SettingsPopup : public engine::PopupModel {
 public:
  static constexpr const char* QUIT_QUESTION = "确定要放弃当前游戏并返回主菜单吗？未保存的进度将丢失。";
  static constexpr const char* TITLE = "设置";
  static constexpr const char* MUSIC = "音乐";
  static constexpr const char* SOUND = "音效";
  static constexpr const char* QUIT_CAPTION = "返回主菜单";

  // Opening finds the channels, loads the levels and applies them.
  explicit SettingsPopup(Game& game);

  // Opened over the main menu there is no run to leave: the quit button
  // would only end the run the player could continue, so it is not there.
  bool offers_quit() const { return offers_quit_; }

  static constexpr const char* NAME = "settings";
  std::string name() const override { return NAME; }
  // bgm_dec, bgm_inc, sfx_dec, sfx_inc, text_smaller, text_larger, contrast,
  // close, backdrop, and quit in a run
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;
  Value describe() const override;
  // The title and both rows with their levels: "音乐 2".
  std::string text() const override;
  std::vector<engine::ShownControl> shown_controls() const override;

  int bgm_level() const { return bgm_level_; }
  int sfx_level() const { return sfx_level_; }
  const display::Display& display() const { return display_; }
  // The player chose another text size or look: the window draws every
  // screen and popup again in it.
  Signal<display::Display> display_changed;

  // One step within 0..10; at a bound nothing happens.
  void change_bgm(int step);
  void change_sfx(int step);
  // The next text size in the list; at either end nothing happens. Both
  // changes are written at once and redraw every view.
  void change_text_size(int step);
  void toggle_contrast();
  // The close button and the backdrop: write the file, then close.
  void save_and_close();
  // Asks first; confirming ends the run and returns to the main menu.
  void on_quit_pressed();

 private:
  void load_levels();
  void apply_levels();
  // Writes settings.cfg; the player hears of a failure once per popup until
  // a write succeeds.
  void write_levels();
  void set_display(const display::Display& display);
  void quit_run();

  Game& game_;
  WriteFailureNotice not_saved_;
  int bgm_level_ = 2;
  int sfx_level_ = 10;
  display::Display display_;
  bool offers_quit_;
  // Callbacks of the quit question hold a weak copy: once this popup is gone
  // they do nothing.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace veltrano
