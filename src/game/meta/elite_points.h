#pragma once
// Elite points outlast runs; the creation screens spend them. A choice made
// during creation is only a pending charge until an admission letter is
// confirmed, so what a player may still spend is the balance minus every
// pending charge. The counter on the creation screens shows that figure and
// opens the popup that earns more.
#include <string>

#include "engine/ui_model.h"

namespace veltrano {

class Game;
class Global;

// The sum of the pending charges (talent, family, exam).
long long pending_elite_charges(const Global& global);
// The balance minus the pending charges.
long long available_elite_points(const Global& global);

// The counter `jingyingdian` that the creation screens carry: a control of
// that name which opens the popup, and its caption.
struct EliteCounter {
  static constexpr const char* CONTROL = "jingyingdian";
  static constexpr const char* POPUP = "elite_points_popup";
  // "精英点：N" with the available points.
  static std::string text(const Global& global);
  static void open_popup(Game& game);
};

// Every counter on screen shows the balance again: the game's redraw, which
// the screens with a counter (and the main screen) answer.
void refresh_elite_counters(Game& game);

// Ties a screen that carries the counter to the game's redraw for as long as
// the screen lives.
class EliteCounterLink {
 public:
  EliteCounterLink(Game& game, engine::UiModel& screen);
  ~EliteCounterLink();
  EliteCounterLink(const EliteCounterLink&) = delete;
  EliteCounterLink& operator=(const EliteCounterLink&) = delete;

 private:
  Game& game_;
  std::size_t connection_;
};

}  // namespace veltrano
