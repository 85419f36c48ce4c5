#pragma once
// What every campus action works with: the game, the services it borrows
// from other parts of the game, and the main screen's redraw.
#include "engine/signal.h"
#include "engine/value.h"
#include "game/career/internship_work.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace veltrano {

class Game;
class Global;
class NPCManager;

// What an action changed, key -> amount, in the order given, for its result
// popup. Built key by key: a nested initializer list would build each pair
// as an array of its own first, at every action.
Value changes_of(std::initializer_list<std::pair<std::string_view, long long>> amounts);

class CampusContext {
 public:
  explicit CampusContext(Game& game) : game(game) {}

  Game& game;
  // Null while the game runs without that service.
  InternshipWork* internship = nullptr;
  NPCManager* roster() const;

  // The main screen redraws its bars and values on this.
  Signal<> redraw_requested;
  void redraw() const { redraw_requested.emit(); }

  // Campus actions run only while the run's state exists.
  Global& global() const;
  long long resource(const std::string& key) const;
  // Through Global::set_other_attr, with its limits.
  void change_resource(const std::string& key, long long delta) const;
  long long attr(const std::string& key) const;
  // The action points the action takes (action_prices.h): whether the
  // student has them, and taking them.
  bool has_energy_for(std::string_view action) const;
  void spend_energy_for(std::string_view action) const;

  // Tips, messages and popups go through core/feedback.h. The result popup
  // of an action is noted in the run's diary under the action's name.
  void result_popup(const std::string& action, const std::string& text, const std::string& grade,
                    const Value& changes) const;

  // A callback that does nothing once the campus is gone (a popup answered
  // after the main screen closed).
  template <typename Fn>
  std::function<void()> guarded(Fn fn) const {
    return [alive = std::weak_ptr<int>(alive_), fn = std::move(fn)] {
      if (alive.lock()) fn();
    };
  }

 private:
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace veltrano
