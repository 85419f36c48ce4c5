/*
 * Turns the location catalogue into linked menus and moves through them as tiles are pressed.
 * Loading builds or reuses the shared menus, showing the initial locations resets the path to the
 * root, and each press then opens a place, goes back or runs an action through the dispatcher. The
 * shown menu is a pointer into the loaded menus, while a stack of place names remembers the way
 * back. Loading must come before showing, as it clears the shown menu.
 */
#include "game/campus/location_grid.h"

#include <algorithm>

#include "game/campus/location_menu.h"
#include "game/career/internship_manager.h"
#include "game/core/feedback.h"
#include "game/core/game.h"
#include "game/people/npc_manager.h"
#include "game/state/global.h"

namespace veltrano {

namespace {

// One tile per name; "离开" has the leave style.
CampusMenus::Menu make_menu(std::string_view level, const std::vector<std::string>& names) {
  // The links stay empty here and are filled by CampusMenus::of once all the places exist.
  CampusMenus::Menu menu{level, {}, {}};
  for (const std::string& name : names)
    menu.tiles.push_back(make_tile(name, std::string(name == LEAVE ? STYLE_LEAVE : level)));
  return menu;
}

// What a menu shows before the catalogue's menus are read: nothing.
const CampusMenus::Menu NO_MENU{STYLE_ROOT, {}, {}};

}  // namespace

std::shared_ptr<const CampusMenus> CampusMenus::of(Value location_event) {
  auto menus = std::make_shared<CampusMenus>();
  menus->location_event = std::move(location_event);
  // The root menu is the school followed by the places outside. The school's own buildings are one
  // level further down.
  std::vector<std::string> top{LocationGrid::SCHOOL};
  for (const Value& place : get(menus->location_event, "校外")) top.push_back(to_text(place));
  menus->root = make_menu(STYLE_ROOT, top);
  for (const auto& [place, entries] : menus->location_event.items()) {
    std::vector<std::string> names{std::string(LEAVE)};
    for (const Value& entry : entries) names.push_back(to_text(entry));
    // Only the school's menu lists places as its tiles; the others get the action style, which
    // also makes their tiles show costs.
    menus->places[place] = make_menu(place == LocationGrid::SCHOOL ? STYLE_LOCATION : STYLE_ACTION, names);
  }
  // Every tile named after a place opens that place's menu; the places'
  // menus stay where they are, so a tile can point at them.
  auto link = [&places = menus->places](Menu& menu) {
    // One entry is pushed for each tile, in tile order, because press uses a tile's position to
    // find its link. In the school's menu the tile 图书馆 points at the library's menu, while 复习
    // inside the library gets null and runs as an action. The way back is kept out of the lookup.
    for (const Tile& tile : menu.tiles) {
      const auto place = tile.name == LEAVE ? places.end() : places.find(tile.name);
      menu.opens.push_back(place == places.end() ? nullptr : &place->second);
    }
  };
  link(menus->root);
  for (auto& [place, menu] : menus->places) link(menu);
  return menus;
}

LocationGrid::LocationGrid(Game& game, SharedCampusMenus shared)
    : ctx_(game), dispatcher_(ctx_), shared_(std::move(shared)), menu_(&NO_MENU) {}

std::vector<std::string> LocationGrid::controls() const {
  std::vector<std::string> names;
  for (const Tile& tile : tiles()) names.push_back(tile.name);
  return names;
}

bool LocationGrid::press(const std::string& control) {
  const std::vector<Tile>& shown = tiles();
  // Only tiles of the menu now shown can be pressed; any other name returns false and changes
  // nothing.
  const auto tile = std::find_if(shown.begin(), shown.end(), [&](const Tile& t) { return t.name == control; });
  if (tile == shown.end()) return false;
  on_tile_pressed(control, menu_->opens[static_cast<std::size_t>(tile - shown.begin())]);
  return true;
}

Value LocationGrid::describe() const {
  Value tiles = Value::array();
  for (const Tile& tile : this->tiles())
    tiles.push_back(Value{{"name", tile.name},
                          {"style", tile.style},
                          {"picture", tile.picture},
                          {"money", tile.costs.money},
                          {"energy", tile.costs.energy}});
  return Value{{"kind", name()}, {"level", level_}, {"location", current_location_}, {"tiles", tiles}};
}

void LocationGrid::load_locations_and_events() {
  // The menu shown belongs to the menus read before: nothing is shown until
  // a menu of the new ones is.
  menu_ = &NO_MENU;
  // The outer pointer is a slot shared between screens, and the inner one is null until the first
  // load fills it. Later grids then take the same menus without reading the catalogue.
  if (shared_ && *shared_) {
    menus_ = *shared_;
    return;
  }
  menus_ = CampusMenus::of(load_location_events(ctx_.game));
  if (shared_) *shared_ = menus_;
}

void LocationGrid::show_initial_locations() {
  location_stack_.assign(1, ROOT);
  current_location_ = ROOT;
  show_menu(menus_->root);
}

void LocationGrid::show_location_event(const std::string& location_type, bool push_to_stack) {
  const auto menu = menus_->places.find(location_type);
  if (menu == menus_->places.end()) {
    ctx_.game.log().error("地点不存在: " + location_type);
    return;
  }
  open_place(location_type, menu->second, push_to_stack);
}

void LocationGrid::open_place(const std::string& place, const Menu& menu, bool push_to_stack) {
  if (push_to_stack) location_stack_.push_back(place);
  current_location_ = place;
  show_menu(menu);
}

void LocationGrid::on_leave_pressed() {
  // With only the root on the stack there is nothing to go back to, so the root is shown again.
  if (location_stack_.size() <= 1) return show_initial_locations();
  location_stack_.pop_back();
  if (location_stack_.back() == ROOT) return show_initial_locations();
  // The place is already on top of the stack, so it is not pushed again. From root, 学校, 图书馆 one
  // step back leaves root, 学校 and shows the school.
  show_location_event(location_stack_.back(), false);
}

void LocationGrid::on_tile_pressed(const std::string& name, const Menu* opens) {
  if (name == LEAVE) on_leave_pressed();
  else if (opens) open_place(name, *opens, true);
  else handle_action_event(name);
  // Runs after the tile's own effect, so an encounter's message comes once the new menu is already
  // open.
  handle_npc_triggers(name);
}

void LocationGrid::handle_action_event(const std::string& action_name) {
  dispatcher_.handle_action_event(action_name, get_current_place());
}

std::string LocationGrid::get_current_place() const {
  // Actions always get a real place name: at the root or the school level, the sports ground
  // stands in.
  if (current_location_.empty() || current_location_ == ROOT || current_location_ == SCHOOL) return "操场";
  return current_location_;
}

void LocationGrid::handle_npc_triggers(const std::string& event_name) {
  NPCManager* roster = ctx_.roster();
  Global* global = ctx_.game.global();
  // Leaves before anything is marked, so a first visit without a roster can still trigger its
  // encounter later.
  if (!roster || !global) return;
  // Asked at every tile pressed: a view compares the lengths first.
  const std::string_view pressed = event_name;
  const char* trigger = pressed == "宿舍" ? "first_dorm" : pressed == "学院" ? "first_academy" : nullptr;
  if (trigger && !get_bool(global->npc_triggers_fired, trigger)) {
    // Marked before it runs, so a failed encounter is not tried again.
    global->npc_triggers_fired[trigger] = true;
    const Value result = roster->trigger_npc_encounter(trigger);
    const std::string message = get_str(result, "message");
    if (get_bool(result, "success") && !message.empty()) message_box(ctx_.game, message);
    return;
  }
  if (pressed == "闲逛") dispatcher_.stroll().handle_plaza_stroll();
}

void LocationGrid::show_menu(const Menu& menu) {
  level_ = menu.level;
  menu_ = &menu;
  // Counted even when the same menu is shown again. The signal comes last, so listeners already
  // read the new level, tiles and generation.
  ++generation_;
  changed.emit();
}

void attach_location_grid(Game& game, MainScreen& screen, SharedCampusMenus shared) {
  auto grid = std::make_unique<LocationGrid>(game, std::move(shared));
  // The context is set up before the screen takes ownership of the grid, so the first press
  // already finds the internship service and a redraw handler.
  grid->context().internship = game.internship_manager();
  grid->context().redraw_requested.connect([&screen] { screen.update_attrs(); });
  screen.set_location_menus(std::move(grid));
}

}  // namespace veltrano
