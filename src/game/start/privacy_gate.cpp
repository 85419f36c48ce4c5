/*
 * Takes one answer to the consent question and moves on to the main menu, and decides at start-up
 * whether the question is asked at all. Either answer sets answered_, which makes later presses do
 * nothing, though press still returns true for them.
 */
#include "game/start/privacy_gate.h"

#include "game/ads/ad_manager.h"
#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/start/main_menu.h"
#include "game/state/global.h"

namespace veltrano {

PrivacyGate::PrivacyGate(Game& game) : game_(game) {}

bool PrivacyGate::press(const std::string& control) {
  if (control == ACCEPT) on_accept_pressed();
  else if (control == DECLINE) on_decline_pressed();
  else return false;
  return true;
}

Value PrivacyGate::describe() const {
  return Value{{"screen", NAME}, {"title", TITLE}, {"text", TEXT}, {"controls", Value(controls())}};
}

void PrivacyGate::on_accept_pressed() {
  if (answered_) return;
  answered_ = true;
  if (Global* global = game_.global()) {
    global->privacy_policy_accepted = true;
    if (!global->has_save_record()) global->load_game();
    global->save_game_immediate();
  }
  change_screen_now(game_, MainMenu::NAME);
}

void PrivacyGate::on_decline_pressed() {
  if (answered_) return;
  answered_ = true;
  // Nothing is recorded, so the gate asks again at the next start.
  change_screen_now(game_, MainMenu::NAME);
}

std::string first_screen(Game& game) {
  const Global* global = game.global();
  const AdManager* ads = game.ad_manager();
  // All four conditions must hold; without an ad manager or a global, for example, the menu opens
  // directly.
  const bool ask = ads && ads->needs_consent_gate() && global && !global->privacy_policy_accepted;
  // A game that has not registered the gate's screen also starts on the menu.
  return ask && game.screens().has(PrivacyGate::NAME) ? PrivacyGate::NAME : MainMenu::NAME;
}

}  // namespace veltrano
