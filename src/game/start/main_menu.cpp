#include "game/start/main_menu.h"

#include <algorithm>
#include <utility>

#include "game/ads/ad_manager.h"
#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/endings/ending_gallery.h"
#include "game/messages/tips_manager.h"
#include "game/saving/save_files.h"
#include "game/state/global.h"
#include "game/state/settings_popup.h"
namespace veltrano {

namespace {

// The first creation screen; a game built without the creation screens
// starts a new run on the main screen.
constexpr const char* FIRST_CREATION_SCREEN = "diy_face";

struct PopupButton {
  const char* control;
  const char* popup;
  bool needs_save_record;  // the collections read what outlasts runs from the record
};
constexpr PopupButton POPUP_BUTTONS[] = {
    {MainMenu::GALLERY, EndingGalleryPopup::NAME, true},
    {MainMenu::ACHIEVEMENTS, "achievement_menu", true},
    {MainMenu::SETTINGS, SettingsPopup::NAME, false},
};

constexpr std::pair<const char*, const char*> CAPTIONS[] = {
    {MainMenu::CONTINUE, "继续游戏"}, {MainMenu::NEW_GAME, "新游戏"}, {MainMenu::GALLERY, "结局图鉴"},
    {MainMenu::ACHIEVEMENTS, "成就"}, {MainMenu::SETTINGS, "设置"},  {MainMenu::QUIT, "退出游戏"},
};

const PopupButton* popup_button(const std::string& control) {
  for (const PopupButton& button : POPUP_BUTTONS)
    if (control == button.control) return &button;
  return nullptr;
}

// On Android the platform's consent gate comes before the menu and records
// the player's answer. The menu only makes sure that a consent the gate
// recorded is in the save file; it never gives consent on the player's behalf.
void sync_privacy_consent(Game& game) {
  if (game.platform().os_name() != "Android") return;
  Global* global = game.global();
  if (!global || !global->privacy_policy_accepted || !global->has_save_record()) return;
  const std::optional<GameSave> stored = SaveFiles(game.user_files(), game.log()).read(SaveFiles::MAIN);
  if (stored && get_bool(stored->player_basic_attrs, "privacy_policy_accepted", false)) return;
  global->save_game_immediate();
}
}  // namespace

MainMenu::MainMenu(Game& game) : game_(game) {
  // The sync waits two frames after this one; it needs nothing of the menu,
  // which may be gone by then.
  game_.scheduler().defer([&game] {
    game.scheduler().next_frame([&game] { game.scheduler().next_frame([&game] { sync_privacy_consent(game); }); });
  });
  game_.scheduler().defer([this, alive = std::weak_ptr<int>(alive_)] {
    if (alive.lock()) start_ad_warmup();
  });
  look_ = static_cast<int>(game_.rng().randi() % 2);
}

bool MainMenu::continue_visible() const {
  if (!continue_visible_) {
    const Global* global = game_.global();
    continue_visible_ = global && global->has_active_run();
  }
  return *continue_visible_;
}

std::vector<std::string> MainMenu::controls() const {
  std::vector<std::string> out;
  if (continue_visible()) out.emplace_back(CONTINUE);
  out.emplace_back(NEW_GAME);
  const TipsManager* tips = game_.tips_manager();
  for (const PopupButton& button : POPUP_BUTTONS)
    if (tips && tips->has_popup(button.popup)) out.emplace_back(button.control);
  out.emplace_back(QUIT);
  return out;
}

bool MainMenu::press(const std::string& control) {
  const auto available = controls();
  if (std::find(available.begin(), available.end(), control) == available.end()) return false;
  if (control == CONTINUE)
    on_continue_pressed();
  else if (control == NEW_GAME)
    on_new_game_pressed();
  else if (control == QUIT)
    on_quit_pressed();
  else
    on_popup_button_pressed(control);
  return true;
}

const char* MainMenu::caption(const std::string& control) {
  for (const auto& [name, text] : CAPTIONS)
    if (control == name) return text;
  return "";
}

std::vector<engine::ShownControl> MainMenu::shown_controls() const {
  std::vector<engine::ShownControl> out;
  for (const std::string& control : controls()) out.push_back({control, caption(control)});
  return out;
}

Value MainMenu::describe() const {
  Value controls_list = Value::array();
  for (const std::string& c : controls()) controls_list.push_back(c);
  return Value{{"screen", NAME},
               {"continue_visible", continue_visible()},
               {"background_colour", look().background_colour},
               {"pattern", look().pattern},
               {"controls", controls_list}};
}

void MainMenu::on_continue_pressed() {
  Global* global = game_.global();
  if (!continue_visible() || !global) return;
  if (global->load_game()) {
    change_screen_now(game_, screen_names::MAIN);  // frees this menu
    return;
  }
  // Nothing could be read after all: a blank run is no run to continue.
  continue_visible_ = false;
  changed.emit();
}

void MainMenu::on_new_game_pressed() {
  if (!game_.global()) return;
  TipsManager* tips = game_.tips_manager();
  if (!continue_visible() || !tips) return start_new_game();
  tips->show_confirm(
      NEW_GAME_QUESTION,
      [this, alive = std::weak_ptr<int>(alive_)] {
        if (alive.lock()) start_new_game();
      },
      nullptr, "", "确定", "取消");
}

void MainMenu::start_new_game() {
  Global* global = game_.global();
  if (!global) return;
  // It looks at both files itself: a run left only in the backup ends too.
  global->invalidate_active_run();
  global->create_new_save();
  change_screen_now(game_, game_.screens().has(FIRST_CREATION_SCREEN) ? FIRST_CREATION_SCREEN : screen_names::MAIN);
}

void MainMenu::on_popup_button_pressed(const std::string& control) {
  const PopupButton* button = popup_button(control);
  TipsManager* tips = game_.tips_manager();
  if (!button || !tips) return;
  // Start-up always leaves a record in memory; should it not have, loading
  // fills the collections from the file, or starts a blank run without one.
  Global* global = game_.global();
  if (button->needs_save_record && global && !global->has_save_record()) global->load_game();
  tips->open_named(button->popup);
}

void MainMenu::on_quit_pressed() { quit_requested.emit(); }

void MainMenu::start_ad_warmup() {
  if (has_started_sdk_init_) return;
  has_started_sdk_init_ = true;
  // In the background: the menu neither waits for it nor shows anything.
  if (AdManager* ads = game_.ad_manager()) ads->warmup_sdk_on_game_enter();
}

}  // namespace veltrano
