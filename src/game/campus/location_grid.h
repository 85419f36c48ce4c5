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
// looks the same every time it opens. Never copied: its menus point at each
// other.
struct CampusMenus {
  CampusMenus() = default;
  CampusMenus(const CampusMenus&) = delete;
  CampusMenus& operator=(const CampusMenus&) = delete;

  struct Menu {
    std::string_view level;  // the tiles' style: STYLE_ROOT, STYLE_LOCATION or STYLE_ACTION
    std::vector<Tile> tiles;
    // By tile: the menu of the place it opens, null for an action and for
    // the way back. Looked up once here, not at every press.
    std::vector<const Menu*> opens;
  };
  Value location_event = Value::object();
  Menu root;
  // By place: the school's buildings and every place's actions.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, Menu, NameHash, std::equal_to<>> places;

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
  void handle_action_event(const std::string& action_name);
  std::string get_current_place() const;
  void handle_npc_triggers(const std::string& event_name);

  const std::vector<Tile>& tiles() const { return menu_->tiles; }
  const std::string& level() const { return level_; }
  // Grows with every init, so a view knows to play the appear animation.
  int generation() const { return generation_; }

  const Value& location_event() const { return menus_->location_event; }
  const std::vector<std::string>& location_stack() const { return location_stack_; }
  const std::string& current_location() const { return current_location_; }

  CampusContext& context() { return ctx_; }
  ActionDispatcher& dispatcher() { return dispatcher_; }

 private:
  using Menu = CampusMenus::Menu;
  // Every pressed tile comes here, with the menu it opens (null for an
  // action and the way back).
  void on_tile_pressed(const std::string& name, const Menu* opens);
  void open_place(const std::string& place, const Menu& menu, bool push_to_stack);
  void show_menu(const Menu& menu);

  CampusContext ctx_;
  ActionDispatcher dispatcher_;
  SharedCampusMenus shared_;
  std::shared_ptr<const CampusMenus> menus_ = CampusMenus::of(Value::object());
  // The menu shown: one of menus_, or an empty one before any is shown.
  const Menu* menu_;
  std::vector<std::string> location_stack_;
  std::string current_location_;
  std::string level_;
  int generation_ = 0;
};

// Puts a grid into the main screen, which redraws when an action asks.
void attach_location_grid(Game& game, MainScreen& screen, SharedCampusMenus shared = nullptr);

}  // namespace veltrano
