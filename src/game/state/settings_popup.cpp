/*
 * Holds the volume levels and the display choice while the popup is open and turns control names
 * into changes of them. A new volume level is announced, applied to the audio output and written
 * at once; a new display choice is written first and then announced. Write results go to one
 * notice object, shared by both kinds of setting. Leaving the run passes through a question, whose
 * answer may come after the popup is gone.
 */
#include "game/state/settings_popup.h"

#include <algorithm>

#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/core/screen_names.h"
#include "game/messages/tips_manager.h"
#include "game/state/audio_settings.h"
#include "game/state/global.h"

namespace veltrano {

// Quit is offered unless a screen host reports the main menu as the current screen; with no host
// it is offered too. This is decided once, so the lists of controls and press() agree for the life
// of the popup.
SettingsPopup::SettingsPopup(Game& game)
    : game_(game),
      not_saved_(game, WriteFailureNotice::SETTINGS_NOT_SAVED),
      display_(display::read(game)),
      offers_quit_(!game.screen_host() || game.screen_host()->current_screen() != screen_names::MAIN_MENU) {
  // Loading comes first, or the initial levels of the fields would be applied in place of the
  // stored ones.
  load_levels();
  apply_levels();
}

void SettingsPopup::load_levels() {
  const audio::Volumes volumes = audio::read_volumes(game_);
  bgm_level_ = audio::level_of(volumes.music);
  sfx_level_ = audio::level_of(volumes.sound);
}

void SettingsPopup::apply_levels() {
  // Levels become fractions of the highest one, so with ten steps level 2 gives 0.2. The cast
  // matters: whole-number division would give 0 for levels below the top.
  if (engine::AudioOut* out = game_.audio())
    audio::apply_volumes(*out, {bgm_level_ / static_cast<double>(audio::MAX_LEVEL),
                                sfx_level_ / static_cast<double>(audio::MAX_LEVEL)});
}

std::vector<std::string> SettingsPopup::controls() const {
  std::vector<std::string> out{"bgm_dec",     "bgm_inc",  "sfx_dec", "sfx_inc", "text_smaller",
                               "text_larger", "contrast", "close",   "backdrop"};
  if (offers_quit_) out.emplace_back("quit");
  return out;
}

std::string SettingsPopup::text() const {
  return std::string(TITLE) + "\n" + MUSIC + " " + std::to_string(bgm_level_) + "\n" + SOUND + " " +
         std::to_string(sfx_level_);
}

std::vector<engine::ShownControl> SettingsPopup::shown_controls() const {
  // The backdrop can be pressed but has no caption, so it is in controls() and not here.
  std::vector<engine::ShownControl> out{{"bgm_dec", std::string(MUSIC) + " -"}, {"bgm_inc", std::string(MUSIC) + " +"},
                                        {"sfx_dec", std::string(SOUND) + " -"}, {"sfx_inc", std::string(SOUND) + " +"},
                                        {"text_smaller", "文字大小 -"},          {"text_larger", "文字大小 +"},
                                        {"contrast", "高对比度"},                {"close", engine::CLOSE_LABEL}};
  if (offers_quit_) out.push_back({"quit", QUIT_CAPTION});
  return out;
}

bool SettingsPopup::press(const std::string& control) {
  // A late press on a closed popup is refused; it could otherwise write the settings or close a
  // second time.
  if (is_closed()) return false;
  if (control == "bgm_dec") change_bgm(-1);
  else if (control == "bgm_inc") change_bgm(+1);
  else if (control == "sfx_dec") change_sfx(-1);
  else if (control == "sfx_inc") change_sfx(+1);
  else if (control == "text_smaller") change_text_size(-1);
  else if (control == "text_larger") change_text_size(+1);
  else if (control == "contrast") toggle_contrast();
  else if (control == "close" || control == "backdrop") save_and_close();
  else if (control == "quit" && offers_quit_) on_quit_pressed();
  else return false;
  // True means the control is known, even if a level already at its bound did not move.
  return true;
}

Value SettingsPopup::describe() const {
  return Value{{"kind", name()},
               {"bgm_level", bgm_level_},
               {"sfx_level", sfx_level_},
               {"text_size", display_.text_size},
               {"high_contrast", display_.high_contrast}};
}

void SettingsPopup::change_bgm(int step) {
  const int level = std::clamp(bgm_level_ + step, 0, audio::MAX_LEVEL);
  // At a bound the clamp gives the old level back, as 10 + 1 gives 10, and nothing is announced or
  // written.
  if (level == bgm_level_) return;
  bgm_level_ = level;
  changed.emit();
  apply_levels();
  write_levels();
}

void SettingsPopup::change_sfx(int step) {
  const int level = std::clamp(sfx_level_ + step, 0, audio::MAX_LEVEL);
  if (level == sfx_level_) return;
  sfx_level_ = level;
  changed.emit();
  apply_levels();
  write_levels();
}

void SettingsPopup::change_text_size(int step) {
  set_display({display::step_text_size(display_.text_size, step), display_.high_contrast});
}

void SettingsPopup::toggle_contrast() { set_display({display_.text_size, !display_.high_contrast}); }

void SettingsPopup::set_display(const display::Display& display) {
  // A step that yields the same size and look ends here, without a write or a signal.
  if (display == display_) return;
  // Stored before the signals go out, so a listener that asks display() gets the new choice.
  display_ = display;
  not_saved_.record(display::write(game_, display_));
  changed.emit();
  display_changed.emit(display_);
}

void SettingsPopup::write_levels() { not_saved_.record(audio::write_levels(game_, bgm_level_, sfx_level_)); }

void SettingsPopup::save_and_close() {
  // Runs even when no level changed, which gives the levels another try if an earlier write
  // failed.
  write_levels();
  close();
}

void SettingsPopup::on_quit_pressed() {
  if (!offers_quit_) return;
  TipsManager* tips = game_.tips_manager();
  // With no tips manager there is nothing to ask the question with, so the run ends at once.
  if (!tips) return quit_run();
  // The callback also captures this, which may dangle by the time the player answers. The popup
  // holds the only lasting reference to alive_, so lock() gives null once it is destroyed.
  std::weak_ptr<int> alive = alive_;
  tips->show_confirm(
      QUIT_QUESTION,
      [this, alive] {
        if (alive.lock()) quit_run();
      },
      nullptr, "", "确定", "取消");
}

void SettingsPopup::quit_run() {
  // The abandoned run can no longer be continued.
  if (Global* global = game_.global()) {
    // Set before the save, so that the state being saved already marks the run as finished.
    global->run_finished = true;
    global->save_game_immediate();
  }
  close();
  change_screen_now(game_, screen_names::MAIN_MENU);
}

}  // namespace veltrano
