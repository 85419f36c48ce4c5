#pragma once
// The location grid of the main screen: the menus, the way down and back
// up through them, the tiles of the menu shown, and what a pressed tile
// does (open a menu, go back, or run an action).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/campus/action_dispatcher.h"
#include "game/campus/campus_context.h"
#include "game/campus/location_tiles.h"
#include "game/campus/main_screen.h"

namespace veltrano {

// The menus as read from the catalogue, each menu's tiles made once: a menu
// looks the same every time it opens.
struct CampusMenus {
  using Tiles = std::shared_ptr<const std::vector<Tile>>;
  Value location_event = Value::object();
  Tiles root;
  // By place: the school's buildings and every place's actions. Every
  // tile pressed is looked up here, so by hash.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, Tiles, NameHash, std::equal_to<>> places;

  static std::shared_ptr<const CampusMenus> of(Value location_event);
};
// The menus read by the first main screen of a game, kept for the next ones:
// the catalogue does not change while the game runs.
using SharedCampusMenus = std::shared_ptr<std::shared_ptr<const CampusMenus>>;

class LocationGrid : public LocationMenus {
 public:
  static constexpr const char* ROOT = "root";
  static constexpr const char* SCHOOL = "学校";

  explicit LocationGrid(Game& game, SharedCampusMenus shared = nullptr);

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

  const Value& location_event() const { return menus_->location_event; }
  const std::vector<std::string>& location_stack() const { return location_stack_; }
  const std::string& current_location() const { return current_location_; }

  CampusContext& context() { return ctx_; }
  ActionDispatcher& dispatcher() { return dispatcher_; }

 private:
  using Tiles = CampusMenus::Tiles;
  void open_place(const std::string& place, const Tiles& tiles, bool push_to_stack);
  void show_menu(const std::string& level, Tiles tiles);

  CampusContext ctx_;
  ActionDispatcher dispatcher_;
  SharedCampusMenus shared_;
  std::shared_ptr<const CampusMenus> menus_ = CampusMenus::of(Value::object());
  std::vector<std::string> location_stack_;
  std::string current_location_;
  std::string level_;
  Tiles tiles_ = std::make_shared<const std::vector<Tile>>();
  int generation_ = 0;
};

// Puts a grid into the main screen, which redraws when an action asks.
void attach_location_grid(Game& game, MainScreen& screen, SharedCampusMenus shared = nullptr);

}  // namespace veltrano
