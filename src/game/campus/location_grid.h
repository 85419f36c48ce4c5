#pragma once
// The location grid of the main screen: the menus, the way down and back
// up through them, the tiles of the menu shown, and what a pressed tile
// does (open a menu, go back, or run an action).
#include <string>
#include <vector>

#include "game/campus/action_dispatcher.h"
#include "game/campus/campus_context.h"
#include "game/campus/location_tiles.h"
#include "game/campus/main_screen.h"

namespace veltrano {

class LocationGrid : public LocationMenus {
 public:
  static constexpr const char* ROOT = "root";
  static constexpr const char* SCHOOL = "学校";

  explicit LocationGrid(Game& game);

  static constexpr const char* NAME = "locations";
  std::string name() const override { return NAME; }
  // The names of the tiles shown.
  std::vector<std::string> controls() const override;
  bool press(const std::string& control) override;
  Value describe() const override;

  void load_locations_and_events() override;
  void show_initial_locations() override;
  void show_location_event(const std::string& location_type, bool push_to_stack = true);
  void on_leave_pressed();
  // Every pressed tile comes here.
  void on_event_action(const std::string& event_name);
  void handle_action_event(const std::string& action_name);
  std::string get_current_place() const;
  void handle_npc_triggers(const std::string& event_name);

  // Shows one tile per name; "离开" has the leave style.
  void init(const std::string& level, const std::vector<std::string>& events);

  const std::vector<Tile>& tiles() const { return tiles_; }
  const std::string& level() const { return level_; }
  // Grows with every init, so a view knows to play the appear animation.
  int generation() const { return generation_; }

  const Value& location_event() const { return location_event_; }
  const std::vector<std::string>& location_stack() const { return location_stack_; }
  const std::string& current_location() const { return current_location_; }

  CampusContext& context() { return ctx_; }
  ActionDispatcher& dispatcher() { return dispatcher_; }

 private:
  CampusContext ctx_;
  ActionDispatcher dispatcher_;
  Value location_event_ = Value::object();
  std::vector<std::string> location_stack_;
  std::string current_location_;
  std::string level_;
  std::vector<Tile> tiles_;
  int generation_ = 0;
};

// Puts a grid into the main screen, which redraws when an action asks.
void attach_location_grid(Game& game, MainScreen& screen);

}  // namespace veltrano
