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
CampusMenus::Tiles make_tiles(const std::string& level, const std::vector<std::string>& names) {
  std::vector<Tile> tiles;
  for (const std::string& name : names)
    tiles.push_back(make_tile(name, name == LEAVE ? std::string(STYLE_LEAVE) : level));
  return std::make_shared<const std::vector<Tile>>(std::move(tiles));
}

}  // namespace

std::shared_ptr<const CampusMenus> CampusMenus::of(Value location_event) {
  auto menus = std::make_shared<CampusMenus>();
  menus->location_event = std::move(location_event);
  std::vector<std::string> top{LocationGrid::SCHOOL};
  for (const Value& place : get(menus->location_event, "校外")) top.push_back(to_text(place));
  menus->root = make_tiles(std::string(STYLE_ROOT), top);
  for (const auto& [place, entries] : menus->location_event.items()) {
    std::vector<std::string> names{std::string(LEAVE)};
    for (const Value& entry : entries) names.push_back(to_text(entry));
    const std::string_view level = place == LocationGrid::SCHOOL ? STYLE_LOCATION : STYLE_ACTION;
    menus->places[place] = make_tiles(std::string(level), names);
  }
  return menus;
}

LocationGrid::LocationGrid(Game& game, SharedCampusMenus shared)
    : ctx_(game), dispatcher_(ctx_), shared_(std::move(shared)) {}

std::vector<std::string> LocationGrid::controls() const {
  std::vector<std::string> names;
  for (const Tile& tile : *tiles_) names.push_back(tile.name);
  return names;
}

bool LocationGrid::press(const std::string& control) {
  const bool shown = std::any_of(tiles_->begin(), tiles_->end(), [&](const Tile& t) { return t.name == control; });
  if (!shown) return false;
  on_event_action(control);
  return true;
}

Value LocationGrid::describe() const {
  Value tiles = Value::array();
  for (const Tile& tile : *tiles_)
    tiles.push_back(Value{{"name", tile.name},
                          {"style", tile.style},
                          {"picture", tile.picture},
                          {"money", tile.costs.money},
                          {"energy", tile.costs.energy}});
  return Value{{"kind", name()}, {"level", level_}, {"location", current_location_}, {"tiles", tiles}};
}

void LocationGrid::load_locations_and_events() {
  if (shared_ && *shared_) {
    menus_ = *shared_;
    return;
  }
  menus_ = CampusMenus::of(load_location_events(ctx_.game));
  if (shared_) *shared_ = menus_;
}

void LocationGrid::show_initial_locations() {
  location_stack_ = {ROOT};
  current_location_ = ROOT;
  show_menu(std::string(STYLE_ROOT), menus_->root);
}

void LocationGrid::show_location_event(const std::string& location_type, bool push_to_stack) {
  const auto menu = menus_->places.find(location_type);
  if (menu == menus_->places.end()) {
    ctx_.game.log().error("地点不存在: " + location_type);
    return;
  }
  open_place(location_type, menu->second, push_to_stack);
}

void LocationGrid::open_place(const std::string& place, const Tiles& tiles, bool push_to_stack) {
  if (push_to_stack) location_stack_.push_back(place);
  current_location_ = place;
  show_menu(std::string(place == SCHOOL ? STYLE_LOCATION : STYLE_ACTION), tiles);
}

void LocationGrid::on_leave_pressed() {
  if (location_stack_.size() <= 1) return show_initial_locations();
  location_stack_.pop_back();
  if (location_stack_.back() == ROOT) return show_initial_locations();
  show_location_event(location_stack_.back(), false);
}

void LocationGrid::on_event_action(const std::string& event_name) {
  const auto place = menus_->places.find(event_name);
  if (event_name == LEAVE) on_leave_pressed();
  else if (place != menus_->places.end()) open_place(event_name, place->second, true);
  else handle_action_event(event_name);
  handle_npc_triggers(event_name);
}

void LocationGrid::handle_action_event(const std::string& action_name) {
  dispatcher_.handle_action_event(action_name, get_current_place());
}

std::string LocationGrid::get_current_place() const {
  if (current_location_.empty() || current_location_ == ROOT || current_location_ == SCHOOL) return "操场";
  return current_location_;
}

void LocationGrid::handle_npc_triggers(const std::string& event_name) {
  NPCManager* roster = ctx_.roster();
  Global* global = ctx_.game.global();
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

void LocationGrid::show_menu(const std::string& level, Tiles tiles) {
  level_ = level;
  tiles_ = std::move(tiles);
  ++generation_;
  changed.emit();
}

void attach_location_grid(Game& game, MainScreen& screen, SharedCampusMenus shared) {
  auto grid = std::make_unique<LocationGrid>(game, std::move(shared));
  grid->context().internship = game.internship_manager();
  grid->context().redraw_requested.connect([&screen] { screen.update_attrs(); });
  screen.set_location_menus(std::move(grid));
}

}  // namespace veltrano
