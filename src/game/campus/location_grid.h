#pragma once
// The location grid of the main screen: the menus, the way down and back
// up through them, the tiles of the menu shown, and what a pressed tile
// does (open a menu, go back, or run an action).
#include <map>
#include <memory>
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

  const std::vector<Tile>& tiles() const { return *tiles_; }
  const std::string& level() const { return level_; }
  // Grows with every init, so a view knows to play the appear animation.
  int generation() const { return generation_; }

  const Value& location_event() const { return location_event_; }
  const std::vector<std::string>& location_stack() const { return location_stack_; }
  const std::string& current_location() const { return current_location_; }

  CampusContext& context() { return ctx_; }
  ActionDispatcher& dispatcher() { return dispatcher_; }

 private:
  using Tiles = std::shared_ptr<const std::vector<Tile>>;
  // A menu's tiles are the same every time it opens, so each is made once
  // when the menus are read; one tile per name, "离开" with the leave style.
  static Tiles make_tiles(const std::string& level, const std::vector<std::string>& names);
  void build_menus();
  void show_menu(const std::string& level, Tiles tiles);

  CampusContext ctx_;
  ActionDispatcher dispatcher_;
  Value location_event_ = Value::object();
  std::vector<std::string> location_stack_;
  std::string current_location_;
  Tiles root_tiles_;
  // By place: the school's buildings and every place's actions.
  std::map<std::string, Tiles, std::less<>> place_tiles_;
  std::string level_;
  Tiles tiles_ = std::make_shared<const std::vector<Tile>>();
  int generation_ = 0;
};

// Puts a grid into the main screen, which redraws when an action asks.
void attach_location_grid(Game& game, MainScreen& screen);

}  // namespace veltrano
